/*
 * Moves a spectator camera around a target, switching at intervals between orbits, flybys and a
 * viewpoint state until the player takes over by dragging or pinching. ChooseState picks among the
 * states that suit the target, SetCurrentState prepares the chosen one, and ApplyState positions
 * the camera on each update. Orbit and manual orbit share one angle and one distance, so the
 * player carries on from the last orbit. OnUpdate records the target's position and root unit at
 * its end, and the next update compares against them.
 */
#include "Engine/Cameras/CameraSpectator.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Platform/Input/Gestures.h"
#include "Platform/Widgets/EventSystem.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Draws a pitch and then a yaw.
Vector3 DrawSpectatorAngles(float pitchLimit, float leastYaw, float greatestYaw) {
    const float pitch = Random::Range(-pitchLimit, pitchLimit);
    return {pitch, Random::Range(leastYaw, greatestYaw), 0};
}

void ReportCameraJump() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) engine->OnCameraMoved();
}

}  // namespace

DESCRIBE(CameraSpectator) {
    schema.Fields(FIELD(AllowFlyby), FIELD(AllowOrbit), FIELD(AllowViewport), FIELD(StateDuration), FIELD(UseRealTime),
                  FIELD(OrbitSpeed), FIELD(OrbitRotationRateMultiplierX), FIELD(MaxOrbitAngleX),
                  FIELD(MinOrbitDistance), FIELD(MinOrbitRadiusMultiplier), FIELD(MaxOrbitRadiusMultiplier),
                  FIELD(OrbitRadiusDistanceFudge), FIELD(OrbitStationDistanceMultiplier), FIELD(MaxManualOrbitAngleX),
                  FIELD(MinManualOrbitRadiusMultiplier), FIELD(MaxManualOrbitRadiusMultiplier),
                  FIELD(OrbitPanGestureMinRotationSpeed), FIELD(OrbitPanGestureMaxRotationSpeed),
                  FIELD(OrbitPanGestureMultiplier), FIELD(OrbitScaleGestureRate), FIELD(OrbitScaleMouseWheelRate),
                  FIELD(OrbitScaleGestureZoomThresholdUnits), FIELD(OrbitScaleGesturePlatformSpecificView),
                  FIELD(FlyByMinSpdAllowed), FIELD(FlyByMinDist), FIELD(FlyByMaxDist), FIELD(FlyByRadiusMultiplier),
                  FIELD(FlyBySpdMultiplier), FIELD(MaxFlyByAngle));
}

CameraSpectator::CameraSpectator() = default;
CameraSpectator::~CameraSpectator() = default;

void CameraSpectator::SetTarget(Ref<SceneObject> value) {
    if (target == value) return;
    target = value;
    targetUnit = target ? target->GetComponent<Unit>() : Ref<Unit>();
    // The target is already null here, so SetCurrentState only records the state and moves
    // nothing.
    if (!target) return SetCurrentState(SpectateState::None);
    ChooseState();
    ApplyState();
    ReportCameraJump();
    lastTargetPosition = target->GetPosition();
}

Ref<Unit> CameraSpectator::GetTargetRootUnit() const { return Unit::GetRoot(targetUnit); }

float CameraSpectator::GetTargetRadius() const {
    // The radius is that of the root unit, which the orbit centres on; a target that isn't a unit
    // counts as a point.
    return targetUnit ? GetTargetRootUnit()->GetUnitClass()->GetShieldRingRadius() : 0;
}

float CameraSpectator::GetTargetSpeed() const {
    // The distance covered since the last recorded position, so it is a length per update and not
    // per second. FlyByMinSpdAllowed is compared with this same measure.
    return target ? Distance(lastTargetPosition, target->GetPosition()) : 0;
}

// State times are set and compared on this one clock, so UseRealTime switches them all together.
double CameraSpectator::GetCurrentGameTime() const { return UseRealTime ? Time::Real() : Time::PreciseNow(); }

void CameraSpectator::ChooseState() {
    std::vector<SpectateState> availableStates;
    if (target) {
        if (AllowFlyby && GetTargetSpeed() > FlyByMinSpdAllowed) availableStates.push_back(SpectateState::Flyby);
        if (AllowViewport && targetUnit) availableStates.push_back(SpectateState::Viewpoint);
        if (AllowOrbit) availableStates.push_back(SpectateState::Orbit);
    }
    // When no state is available the current one stays, but the wait still starts again.
    if (!availableStates.empty()) SetCurrentState(CollectionExtensions::GetRandom(availableStates));
    nextStateChangeTime = GetCurrentGameTime() + StateDuration;
}

