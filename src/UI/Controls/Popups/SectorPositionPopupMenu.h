#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "UI/Controls/Popups/OptionsPopup.h"

// What the player can do with a point in a sector.
class SectorPositionPopupMenu : public OptionsPopup {
    COMPONENT(SectorPositionPopupMenu, OptionsPopup)

public:
    SectorTarget sectorTarget;  // set by the host
    Ref<Button> SetWaypointButton, OrderShipMoveHereButton;

protected:
    void OnCreated() override;

private:
    bool HasTarget() const { return static_cast<bool>(sectorTarget.GetTargetSector()); }
    bool CanOrderShipHere() const;
    void SetWaypoint() const;
    void OrderShipHere() const;
};
