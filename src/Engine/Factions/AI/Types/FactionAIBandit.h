/*
 * Declares where bandits depart from FactionAIBase; whatever isn't overridden here keeps the
 * base's behaviour.
 */
#pragma once

#include "Engine/Factions/AI/FactionAIBase.h"

// Runs bandits, who are always at war with anyone much more virtuous than they are.
class FactionAIBandit : public FactionAIBase {
    COMPONENT(FactionAIBandit, FactionAIBase)

public:
    // These two bound the patrol that AssignOrdersToWarFleet gives when there is nothing to defend
    // or attack.
    static constexpr int MinPatrolNodesInSector = 2;
    static constexpr int MaxPatrolNodesInSector = 5;

    FactionAIType GetAIType() const override { return FactionAIType::Bandit; }
    float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const override;
    bool WillSellIntelTo(Ref<Faction> otherFaction) const override;
    bool CanMergeFleetsWithDifferentCloakCapabilities() const override { return true; }
    bool IsAlwaysAtWarWithFaction(Faction& otherFaction) const override;
    void AssignOrdersToWarFleet(Fleet& fleet) override;

    // Null both when the owner has no such station and when it has several.
    static Ref<Unit> GetSingleFactionValidNonDefensiveStationOrNull(const Faction& owner);
};
