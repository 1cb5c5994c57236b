#pragma once

#include <deque>
#include <set>

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;

// Keeps the hostiles that a faction's ships have reported, scores them now and then, and remembers the best target.
class FactionAIAttackModule {
public:
    explicit FactionAIAttackModule(Faction& owner);

    void NotifyScannedHostileTarget(const Unit& hostileUnit);
    void Update();
    void StartProcessing();
    void ProcessHostileTargets();
    bool IsProcessing() const { return !attackTargetProcessQueue.empty(); }
    // When it last started scoring, minus infinity while it is still scoring: Update has work once it is due.
    float GetDueMark() const;
    static bool IsDue(float mark);
    static float GetDueTime(float mark);  // IsDue once the clock has passed it

    bool IsUnitValidAttackTarget(Ref<Unit> unit) const;
    float ScoreHostileTargetForAttack(Unit& unit) const;
    Ref<Unit> GetBestAttackTarget() const { return bestAttackTarget; }
    void ClearBestAttackTarget();
    const std::set<int>& GetLastSearchSectorsWithHostiles() const { return sectorsWithHostileTargets; }
    const std::set<int>& GetRememberedHostiles() const { return possibleAttackTargetCache; }

private:
    void ProcessTarget(int unitId);

    Ref<Faction> faction;
    std::set<int> possibleAttackTargetCache;
    std::deque<int> attackTargetProcessQueue;
    std::set<int> sectorsWithHostileTargets;
    Ref<Unit> bestAttackTarget;
    float bestAttackTargetScore = 0;
    float lastProcessedTime = 0;
};
