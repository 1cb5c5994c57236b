#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "UI/ScreenBase.h"

class Label;

// Offers to set a waypoint at a position in a sector, or to send the player's ship there.
class SectorPositionContextScreen : public ScreenBase {
    COMPONENT(SectorPositionContextScreen, ScreenBase)

public:
    SectorTarget sectorTarget;
    Ref<Label> TitleLabel;
    Ref<Button> SetWaypointButton, OrderShipMoveHereButton;

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void SetWaypointButtonClick();
    void OrderShipMoveHereButtonClick();
};
