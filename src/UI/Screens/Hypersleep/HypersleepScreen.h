#pragma once

#include "UI/EngineScreen.h"

class ActiveFleetOrder;
class Button;
class Label;
class SectorMap;
class SectorMapLabelDrawer;
class SectorMapSceneDrawer;
class Toggle;
class UnitConditionControllerUI;

// Time runs fast: the clock ramps up to the chosen multiplier while the screen shows the date, where the player is,
// the current order, credits and, on demand, a live map of the sector. An attack, or the end of the current order if
// the player asked for that, wakes the player.
class HypersleepScreen : public EngineScreen {
    COMPONENT(HypersleepScreen, EngineScreen)

public:
    Ref<SectorMapLabelDrawer> sectorMapLabelDrawer;
    Ref<Button> ToggleMapButton, BackButton;
    Ref<SceneObject> SectorMapRoot, TimeMultiplierOptionsTransform;
    Ref<Label> CreditsLabel, CurrentTimeLabel, CurrentTimeMultiplierLabel, CurrentLocationLabel, CurrentOrderLabel;
    Ref<SectorMap> sectorMap;
    Ref<SectorMapSceneDrawer> SectorMapDrawer;
    Ref<Toggle> TimeMultiplierTogglePrefab, ExitWhenCurrentOrderCompletesToggle;
    Ref<UnitConditionControllerUI> UnitConditionController;
    float TimeBetweenSectorMapRebuild = 2;  // real seconds

    void BackButtonClick() { ExitHypersleepAndSetUI(); }
    void ToggleMapButtonClick() { SetSectorMapEnabled(!IsSectorMapEnabled()); }
    void SetSectorMapEnabled(bool value);
    bool IsSectorMapEnabled() const;
    void RefreshSectorMap();
    void ExitWhenCurrentOrderCompletesToggleValueChanged(bool value);
    void RefreshCurrentOrder();
    void SetNextSectorMapAutoRebuildTime();
    float GetNextSectorMapAutoRebuildTime() const { return NextSectorMapAutoRebuildTime; }
    static void ExitHypersleepAndSetUI();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    void onNotCurrentPanel() override;
    void OnNavigateBackFromEscapeKey() override { ExitHypersleepAndSetUI(); }

private:
    void BuildMultiplierOptions();
    void RefreshTimeLabels();
    void RefreshLocation();
    void RefreshCredits();
    void TickCondition();
    void RampTimeScale();

    float lastUpdateLocationRealTime = 0;
    Ref<ActiveFleetOrder> currentPlayerOrder;
    float NextSectorMapAutoRebuildTime = std::numeric_limits<float>::max();  // real time; not armed
    long long oldCredits = -1;
};
