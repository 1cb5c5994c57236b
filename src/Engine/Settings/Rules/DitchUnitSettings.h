/*
 * Holds a hull threshold, two probability values, a switch that starts off and a time kept as a
 * double.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Pilots abandoning badly damaged ships.
class DitchUnitSettings : public Component {
    COMPONENT(DitchUnitSettings, Component)

public:
    float MaxHullThreshold = 0.3f;
    float ProbabilityMultiplier = 0.3f;
    float ProbabilityOfKill = 0.5f;
    bool PlayerNpcCanDitchShip = false;
    double TimeOfPersistingDitchedShip = 20000;
};
