/*
 * Declares a target search that is spread over ticks and owned by one pilot. A caller runs
 * StartNewSearch, then ProcessSearch while IsSearching holds, and then reads the getters, which
 * draw on a single stored candidate and so describe the same target.
 */
#pragma once

#include <limits>

#include "Engine/Npcs/TargetScanner.h"

// Finds one pilot's best combat target, scoring the scanned candidates a few at a time.
class NpcPilotTargetter {
public:
    // Leaves npcPilot null, which the search methods dereference, so an owner must be given before
    // a search starts.
    NpcPilotTargetter() = default;
    explicit NpcPilotTargetter(Ref<NpcPilot> owner) : npcPilot(owner) {}

    void StartNewSearch();
    void ProcessSearch(float elapsedTime);
    bool IsSearching() const { return isSearching; }

    Ref<Unit> GetBestTarget() const { return best.Target; }
    float GetBestTargetScore() const { return best.Score; }
    float GetBestTargetDistance() const { return best.Distance; }
    bool IsBestTargetPriority() const { return best.IsPriority; }
    // Stays at the largest float if the search considered no target.
    float GetNearestHostileTargetDistance() const { return nearestHostileTargetDistance; }

    float GetHostileTargetScore(Unit& target, float distance) const;  // never negative
    static float GetDistanceScore(float distance);
    static float GetTargetCombatRating(Unit& target);

private:
    struct Candidate {
        Ref<Unit> Target;
        // The lowest float lets the first candidate in range win, even with a negative total.
        float Score = std::numeric_limits<float>::lowest();
        float Distance = 0;
        bool IsPriority = false;
    };

    void ScoreSpecificTargets(Fleet& fleet);
    void CheckHostileTarget(const AIGroupHostileTarget& candidate);
    void Consider(Unit& target, Vector3 from, float baseScore, bool isPriority);
    float GetCombatRatingScore(Unit& target) const;

    bool isSearching = false;  // first: the pilot's tick reads it beside its own fields
    Ref<NpcPilot> npcPilot;
    Candidate best;
    float nearestHostileTargetDistance = std::numeric_limits<float>::max();
    // The search's own list, so a scan that finishes midway cannot shift the entries under
    // nextTarget.
    std::vector<AIGroupHostileTarget> targetQueue;
    std::size_t nextTarget = 0;
};
