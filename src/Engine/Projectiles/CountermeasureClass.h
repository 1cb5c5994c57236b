#pragma once

#include "Platform/Scene/Component.h"

// Defines how well a decoy lures missiles.
class CountermeasureClass : public Component {
    COMPONENT(CountermeasureClass, Component)

public:
    float Effectiveness = 0.5f;  // 0..1
    bool ExpendAfterDisruption = false;
    float MaxDisruptionRange = 100;
    float MinTimeBeforeDisruption = 0.4f;  // seconds after launch
    float Drag = 0.3f;                     // speed lost per second
};
