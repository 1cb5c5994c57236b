/*
 * Keeps the time of the latest attack for each pair of attacker and target, and answers from it
 * whether an attack is recent. A later attack overwrites the earlier time, so no history builds up
 * per pair.
 */
#include "Engine/Core/Modules/UnitRecentAttacksLogsByInflictor.h"

#include "Engine/Units/Unit.h"
#include "Utils/Helper.h"

namespace {

// The order of the ids matters: A hitting B and B hitting A are separate entries, so both sides
// must build the key here.
std::uint64_t AttackKey(const Unit& inflictor, const Unit& receiver) {
    return Helper::OrderedPairId(receiver.GetUniqueId(), inflictor.GetUniqueId());
}

}  // namespace

void UnitRecentAttacksLogsByInflictor::LogAttack(const Unit& inflictor, const Unit& receiver) {
    recentAttacks.InsertOrAssign(AttackKey(inflictor, receiver), Time::Now());
}

std::optional<float> UnitRecentAttacksLogsByInflictor::GetLastTimeOfAttack(const Unit& inflictor,
                                                                           const Unit& receiver) const {
    const float* found = recentAttacks.Find(AttackKey(inflictor, receiver));
    return found ? std::optional(*found) : std::nullopt;
}

bool UnitRecentAttacksLogsByInflictor::IsUnitAttackingUnit(const Unit& inflictor, const Unit& receiver,
                                                           float maxTime) const {
    const std::optional<float> time = GetLastTimeOfAttack(inflictor, receiver);
    return time && Time::Now() - *time < maxTime;
}
