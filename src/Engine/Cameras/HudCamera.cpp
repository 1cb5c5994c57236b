/*
 * Works in two stages: a desired position and rotation are computed from the followed ship, the
 * view's mode and the current target, then the main camera is moved there at once or by easing.
 * While the game runs, a routine does this after each physics step and OnUpdate blends between the
 * stepped poses; while it is paused, OnUpdate repositions directly. Targets are tracked alongside:
 * a lost unit is swapped for a timed position, and LostTarget is raised once that runs out.
 */
#include "Engine/Cameras/HudCamera.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Application/GameController.h"
#include "Engine/Cameras/HudTarget.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Player/IFlightView.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/HudCameraSettings.h"
#include "Engine/Units/Unit.h"
#include "Math/Ray.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Port.h"

namespace {

const HudCameraSettings& GetHudCameraTuning() { return *GameSettings::Current().hudCameraSettings; }

HudCameraMode GetHudCameraMode() {
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    return view ? view->GetCameraMode() : HudCameraMode::FixedForward;
}

// Readiness is tested first because the later checks dereference the engine. GetMainCameraObject
// checks nothing itself, so it needs an engine with a main camera.
bool CanPlaceMainCamera() {
    return EngineKVO::LoadedAndReady() && EngineKVO::Instance()->GetActiveSector() &&
           EngineKVO::Instance()->GetMainCamera();
}

SceneObject& GetMainCameraObject() { return EngineKVO::Instance()->GetMainCamera()->GetObject(); }

}  // namespace

DESCRIBE(HudCamera) { schema.Actions(ACTION(ResetAll)); }

void HudCamera::Init() {
    SetCameraElevation(GetHudCameraTuning().DefaultElevation);
    SetCamUnitDistance(GetHudCameraTuning().DefaultZoom);
}

void HudCamera::ResetAll() {
    Init();
    ResetOrientation();
}

void HudCamera::ResetOrientation() {
    if (const Ref<IFlightView> view = Port<IFlightView>::Get()) {
        view->SetCameraMode(GameController::Instance()->PreferCameraLock ? HudCameraMode::LockTarget
                                                                         : HudCameraMode::FixedForward);
    }
    if (!SpectateTarget) return;
    // This heading stays in force when the ship has no active unit, since the update below then
    // returns without touching rotation or position.
    SetCameraDesiredRotationY(Yaw(SpectateTarget->GetObject().GetForward()));
    UpdateDesiredCameraOrientation();
    MoveCameraToDesired(true);
}

// Replaces all three angles, so a pitch given through SetDesiredRotation lasts only until the next
// call.
void HudCamera::SetCameraDesiredRotationY(float desiredYAngle) {
    camDesiredRotation = {GetHudCameraTuning().CamRelativeXAngle, desiredYAngle, 0};
}

void HudCamera::UpdateDesiredCameraOrientation() {
    if (!SpectateTarget || !SpectateTarget->GetActiveUnit()) return;
    const HudCameraMode mode = GetHudCameraMode();
    if (mode == HudCameraMode::Free) {
        // Free mode refreshes the position alone, which leaves the rotation chosen by the player
        // and swings the camera round the ship to match it.
        UpdateDesiredCameraPosition(SpectateTarget->GetActiveUnit());
    } else if (mode == HudCameraMode::LockTarget && currentHudTarget) {
        UpdateDesiredCameraOrientation(
            Yaw(currentHudTarget->GetSectorPosition() - SpectateTarget->GetSectorPosition()));
    } else {
        UpdateDesiredCameraOrientation(Yaw(SpectateTarget->GetObject().GetForward()));
    }
}

void HudCamera::UpdateDesiredCameraOrientation(float desiredYAngle) {
    SetCameraDesiredRotationY(desiredYAngle);
    if (SpectateTarget) UpdateDesiredCameraPosition(SpectateTarget->GetActiveUnit());
}

void HudCamera::UpdateDesiredCameraPosition(Ref<ActiveUnit> activeUnit) {
    if (!activeUnit) return;
    const ActiveUnitClass& limits = *activeUnit->activeUnitClass;
    // Elevation and zoom are fractions of the unit class's limits. With heights 10 to 50 and
    // distances 20 to 100, elevation 0.5 and zoom 0.25 put the camera 30 up and 40 behind.
    const Vector3 offset(0, Lerp(limits.MinCameraHeight, limits.MaxCameraHeight, cameraElevation),
                         -Lerp(limits.MinCameraDistance, limits.MaxCameraDistance, camUnitDistance));
    // Turning the offset by yaw alone keeps the camera's pitch from changing its height or
    // distance.
    camDesiredPosition = activeUnit->GetUnit()->GetObject().GetPosition() + Euler(0, camDesiredRotation.y, 0) * offset;
}

void HudCamera::MoveCameraToDesired(bool instant) {
    EngineKVO& engine = *EngineKVO::Instance();
    if (!engine.GetMainCamera()) return;
    if (instant) {
        engine.GetMainCamera()->SetWorldPosition(camDesiredPosition);
        GetMainCameraObject().SetLocalEulerAngles(camDesiredRotation);
        engine.OnCameraMoved();
    } else if (SpectateTarget) {
        EaseTowardsDesired(engine.IsPaused());
    }
}

