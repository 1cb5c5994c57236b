#pragma once

#include "Platform/Scene/Component.h"

// How hard and how head-on a collision must be for a pilot to remark on it.
class DialogEventSettings : public Component {
    COMPONENT(DialogEventSettings, Component)

public:
    float CollisionEventMinImpulseMagnitude = 1;
    float CollisionEventMaxDotVector = 0.1f;
};
