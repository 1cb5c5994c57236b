#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class LensFlare;

// An engine's glare: brighter near the camera and at full throttle, flickering, and gone when its unit is.
class FlareScaler : public Component {
    COMPONENT(FlareScaler, Component)

public:
    static constexpr float DistanceCheckFrequency = 2;
    static constexpr float FadeOutDistance = 60;

    float MinBrightness = 0;
    float MaxBrightness = 1;
    float BrightnessLerpRate = 10;
    float FlickerRate = 1;
    float MaxFlickerBrightnessChange = 0.5f;
    float UnitThrottleFlickerEffect = 1;

    bool ShouldBeEnabled() const { return inRange; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

private:
    bool HasLivingUnit() const;
    void CheckInRange();
    void UpdateEnabled();
    void UpdateDesiredBrightness(Vector3 cameraPosition);
    void ApplyFlicker(float throttle);

    Ref<ActiveUnit> activeUnit;
    Ref<LensFlare> lensFlare;
    float desiredBrightness = 0;
    float flickerBrightnessChange = 0;
    float nextDistanceChk = 0;
    float easeAtRest = 0;  // the easing of the frame that found the hidden flare at rest
    bool inRange = true;
    bool easedWhileHidden = false;
};
