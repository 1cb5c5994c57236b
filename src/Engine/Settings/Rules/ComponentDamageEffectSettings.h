/*
 * Six independent fractions, from 0.2 for wasted engine energy to 0.8 for the power generator; the
 * class stores them and neither applies nor clamps them.
 */
#pragma once

#include "Platform/Scene/Component.h"

// How much a damaged component loses of its function.
class ComponentDamageEffectSettings : public Component {
    COMPONENT(ComponentDamageEffectSettings, Component)

public:
    float DamagedPowerGeneratorMaxAffect = 0.8f;
    float DamagedTurretChargeRateEffect = 0.5f;
    float DamagedCapacitorChargeMaxAffect = 0.5f;
    float DamagedShieldRechargeAffect = 0.5f;
    float DamagedEngineWastedEnergyEffect = 0.2f;
    float DamagedEngineMaxPowerDrawEffect = 0.25f;
};