void CameraSpectator::SetRandomOrbitDistance() {
    // The multiplier is kept as well as the distance, because CalculateOrbitDistance reads it and
    // a later zoom starts from it.
    OrbitDistanceMultiplier = Random::Range(MinOrbitRadiusMultiplier, MaxOrbitRadiusMultiplier);
    CurrentOrbitDistance = CalculateOrbitDistance();
}

void CameraSpectator::OnEnabled() {
    // The recognisers exist only while the component is enabled, so a disabled camera reacts to no
    // gestures.
    orbitScaleGesture = std::make_unique<PinchGestureRecognizer>();
    orbitScaleGesture->ThresholdUnits = OrbitScaleGestureZoomThresholdUnits;
    orbitScaleGesture->StartArea = OrbitScaleGesturePlatformSpecificView;
    orbitScaleGesture->StateUpdated.Subscribe(*this, &CameraSpectator::OnPinch);

    orbitPanGesture = std::make_unique<PanGestureRecognizer>();
    orbitPanGesture->StartArea = OrbitScaleGesturePlatformSpecificView;
    orbitPanGesture->StateUpdated.Subscribe(*this, &CameraSpectator::OnPan);
}

void CameraSpectator::OnDisabled() {
    orbitScaleGesture.reset();
    orbitPanGesture.reset();
}

void CameraSpectator::OnUpdate() {
    if (!target) return;
    // The root can change while the target stays the same, and the orbit distance depends on the
    // root's size and type.
    const bool rootChanged = GetTargetRootUnit() != lastTargetRootUnit;
    // Manual orbit is tested first, so the state timer never takes the camera back from the
    // player.
    if (currentState == SpectateState::ManualOrbit) {
        const float wheel = Input::GetWheelDelta();
        // Scrolling over a widget is left to the widget. With a positive rate, a positive wheel
        // delta lowers the multiplier and brings the camera closer.
        if (wheel != 0 && !EventSystem::IsPointerOverWidget()) Zoom(-wheel * OrbitScaleMouseWheelRate);
        // Keeps the player's zoom multiplier and only refits it to the new root, where the
        // automatic states below draw a new one.
        if (rootChanged) CurrentOrbitDistance = CalculateOrbitDistance();
    } else if (nextStateChangeTime < GetCurrentGameTime()) {
        ChooseState();
    } else if (rootChanged) {
        SetRandomOrbitDistance();
    }
    ApplyState();
    // Has to follow ApplyState. Recorded earlier, the target's speed would read as zero and a
    // flyby would end at once.
    lastTargetPosition = target->GetPosition();
    lastTargetRootUnit = GetTargetRootUnit();
}

void CameraSpectator::SetCurrentState(SpectateState value) {
    if (std::exchange(currentState, value) != value) lastStateChangeTime = GetCurrentGameTime();
    if (!target) return;
    // The Begin methods run even when the state is unchanged, so choosing Orbit twice in a row
    // still gives a new angle and distance. Only lastStateChangeTime needs a real change.
    if (value == SpectateState::Orbit) BeginOrbit();
    if (value == SpectateState::Flyby) BeginFlyby();
    ApplyState();
}

void CameraSpectator::BeginOrbit() {
    cameraAngle = DrawSpectatorAngles(MaxOrbitAngleX, 0, 360);
    currentRotRate.x = OrbitRotationRateMultiplierX * Random::Range(0.f, 2 * OrbitSpeed) - OrbitSpeed;
    currentRotRate.y = Random::Range(-OrbitSpeed, OrbitSpeed);
    SetRandomOrbitDistance();
}

// The camera waits ahead of the target and a little to one side.
void CameraSpectator::BeginFlyby() {
    // The limit is the full width of the cone: 20 allows 10 degrees to either side.
    const float cone = MaxFlyByAngle / 2;
    const Vector3 aside = Euler(DrawSpectatorAngles(MaxOrbitAngleX, 0, 360)) * Axis::Forward;
    const Vector3 ahead = Euler(DrawSpectatorAngles(cone, -cone, cone)) * Axis::Forward;
    // A faster target gets a camera further ahead. With a multiplier of 100, a speed of 2 asks for
    // 200, which a FlyByMaxDist of 150 cuts to 150.
    const float lead = Clamp(GetTargetSpeed() * FlyBySpdMultiplier, FlyByMinDist, FlyByMaxDist);
    // Both offsets are in the target's own frame, so ahead means along its forward axis. The one
    // to the side grows with the target's radius.
    GetObject().SetPosition(target->TransformPoint(aside * (FlyByRadiusMultiplier * GetTargetRadius()) + ahead * lead));
}

