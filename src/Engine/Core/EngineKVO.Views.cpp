#include "Engine/Core/EngineKVO.h"

#include "Engine/Application/GameController.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cameras/CameraSpectator.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/Port.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/SceneObject.h"
#include "UI/Controls/SimpleFader.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/UI.h"

void EngineKVO::SetHud(Ref<HudScreen> value) {
    if (std::exchange(hud, value) == value) return;
    Port<IPlayerTarget>::Provide(value);
    Port<IFlightView>::Provide(value);
    ApplyHudPlayerPrefs();
}

void EngineKVO::SetCinematicScreen(Ref<CinematicScreen> value) {
    if (cinematicScreen) cinematicScreen->Finished.Unsubscribe(*this);
    cinematicScreen = value;
    if (cinematicScreen) cinematicScreen->Finished.Subscribe(*this, &EngineKVO::OnCinematicFinished);
}

void EngineKVO::SetUIFromPlayerStatus(bool forceExitFromHypersleep) {
    const ScenarioState state = world->GetObjectiveState();
    if (state == ScenarioState::Intro) return;
    if (state == ScenarioState::Complete) {
        if (const auto endScreen = UI::GetNavigator().GetLoadedScreen<EndGameUI>())
            endScreen->GetObject().SetActive(true);
        return;
    }

    if (HypersleepHelper::IsHypersleepActive() && !forceExitFromHypersleep) return;
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit) return Log::Error("Cannot set UI state. No current player unit");
    if (unit->IsDestroyed()) return;
    if (GetDockUI().CanPilotCurrentShip()) {
        ShowHud();
    } else {
        ShowDockUI();
        CameraOrbitPlayerUnit();
    }
}

void EngineKVO::ShowHud() {
    SetActiveSceneToPlayerUnit();
    if (const Ref<IFlightView> view = Port<IFlightView>::Get())
        view->Show();
    else
        InitialiseCamerasForHud();
    if (localPlayer) WaypointController->RefreshAllPaths();
}

void EngineKVO::ShowDockUI() {
    CreateIntroFader();
    GetDockUI().NavigateToInitialScreen();
}

void EngineKVO::SetHudVisibility() {
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->SetVisible(IsPlayerPilot());
}

void EngineKVO::ApplyAllPlayerPrefs() {
    if (activeSector && activeSectorData->SpaceFog)
        activeSectorData->SpaceFog->SetActive(GameController::Instance()->SpaceFogEnabled);
    ApplyHudPlayerPrefs();
}

void EngineKVO::ApplyHudPlayerPrefs() {
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->ApplyPlayerPrefs();
}

Ref<CameraSpectator> EngineKVO::GetCameraSpectator() const {
    const Ref<Camera> camera = GameController::Instance()->GetMainCamera();
    return camera ? camera->GetComponent<CameraSpectator>() : Ref<CameraSpectator>();
}

void EngineKVO::CameraOrbitPlayerUnit() { CameraStartOrbitUnit(GetPlayerUnit()); }

void EngineKVO::CameraStartOrbitUnit(Ref<Unit> unit) { CameraStartSpectateUnit(unit, false, false, true); }

void EngineKVO::CameraStartSpectateUnit(Ref<Unit> unit, bool allowFlyby, bool allowViewport, bool allowOrbit) {
    if (!unit) return Log::Error("CameraStartOrbitUnit: Null Unit");
    SetActiveSector(unit->GetSector());
    TrySetHudCameraEnabled(false);
    const Ref<CameraSpectator> spectator = GetCameraSpectator();
    if (!spectator) return Log::Error("Cannot find CameraSpectator");
    spectator->SetEnabled(true);
    spectator->AllowViewport = allowViewport;
    spectator->AllowFlyby = allowFlyby;
    spectator->AllowOrbit = allowOrbit;
    spectator->SetTarget(unit->GetObject());
    spectator->ChooseState();
    OnCameraMoved();
}

void EngineKVO::TrySetCameraSpectatorEnabled(bool enabled) {
    if (const Ref<CameraSpectator> spectator = GetCameraSpectator()) spectator->SetEnabled(enabled);
}

void EngineKVO::TrySetHudCameraEnabled(bool enabled) {
    if (!hudCamera || hudCamera->IsEnabled() == enabled) return;
    hudCamera->SetEnabled(enabled);
    if (enabled)
        SnapHudCameraToTarget();
    else
        hudCamera->RemoveTarget();
}

void EngineKVO::InitialiseCamerasForHud() {
    TrySetCameraSpectatorEnabled(false);
    TrySetHudCameraEnabled(true);
}

void EngineKVO::SnapHudCameraToTarget() {
    hudCamera->UpdateDesiredCameraOrientation();
    hudCamera->MoveCameraToDesired(true);
}

void EngineKVO::MoveCamera(Vector3 position) {
    GameController::Instance()->GetMainCamera()->GetObject().SetPosition(position);
    OnCameraMoved();
}

void EngineKVO::OnCameraMoved() {
    if (activeSector) activeSector->UpdateAllUnitsVisibility();
    CameraMoved(*this);
}

void EngineKVO::StartCinematic(bool allowTogglePause) {
    if (!activeSector) Log::Warning("Engine changing to Cinematic state but does not have an ActiveScene");
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->SetVisible(false);
    if (!cinematicScreen) return;
    cinematicScreen->AllowTogglePause = allowTogglePause;
    cinematicScreen->Play();
    UI::GetNavigator().NavigateToRootScreen(cinematicScreen);
}

void EngineKVO::StartCinematicOnPlayerUnit(bool allowTogglePause) {
    if (GetPlayerUnit())
        CameraOrbitPlayerUnit();
    else
        Log::Warning("Engine changed to Cinematic state but there is no target unit");
    StartCinematic(allowTogglePause);
}

void EngineKVO::StartIntroCinematic() {
    StartCinematicOnPlayerUnit(false);
    cinematicScreen->FinishWhenNoMessagesLeft = true;
    cinematicScreen->ClearMsgQueue();
    cinematicScreen->EnqueueSceneName();
    cinematicScreen->EnqueueShipClass(true);
    cinematicScreen->EnqueuePlayerUnitName(true);
    CreateIntroFader();
    Pause();
}

void EngineKVO::StartCustomCinematic(bool allowTogglePause) {
    cinematicScreen->ClearMsgQueue();
    cinematicScreen->FinishWhenNoMessagesLeft = false;
    StartCinematicOnPlayerUnit(allowTogglePause);
}

void EngineKVO::StartCustomMessageCinematic(const std::string& message, float duration, bool allowTogglePause) {
    StartCustomMessageCinematicWithMsgs({message}, duration, allowTogglePause);
}

void EngineKVO::StartCustomMessageCinematicWithMsgs(const std::vector<std::string>& messages, float duration,
                                                    bool allowTogglePause) {
    StartCinematicOnPlayerUnit(allowTogglePause);
    cinematicScreen->ClearMsgQueue();
    for (const std::string& message : messages) cinematicScreen->EnqueueMessage(message, duration);
    CreateIntroFader();
}

void EngineKVO::CreateIntroFader() {
    if (IntroFaderPrefab) Instantiate(*IntroFaderPrefab);
}

void EngineKVO::OnCinematicFinished() {
    if (world->GetObjectiveState() == ScenarioState::Intro) world->SetObjectiveState(ScenarioState::Playing);
    if (world->GetObjectiveState() == ScenarioState::Playing) SetUIFromPlayerStatus();
    Time::SetScale(1);
}
