#include "UI/Screens/Hud/HudScreen.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "UI/EngineScreen.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Speech/SpeechModel.h"
#include "Engine/Units/Unit.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudTargetController.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"

DESCRIBE(HudScreen) { schema.Fields(REQUIRED(AutoScanner), REQUIRED(hudTargetController), REQUIRED(ScannerDisplayListController), REQUIRED(ViewOptions), REQUIRED(InGameMenuController), REQUIRED(speechModel)).Actions(ACTION(ToggleCameraMode)); }

Ref<HudScreen> HudScreen::Instance() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetHud() : Ref<HudScreen>();
}

Ref<Unit> HudScreen::GetPlayerUnit() const { return GetEng() ? GetEng()->GetPlayerUnit() : Ref<Unit>(); }

Ref<Faction> HudScreen::GetPlayerFaction() const { return GetEng() ? GetEng()->GetLocalFaction() : Ref<Faction>(); }

void HudScreen::awake() {
    EngineScreen::awake();
    if (GameController::Instance()->PreferCameraLock) CameraMode = HudCameraMode::LockTarget;
}

void HudScreen::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreen::onMadeCurrentPanel(navigatedForward);
    if (GetEng()) GetEng()->InitialiseCamerasForHud();
    RefreshTurretGrids();
    UpdateTractorTurretRef();
}

bool HudScreen::onNavigatingBack() {
    OnNavigateBackFromEscapeKey();
    return false;
}

void HudScreen::OnNavigateBackFromEscapeKey() { ScreenNavigatorExtensions::ShowPauseMenu(GetEng()->IsPaused()); }

bool HudScreen::ShouldShowDockHeader() {
    if (!GetEng()->GetWorld()->GetPermissions().AllowHudViewOptions) return true;
    return ShowDockHeader && GameController::Instance()->playerOptions->UI_ShowHudHeader;
}

void HudScreen::SetCurrentTarget(Ref<Unit> target) {
    if (target == currentTarget || !GetEng()) return;
    const Ref<Unit> oldTarget = std::exchange(currentTarget, target);
    if (oldTarget) oldTarget->Killed.Unsubscribe(*this);
    if (target) target->Killed.Subscribe(*this, &HudScreen::ClearTarget);
    CurrentTargetChanged(*this, oldTarget);
}

void HudScreen::ToggleCameraMode() { CameraMode = CameraMode == HudCameraMode::FixedForward ? HudCameraMode::LockTarget : HudCameraMode::FixedForward; }
