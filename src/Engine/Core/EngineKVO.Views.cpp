/*
 * Hands the view over between the HUD camera and the CameraSpectator found on the GameController's
 * main camera, and passes player preferences on to the flight view. Spectating turns the HUD
 * camera off, and InitialiseCamerasForHud turns the spectator off before the HUD camera comes on.
 * The views are reached through ports that may be empty, so each use tests the reference first.
 * Both spectating and MoveCamera end in OnCameraMoved, which refreshes unit visibility and tells
 * the listeners.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Application/GameController.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cameras/CameraSpectator.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Player/IPlayerTarget.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"

void EngineKVO::ShowHud() {
    SetActiveSceneToPlayerUnit();
    if (const Ref<IFlightView> view = Port<IFlightView>::Get())
        view->Show();
    else
        InitialiseCamerasForHud();
    if (localPlayer) WaypointController->RefreshAllPaths();
}

void EngineKVO::SetHudVisibility() {
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) view->SetVisible(IsPlayerPilot());
}

void EngineKVO::ApplyAllPlayerPrefs() {
    // The fog is touched only while a sector is active, so a preference applied without one leaves
    // it as it was.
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

// The unit's sector is made active and the HUD camera released before the spectator starts. The
// three flags and the target are set ahead of ChooseState, so that it chooses with the new values
// and not with those of the previous target.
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
    // A repeated call with the same value stops here, so enabling twice does not snap the camera
    // again.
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
    // Visibility is brought up to date before the event, so listeners to CameraMoved find it
    // current. Without an active sector only the event is raised.
    if (activeSector) activeSector->UpdateAllUnitsVisibility();
    CameraMoved(*this);
}

void EngineKVO::NotifyCinematicFinished() {
    if (world->GetObjectiveState() == ScenarioState::Intro) world->SetObjectiveState(ScenarioState::Playing);
    const Ref<IGameView> view = Port<IGameView>::Get();
    // The state is read again because an intro has just become Playing above; in other states the
    // view is left alone.
    if (world->GetObjectiveState() == ScenarioState::Playing && view) view->ShowPlayerSituation();
    Time::SetScale(1);
}
