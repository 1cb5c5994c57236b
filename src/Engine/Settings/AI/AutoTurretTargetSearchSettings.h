/*
 * Holds three tunable numbers for scoring turret targets, each with a default that applies until
 * it is overwritten.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Target scores of automatic turrets.
class AutoTurretTargetSearchSettings : public Component {
    COMPONENT(AutoTurretTargetSearchSettings, Component)

public:
    float PreferredTurretTargetScore = 10;
    // A distance, whereas the members on either side are scores.
    float ReferenceMaxDistance = 1000;
    float DistanceScore = 10;
};
