#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;

// Turns a satellite's antenna while anyone is near enough to see it.
class ActiveUnitSatellite : public Component {
    COMPONENT(ActiveUnitSatellite, Component)

public:
    Ref<ActiveUnit> activeUnit;
    Ref<SceneObject> RotateTarget;
    float RotationRate = 2;  // degrees a second

protected:
    void OnUpdate() override;
};
