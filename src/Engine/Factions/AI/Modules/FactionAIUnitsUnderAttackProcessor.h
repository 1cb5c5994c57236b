#pragma once

#include <deque>

#include "Platform/Scene/Ref.h"

class Faction;
class FactionAIBase;
class Unit;
enum class RecentAttackType;

// Holds attacks on a faction's units back for a moment, then lets its AI react to one per frame.
class FactionAIUnitsUnderAttackProcessor {
public:
    explicit FactionAIUnitsUnderAttackProcessor(FactionAIBase& owner);

    void RegisterUnitUnderAttack(Unit& unit, Ref<Unit> attackerUnit, Ref<Faction> attackerFaction,
                                 RecentAttackType attackType);
    void Update();
    // When the oldest attack that waits was registered, infinity when none does: Update has work once it is due.
    float GetOldestRegisteredTime() const;
    static bool IsDue(float oldestRegisteredTime);
    static float GetDueTime(float oldestRegisteredTime);  // IsDue once the clock has passed it

private:
    struct UnitUnderAttack {
        Ref<Unit> Victim;
        Ref<Unit> AttackerUnit;
        Ref<Faction> AttackingFaction;
        float RegisteredTime;
        RecentAttackType AttackType;
    };

    Ref<FactionAIBase> factionAI;
    std::deque<UnitUnderAttack> unitsToProcess;
};
