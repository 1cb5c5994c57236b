/*
 * Gathers the faction tuning in one component: five references to more specialised settings
 * objects, then plain values for AI pace, retirement, opinion and hostility. The plain values have
 * defaults here, while the references are given none. The class holds data only, so limits that
 * belong together, such as the shortest and longest build interval, stay consistent only if they
 * are edited together.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Only the names are needed for the Ref members, which keeps the five headers out of this one.
// Code that reads through a reference includes the matching header itself.
class FactionAIPatrolSettings;
class FactionRecentDamageSettings;
class FactionRelationSettings;
class FactionShipBuildSettings;
class FactionWarDeclarationSettings;

// The tuning shared by all factions. Times are seconds.
class FactionSettings : public Component {
    COMPONENT(FactionSettings, Component)

public:
    Ref<FactionRelationSettings> factionRelationSettings;
    Ref<FactionRecentDamageSettings> factionRecentDamageSettings;
    Ref<FactionWarDeclarationSettings> factionWarDeclarationSettings;
    Ref<FactionShipBuildSettings> ShipBuildSettings;
    Ref<FactionAIPatrolSettings> AIPatrolSettings;

    // The AI's pace
    float TimeBetweenExpansionSearches = 240;
    float MinAIBuildUnitsInterval = 60;
    // Keep this at or above MinAIBuildUnitsInterval. The defaults give one to three minutes.
    float MaxAIBuildUnitsInterval = 180;
    float AIOrderCooldownTime = 30;
    float ProbabilityOfDistressCall = 0.05f;
    // Drawn after the first probability, this makes 0.05 * 0.5 = 0.025, or one time in forty for
    // both together.
    float ProbabilityOfDistressCallGoingToPlayer = 0.5f;

    // Retirement
    int FactionRetireNotificationMinHighestNetWorth = 2000000;
    float FactionRetireMaxTimeWithNoUnitsBuilt = 600;
    // At 0 the minimum age holds back no faction.
    double FactionRetireMinFactionAge = 0;

    // Opinion
    float TradeOpinionChangePerMillionCr = 0.25f;
    // Scales the trade value before opinion is worked out: 4 million taxed counts as 1 million,
    // which at 0.25 per million gives a change of 0.25.
    float TaxedTradeValueMultiplierForOpinionChange = 0.25f;
    float OpinionChangeBasedOnRecentDamage = 0.02f;
    float AssistedDamageOpinionEffect = 0.001f;
    float OpinionRolloverScale = 0.25f;
    float MinOpinionChangeOnMakePeace = 0.15f;
    // Keep this at or above MinOpinionChangeOnMakePeace.
    float MaxOpinionChangeOnMakePeace = 0.5f;

    // Hostility
    float BanditsHostileVirtueThreshold = 0.35f;
    float InCombatFriendlyFireDamageMultiplier = 0.5f;
    float MinHostilityCoolDownTime = 30;
    // 200 minutes, against half a minute for the minimum.
    float MaxHostilityCoolDownTime = 12000;
    // A power of 4 pulls fractions below 1 strongly down: 0.5 becomes 0.0625, and only values near
    // 1 stay high.
    float HostilityCoolDownTimePower = 4;
    float HostilityCoolDownTimeAggressionPower = 4;
};
