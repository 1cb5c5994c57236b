#include "Engine/Fleets/FleetRecentAttacksLog.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"
#include "Utils/Helper.h"

DESCRIBE(FleetRecentAttacksLog) { schema.Fields(FIELD(RecentAttackTime)); }

void FleetRecentAttacksLog::LogAttack(Ref<Unit> inflictor, Fleet& receiver) {
    const FleetRecentAttackDetail attack{inflictor ? inflictor->GetUniqueId() : -1, receiver, Time::Now()};
    if (inflictor) recentAttacksByUnit[Helper::OrderedPairId(receiver.UniqueId, attack.InflictorUnitId)] = attack;
    mostRecentAttacks[receiver.UniqueId] = attack;
}

bool FleetRecentAttacksLog::FleetRecentlyAttacked(const Fleet& receiver, float maxTime) const {
    const auto attack = mostRecentAttacks.find(receiver.UniqueId);
    return attack != mostRecentAttacks.end() && Time::Now() - attack->second.TimeOfAttack < maxTime;
}

bool FleetRecentAttacksLog::FleetRecentlyAttackedBy(const Unit& inflictor, const Fleet& receiver) const {
    const std::optional<float> time = GetRecentTimeOfAttack(inflictor, receiver);
    return time && Time::Now() - *time < RecentAttackTime;
}

std::optional<float> FleetRecentAttacksLog::GetRecentTimeOfAttack(const Unit& inflictor, const Fleet& receiver) const {
    const auto attack = recentAttacksByUnit.find(Helper::OrderedPairId(receiver.UniqueId, inflictor.GetUniqueId()));
    if (attack == recentAttacksByUnit.end()) return std::nullopt;
    return attack->second.TimeOfAttack;
}

void FleetRecentAttacksLog::Clear() {
    recentAttacksByUnit.clear();
    mostRecentAttacks.clear();
}
