#pragma once

#include "Platform/Scene/Component.h"

class GestureRecognizer;
class PanGestureRecognizer;
class PinchGestureRecognizer;
class Unit;

// The ways of watching a target: from a viewpoint, circling it, flying past, or circled by the player's hand.
enum class SpectateState { None = 0, Viewpoint = 1, Orbit = 2, Flyby = 3, ManualOrbit = 4 };

// Moves the main camera when nobody is flying. Every few seconds it picks another way to watch its target, until the
// player takes over by dragging or pinching.
class CameraSpectator : public Component {
    COMPONENT(CameraSpectator, Component)

public:
    // Choice of view
    bool AllowFlyby = true;
    bool AllowOrbit = true;
    bool AllowViewport = true;
    float StateDuration = 5;
    bool UseRealTime = true;
    bool AlternateViewState = true;
    int CurrentViewportIndex = 0;

    // Orbit. Multipliers are of the target's radius; angles are degrees.
    float OrbitSpeed = 4;
    float OrbitRotationRateMultiplierX = 0.4f;
    float MaxOrbitAngleX = 30;
    float MinOrbitDistance = 40;
    float MinOrbitRadiusMultiplier = 1.5f;
    float MaxOrbitRadiusMultiplier = 2.4f;
    float OrbitRadiusDistanceFudge = 2;
    float OrbitStationDistanceMultiplier = 2;
    float OrbitDistanceMultiplier = 1;
    float CurrentOrbitDistance = 0;

    // Manual orbit
    float MaxManualOrbitAngleX = 75;
    float MinManualOrbitRadiusMultiplier = 1;
    float MaxManualOrbitRadiusMultiplier = 3;
    float OrbitPanGestureMinRotationSpeed = 1;
    float OrbitPanGestureMaxRotationSpeed = 2;
    float OrbitPanGestureMultiplier = 10;
    float OrbitScaleGestureRate = 4;
    float OrbitScaleMouseWheelRate = 4;
    float OrbitScaleGestureZoomThresholdUnits = 0.15f;
    Ref<SceneObject> OrbitScaleGesturePlatformSpecificView;

    // Flyby
    float FlyByMinSpdAllowed = 4;
    float FlyByMinDist = 0;
    float FlyByMaxDist = 300;
    float FlyByRadiusMultiplier = 1;
    float FlyBySpdMultiplier = 3;
    float MaxFlyByAngle = 20;

    CameraSpectator();
    ~CameraSpectator() override;

    Ref<SceneObject> GetTarget() const { return target; }
    void SetTarget(Ref<SceneObject> value);
    Ref<Unit> GetTargetRootUnit() const;
    float GetTargetRadius() const;
    float GetTargetSpeed() const;  // the distance moved since the last update

    SpectateState GetCurrentState() const { return currentState; }
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    double GetCurrentGameTime() const;
    void ChooseState();
    void SetRandomOrbitDistance();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void SetCurrentState(SpectateState value);
    void BeginOrbit();
    void BeginFlyby();
    void ApplyState();
    void ApplyOrbit();
    float CalculateOrbitDistance() const;
    void Zoom(float multiplierChange);
    void OnPan();
    void OnPinch();

    Ref<SceneObject> target;
    Ref<Unit> targetUnit;
    Ref<Unit> lastTargetRootUnit;
    Vector3 lastTargetPosition;
    SpectateState currentState = SpectateState::None;
    double lastStateChangeTime = 0;
    double nextStateChangeTime = 0;
    Vector3 cameraAngle;
    Vector3 currentRotRate;
    std::unique_ptr<PanGestureRecognizer> orbitPanGesture;
    std::unique_ptr<PinchGestureRecognizer> orbitScaleGesture;
};
