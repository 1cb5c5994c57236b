#pragma once

#include "UI/EngineScreen.h"

class CurrentUnitUI;
class DockFacilitiesUI;
class Unit;

// What the player sees when not at the controls of a ship: their own unit, and what its dock has to offer.
class DockedScreen : public EngineScreen {
    COMPONENT(DockedScreen, EngineScreen)

public:
    Ref<CurrentUnitUI> ShipUI;
    Ref<DockFacilitiesUI> dockFacilitiesUI;

    bool ShouldShowCurrentUnitUI() const;

protected:
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    Ref<Unit> playerCurrentUnit;
};