void CameraSpectator::ApplyState() {
    switch (currentState) {
        case SpectateState::Orbit:
            ApplyOrbit();
            // Uses real time, so the camera turns at the same rate whatever the game speed.
            cameraAngle += currentRotRate * GameController::Instance()->GetRealDeltaTimeFloat();
            break;
        case SpectateState::Flyby:
            // The camera stays where BeginFlyby put it and only turns. Once the target stops there
            // is nothing to pass by, so an orbit takes over.
            if (GetTargetSpeed() != 0) return GetObject().LookAt(target->GetPosition());
            SetCurrentState(SpectateState::Orbit);
            ReportCameraJump();
            break;
        case SpectateState::ManualOrbit: ApplyOrbit(); break;
        case SpectateState::None:
        case SpectateState::Viewpoint: break;
    }
}

void CameraSpectator::ApplyOrbit() {
    const Vector3 centre = targetUnit ? GetTargetRootUnit()->GetObject().GetPosition() : target->GetPosition();
    // The position comes first because LookAt turns the camera from where it then stands.
    GetObject().SetPosition(centre + Euler(cameraAngle) * Axis::Forward * CurrentOrbitDistance);
    GetObject().LookAt(centre);
}

float CameraSpectator::CalculateOrbitDistance() const {
    // With a fudge of 10, a radius of 50 and a multiplier of 3 this is 160; a station multiplier
    // of 1.5 makes it 240. MinOrbitDistance is applied last, so no multiplier can bring the camera
    // closer than that.
    float distance = OrbitRadiusDistanceFudge + GetTargetRadius() * OrbitDistanceMultiplier;
    if (const Ref<Unit> root = GetTargetRootUnit()) {
        if (root->GetUnitType() == UnitType::Station) distance *= OrbitStationDistanceMultiplier;
        if (const auto display = root->GetUnitClass()->DisplayData) distance *= display->CameraOrbitDistanceMultipler;
    }
    return std::max(distance, MinOrbitDistance);
}

void CameraSpectator::Zoom(float multiplierChange) {
    // The limits are the manual ones, so a multiplier drawn at random outside them is pulled in by
    // the first zoom.
    OrbitDistanceMultiplier = Clamp(OrbitDistanceMultiplier + multiplierChange, MinManualOrbitRadiusMultiplier,
                                    MaxManualOrbitRadiusMultiplier);
    CurrentOrbitDistance = CalculateOrbitDistance();
}

void CameraSpectator::OnPan() {
    // The first event only switches the state, which keeps the current angle and distance; turning
    // starts with the executing events.
    if (orbitPanGesture->GetState() == GestureState::Began) SetCurrentState(SpectateState::ManualOrbit);
    if (orbitPanGesture->GetState() != GestureState::Executing) return;

    const GameController& controller = *GameController::Instance();
    const float speed =
        Lerp(OrbitPanGestureMinRotationSpeed, OrbitPanGestureMaxRotationSpeed, controller.CameraDragRotateSensitivity) *
        OrbitPanGestureMultiplier * controller.GetCameraDragRotateSensitivityMultiplier();
    // Velocity times the real frame time is the distance dragged in this frame, so turning also
    // works while the game is paused.
    const Vector2 dragged = orbitPanGesture->GetVelocity() * Time::RealDelta();
    cameraAngle.y += speed * Gestures::PixelsToUnits(dragged.x);
    // Pitch is limited so that a drag can't carry the camera past MaxManualOrbitAngleX above or
    // below; yaw may go round freely.
    cameraAngle.x =
        Clamp(cameraAngle.x + speed * Gestures::PixelsToUnits(dragged.y), -MaxManualOrbitAngleX, MaxManualOrbitAngleX);
}

void CameraSpectator::OnPinch() {
    if (orbitScaleGesture->GetState() == GestureState::Began) SetCurrentState(SpectateState::ManualOrbit);
    // The sign is turned so that, with a positive rate, a growing distance lowers the multiplier
    // and moves the camera in.
    if (orbitScaleGesture->GetState() == GestureState::Executing)
        Zoom(-orbitScaleGesture->GetAxisDistanceDelta().y * OrbitScaleGestureRate);
}
