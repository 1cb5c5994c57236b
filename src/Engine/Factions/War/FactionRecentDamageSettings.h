#pragma once

#include "Common/Units/DamageDirectType.h"
#include "Platform/Scene/Component.h"

// How harm is weighed, how much of it starts a war and how fast it is forgotten.
class FactionRecentDamageSettings : public Component {
    COMPONENT(FactionRecentDamageSettings, Component)

public:
    // The war threshold: a base, raised by opinion and lowered by aggression
    float RecentAttacksThreshold = 10;
    float RecentAttacksOpinionAddition = 10;
    float RecentAttacksAgressionFactor = 12;

    float RecentAttacksDamageScale = 0.04f;
    float RecentAttacksExistingDamageFactor = 0.01f;  // each point already held makes new damage this much heavier
    float MinDamagePerAttack = 10;                    // added by each check that sees new damage
    float RecentAttacksMaxValue = 800;
    float RecentAttacksDissipationChkRate = 4;  // seconds between checks
    float RecentAttacksTimeBeforeDissipation = 120;
    float RecentAttacksDissipationRatePerSecond = 0.05f;

    float MinDamageReceivedPerDestroyedUnit = 16;
    float MaxDamageReceivedPerDestroyedUnit = 1000;
    float DestroyedUnitReferenceCreditsValue = 1'000'000;  // the sale cost at which a loss counts fully
    float DamageReceivedPerKilledPerson = 100;
    float IndirectDamageMultiplier = 0.25f;
    float NpcFactionIndirectDamageMultiplier = 0.01f;

    float StolenCargoBaseDamage = 40;
    float StolenCargoDamageConversion = 0.085f;  // per credit
    DamageDirectType StolenCargoDamageType = DamageDirectType::Direct;

    bool ShipScanDamageEnabled = true;
    float ScannedShipMaxDamage = 50;
    float ScannedShipDamageMinAggression = 0.1f;
    float ScannedShipDamageMaxOpinion = 0.6f;
};
