/*
 * Holds two distances and one factor for fleet movement, with defaults that apply until they are
 * overwritten.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Distances used by fleet movement.
class DistanceSettings : public Component {
    COMPONENT(DistanceSettings, Component)

public:
    float AIMoveToWormholePreferredDistance = 300;
    float VeryBasicFleetRadiusCalculationPerUnit = 140;
    // A factor and not a distance: a radius of 100 times 2.5 gives 250.
    float MoveToOrderTargetRadiusMultiplier = 2.5f;
};
