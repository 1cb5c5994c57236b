/*
 * Holds default values for how the HUD camera follows, orbits and zooms.
 */
#pragma once

#include "Platform/Scene/Component.h"

// The HUD camera.
class HudCameraSettings : public Component {
    COMPONENT(HudCameraSettings, Component)

public:
    float SmoothDampTime = 0.07f;
    float CamRelativeXAngle = 10;
    float CamRotationLerpRate = 9;
    bool AllowCameraThroughObjects = true;
    float DestroyedUnitTargetTimeout = 10;
    bool LerpCameraToTarget = true;
    float CooldownTime = 1;
    // Keep this at or below the maximum.
    float OrbitPanGestureMinRotationSpeed = 1;
    float OrbitPanGestureMaxRotationSpeed = 2;
    float OrbitPanGestureSpeedMultiplier = 1;
    // Both elevation limits are 1, so a speed kept between them can only be 1.
    float OrbitPanGestureMinElevationSpeed = 1;
    float OrbitPanGestureMaxElevationSpeed = 1;
    float MaxManualOrbitAngleX = 75;
    float DefaultElevation = 0.7f;
    float DefaultZoom = 0.7f;
    float MouseWheelZoomRate = 1;
};
