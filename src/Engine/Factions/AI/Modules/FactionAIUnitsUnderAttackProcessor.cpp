/*
 * Queues each reported attack with the time of its report and hands it to the faction's AI once
 * more than two seconds have passed. Attacks join at the back and leave from the front, so the
 * front one is the oldest and the only one whose age has to be checked.
 */
#include "Engine/Factions/AI/Modules/FactionAIUnitsUnderAttackProcessor.h"

#include <limits>

#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Units/Unit.h"

namespace {
constexpr float AttackReactionSeconds = 2;
}

FactionAIUnitsUnderAttackProcessor::FactionAIUnitsUnderAttackProcessor(FactionAIBase& owner) : factionAI(owner) {}

void FactionAIUnitsUnderAttackProcessor::RegisterUnitUnderAttack(Unit& unit, Ref<Unit> attackerUnit,
                                                                 Ref<Faction> attackerFaction,
                                                                 RecentAttackType attackType) {
    unitsToProcess.push_back({unit, attackerUnit, attackerFaction, Time::Now(), attackType});
}

float FactionAIUnitsUnderAttackProcessor::GetOldestRegisteredTime() const {
    // Infinity makes IsDue false, because the clock minus infinity is minus infinity. Update
    // relies on this to stay away from front() on an empty queue.
    return unitsToProcess.empty() ? std::numeric_limits<float>::infinity() : unitsToProcess.front().RegisteredTime;
}

bool FactionAIUnitsUnderAttackProcessor::IsDue(float oldestRegisteredTime) {
    return Time::Now() - oldestRegisteredTime > AttackReactionSeconds;
}

float FactionAIUnitsUnderAttackProcessor::GetDueTime(float oldestRegisteredTime) {
    return oldestRegisteredTime + AttackReactionSeconds;
}

void FactionAIUnitsUnderAttackProcessor::Update() {
    if (!IsDue(GetOldestRegisteredTime())) return;
    // This has to be a copy, as the pop destroys the entry.
    const UnitUnderAttack attack = unitsToProcess.front();
    unitsToProcess.pop_front();

    // The victim may have been captured in the meantime.
    if (!attack.Victim || !attack.Victim->GetSector() || attack.Victim->GetFaction() != factionAI->GetFaction()) return;
    factionAI->SendDistressCalls(*attack.Victim, attack.AttackingFaction, attack.AttackerUnit);
    // The distress call needs no living attacker, but this reaction dereferences it.
    if (IsAlive(attack.AttackerUnit))
        factionAI->HandleUnitUnderAttack(*attack.Victim, attack.AttackingFaction, *attack.AttackerUnit,
                                         attack.AttackType);
}