void HudCamera::EaseTowardsDesired(bool paused) {
    const HudCameraSettings& tuning = GetHudCameraTuning();
    // Real time lets the camera keep easing during a pause; the ship's velocity is left out then.
    const float deltaTime = paused ? Time::RealDelta() : Time::Delta();
    SceneObject& camera = GetMainCameraObject();

    // Starting each step from the ship's own velocity keeps a fast ship from leaving the camera behind.
    const Ref<Rigidbody> body = SpectateTarget->GetRBody();
    Vector3 velocity = body && !paused ? body->GetVelocity() : Vector3();
    const Vector3 smoothed =
        SmoothDamp(camera.GetPosition(), camDesiredPosition, velocity, tuning.SmoothDampTime, deltaTime);
    EngineKVO::Instance()->GetMainCamera()->SetWorldPosition(
        tuning.AllowCameraThroughObjects ? smoothed : StopAtObstacles(smoothed));
    // The share of the remaining turn grows with the step: a rate of 5 over 0.02 seconds covers a
    // tenth of it.
    camera.SetRotation(
        Slerp(camera.GetLocalRotation(), Euler(camDesiredRotation), tuning.CamRotationLerpRate * deltaTime));
}

// Casts from the ship towards the wanted place, no further than that place, and stops the camera
// at the first selectable collider between them. Triggers do not block it.
Vector3 HudCamera::StopAtObstacles(Vector3 position) const {
    const Ref<Sector> sector = SpectateTarget->GetSector();
    if (!sector) return position;
    const Vector3 origin = SpectateTarget->GetObject().GetPosition();
    const Ray ray(origin, position - origin);
    const std::optional<RaycastHit> hit = sector->GetPhysicsSpace().Raycast(
        ray, Distance(origin, position), GameController::Instance()->SelectableMask, Triggers::Ignore);
    return hit ? ray.GetPoint(hit->Distance) : position;
}

void HudCamera::Reposition() {
    UpdateDesiredCameraOrientation();
    MoveCameraToDesired(!GetHudCameraTuning().LerpCameraToTarget);
}

void HudCamera::OnStarted() { StartRoutine(FollowAfterEachPhysicsStep()); }

Routine HudCamera::FollowAfterEachPhysicsStep() {
    while (true) {
        co_await WaitPhysicsStep();
        if (!IsEnabled() || !CanPlaceMainCamera()) continue;
        // Puts back the pose of the last step, so that easing starts there and not from the blend
        // shown on screen.
        steppedPose.BeginStep(GetMainCameraObject());
        Reposition();
        steppedPose.EndStep(GetMainCameraObject());
    }
}

void HudCamera::OnUpdate() {
    if (!SpectateTarget) return;
    ZoomByMouseWheel();
    // Runs before the camera check so that target timeouts go on without a camera. It reads
    // SpectateTarget, which the test above guarantees.
    TrackTarget();
    if (!CanPlaceMainCamera()) return;

    const EngineKVO& engine = *EngineKVO::Instance();
    if (!engine.IsPaused())
        steppedPose.ShowBetweenSteps(GetMainCameraObject());
    else if (const Ref<IFlightView> view = Port<IFlightView>::Get(); view && view->IsCurrent())
        Reposition();
}

void HudCamera::ZoomByMouseWheel() {
    const float wheel = Input::GetWheelDelta();
    // A positive wheel delta brings the camera nearer; the setter keeps the result within 0 to 1.
    if (wheel != 0 && IsMouseOverTouchTarget())
        SetCamUnitDistance(camUnitDistance - wheel * GetHudCameraTuning().MouseWheelZoomRate);
}

bool HudCamera::IsMouseOverTouchTarget() const {
    const Ref<IFlightView> view = Port<IFlightView>::Get();
    return view && view->IsPointerOverOpenView();
}

void HudCamera::TrackTarget() {
    if (!currentHudTarget) return;
    const Ref<Unit> unit = currentHudTarget->unit;
    // The flag, not the reference, decides here, so a unit target whose reference has become null
    // still goes through the cooldown.
    if (currentHudTarget->IsUnit) {
        if (unit && unit->IsValid() && !unit->IsDestroyed() && unit->GetSector() == SpectateTarget->GetSector())
            lastKnownUnitWorldPosition = unit->GetObject().GetPosition();
        else
            RemoveTargetWithcooldown();
    }
    if (!HasHudTargetExpired()) return;
    // Dropping the target before raising the event means that a listener finds none set, and one
    // that it sets is kept.
    RemoveTarget();
    LostTarget.Raise(*this, unit);
}

void HudCamera::SetHudTarget(const HudTarget& target) {
    currentHudTarget = target;
    LastTimeChangedTarget = -1;
}

void HudCamera::RemoveTarget() {
    if (!currentHudTarget) return;
    currentHudTarget.reset();
    LastTimeChangedTarget = Time::Real();
}

void HudCamera::RemoveTargetWithcooldown() {
    if (!currentHudTarget) return;
    // The replacement is a position, so later updates skip the unit test and wait for expiry. With
    // a cooldown of 3, a unit lost at game time 10 is looked at until just past 13.
    StartTargetTimeout(GetHudCameraTuning().CooldownTime);
    LastTimeChangedTarget = Time::Real();
}

void HudCamera::StartTargetTimeout(float duration) {
    currentHudTarget = HudTarget::Position(lastKnownUnitWorldPosition, Time::Now() + duration);
}

// A target without an expiry time never expires. This clock is game time, whereas the cooldown
// between targets below runs on real time.
bool HudCamera::HasHudTargetExpired() const {
    return currentHudTarget && currentHudTarget->ExpiryTime && Time::Now() > *currentHudTarget->ExpiryTime;
}

bool HudCamera::HasChangeTargetCooldownExpired() const {
    return Time::Real() > LastTimeChangedTarget + GetHudCameraTuning().CooldownTime;
}
