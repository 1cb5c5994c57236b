#pragma once

#include <deque>
#include <optional>

#include "Platform/Scene/Ref.h"

class Faction;
class FactionAIOutlaw;
class Fleet;
class Unit;

// Looks over the units near an outlaw fleet, one per step, for the best one to rob.
class OutlawRaidTargetsSearch {
public:
    OutlawRaidTargetsSearch(FactionAIOutlaw& outlaws, Fleet& raiders);

    bool IsSearching() const { return !targetSearchQueue.empty(); }
    void ProcessSearch();
    void ConsiderUnitForAttack(Unit& detected);

    Ref<Fleet> GetFleet() const { return fleet; }
    Ref<Unit> GetBestTarget() const { return bestTarget; }
    // The fleet's appetite: its own strength, less that of the unfriendly units seen, plus the loot seen.
    float GetTotalSearchScore() const { return totalSearchScore; }

    static float AddScoreBasedOnTargetFaction(const Faction& targetFaction);
    // Weighed with the outlaws' own daring: a fleet that is being disbanded has already left its faction.
    bool IsTargetBelowCombatRatingForAttack(Fleet& ourFleet, Unit& target) const;

private:
    bool IsInPlainSight(Unit& unit) const;
    std::optional<float> ValueLoot(Unit& unit) const;
    static float ScoreRaid(const Faction& victim, float opinion, float loot);
    bool IsSupplyingHomeSector(Unit& unit) const;
    void TellPlayerOfScan(Unit& unit) const;

    Ref<FactionAIOutlaw> outlawModule;
    Ref<Fleet> fleet;
    Ref<Faction> faction;
    std::deque<Ref<Unit>> targetSearchQueue;
    float totalSearchScore = 0;
    Ref<Unit> bestTarget;
    float bestScore = 0;
};
