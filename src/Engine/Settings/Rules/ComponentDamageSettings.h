/*
 * Tuning values only: three minimum and maximum pairs, each with a power of its own, beside some
 * multipliers and an iteration limit. Nothing here checks that a minimum stays below its maximum.
 */
#pragma once

#include "Platform/Scene/Component.h"

// How hull damage spreads to installed components.
class ComponentDamageSettings : public Component {
    COMPONENT(ComponentDamageSettings, Component)

public:
    float AbsorbtionFromHullHealthPercent = 0.6f;
    float ArmourToDamageAbsorbtionMin = 0.5f;
    float ArmourToDamageAbsorbtionMax = 1;
    float ArmourAbsorbtionPower = 1;
    float MinDamageToOneComponent = 0.3f;
    float MaxDamageToOneComponent = 1.5f;
    float DamageToOneComponentPower = 1.2f;
    int MaxIterations = 4;
    float ArmourRatingMultiplier = 1.2f;
    float BaseDamageToComponentDamage = 0.2f;
    float MinComponentDamagePercent = 0.25f;
    float MaxComponentDamagePercent = 1;
    float ComponentDamagePercentPower = 1.5f;
};
