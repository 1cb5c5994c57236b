#pragma once

#include "Platform/Scene/Component.h"

// Whether a rotation turns about the world's axes or the object's own.
enum class RotationSpace { World = 0, Self = 1 };
ENUM_NAMES(RotationSpace, World, Self)

// Turns its object steadily.
class RotateObject : public Component {
    COMPONENT(RotateObject, Component)

public:
    Vector3 RotationRate{0, 90, 0};  // degrees a second
    RotationSpace RelativeSpace = RotationSpace::Self;

protected:
    void OnUpdate() override;
};

// Turns its object at a rate drawn when it starts.
class RotateObjectRandomly : public RotateObject {
    COMPONENT(RotateObjectRandomly, RotateObject)

public:
    float MinRotationRate = 0;
    float MaxRotationRate = 10;
    Vector3 AxisMultipliers{1, 1, 1};

protected:
    void OnStarted() override;
};
