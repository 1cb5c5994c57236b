#pragma once

#include "UI/EngineScreen.h"

class SectorMap;
class SectorMapForm;
class SectorMapZoomer;

// The screen around the sector map, for looking at a sector or for picking something in it.
class SectorMapScreen : public EngineScreen {
    COMPONENT(SectorMapScreen, EngineScreen)

public:
    Ref<SectorMapForm> sectorMapForm;
    Ref<Button> BackButton;  // for a layout that does not use the shared one

    SectorMap& GetSectorMap() const;
    SectorMapZoomer& GetZoomer() const;
    void RestrictNavigationAway();  // makes it a picker

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void RefreshBackButtonVisible();
};
