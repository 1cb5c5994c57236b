#pragma once

#include "UI/EngineScreen.h"

class Faction;
class HUDScannerDisplayListController;
class HudAutoScanner;
class HudTargetController;
class HudViewOptions;
class InGameMenuControllerUI;
class MissileLockButtonsController;
class SpeechModel;
class Unit;

enum class HudCameraMode { FixedForward = 0, LockTarget = 1, Free = 2 };

// The screen that the player flies with. It owns the current target.
class HudScreen : public EngineScreen {
    COMPONENT(HudScreen, EngineScreen)

public:
    Ref<HudAutoScanner> AutoScanner;
    Ref<HudTargetController> hudTargetController;
    Ref<HUDScannerDisplayListController> ScannerDisplayListController;
    Ref<HudViewOptions> ViewOptions;
    Ref<InGameMenuControllerUI> InGameMenuController;
    Ref<MissileLockButtonsController> missileLockButtonsController;
    Ref<SpeechModel> speechModel;
    Ref<SceneObject> TouchTargetButton;  // the empty view behind the controls, which takes the camera's touches

    // Switched by scripted scenarios
    bool AllowPlayerSteering = true;
    bool AllowPlayerTargetting = true;
    bool AllowPlayerThrottle = true;

    HudCameraMode CameraMode = HudCameraMode::FixedForward;
    Event<HudScreen&, Ref<Unit>> CurrentTargetChanged;  // the old target

    static Ref<HudScreen> Instance();
    Ref<Unit> GetPlayerUnit() const;
    Ref<Faction> GetPlayerFaction() const;

    Ref<Unit> GetCurrentTarget() const { return currentTarget; }
    void SetCurrentTarget(Ref<Unit> target);
    void ClearTarget() { SetCurrentTarget({}); }
    void ClearTargetIfInvalid();

    void NotifyPlayerTargettedByAI(Unit& sourceUnit);
    void UpdateInactive();  // each frame while the HUD is hidden
    void ClearAutoTurnDesiredBearing();
    void ApplyShieldsDisplayType();
    void RefreshTurretGrids();
    void UpdateTractorTurretRef();
    void ToggleCameraMode();
    bool ShouldShowDockHeader() override;

protected:
    void awake() override;
    void onMadeCurrentPanel(bool navigatedForward) override;
    bool onNavigatingBack() override;
    void OnNavigateBackFromEscapeKey() override;

private:
    Ref<Unit> currentTarget;
};
