#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;

// One moving part of a model, with its rotations at rest and at full thrust.
struct ActiveUnitThrottleControlledPart {
    RECORD(ActiveUnitThrottleControlledPart);

    Ref<SceneObject> TargetTransform;
    Vector3 NormalRotation;
    Vector3 TargetRotation;
};

// Swings flaps and fins out while a ship thrusts or turns, and back some time after it stops.
class ActiveUnitThrottleControlledParts : public Component {
    COMPONENT(ActiveUnitThrottleControlledParts, Component)

public:
    Ref<ActiveUnit> activeUnit;
    std::vector<ActiveUnitThrottleControlledPart> Parts;
    float ChangeRate = 1;  // poses a second

    bool IsThrottleActive() const;
    float GetDesiredLerp();
    void SetLerp(float lerp);  // 0 at rest, 1 swung out

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    float currentLerp = -1;
    float lastTimeThrottleZerod = -MaxFloat;
    bool lastThrottleActive = false;
};
