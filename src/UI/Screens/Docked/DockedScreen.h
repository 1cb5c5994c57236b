#pragma once

#include "UI/EngineScreen.h"

class Unit;

// What the player sees when not at the controls of a ship.
class DockedScreen : public EngineScreen {
    COMPONENT(DockedScreen, EngineScreen)

public:
    void RefreshShipUIAvailable();
    void RefreshDockUIAvailable();
    bool ShouldShowCurrentUnitUI() const;

protected:
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    Ref<Unit> playerCurrentUnit;
};
