/*
 * Keeps two records of attacks: one by pair of fleet and attacking unit, and one of the last time
 * per fleet, whoever attacked. LogAttack writes both, and the queries compare the stored time with
 * the present. The times per fleet lie in a list for ordinary ids and in a map for the rest, so
 * writing and reading must split the ids alike.
 */
#include "Engine/Fleets/FleetRecentAttacksLog.h"

#include <algorithm>
#include <limits>

#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"
#include "Utils/Helper.h"

DESCRIBE(FleetRecentAttacksLog) { schema.Fields(FIELD(RecentAttackTime)); }

void FleetRecentAttacksLog::LogAttack(Ref<Unit> inflictor, Fleet& receiver) {
    const FleetRecentAttackDetail attack{inflictor ? inflictor->GetUniqueId() : -1, receiver, Time::Now()};
    // Without an inflictor there is no pair to store, but the fleet's own time is still updated
    // below.
    if (inflictor)
        recentAttacksByUnit.InsertOrAssign(Helper::OrderedPairId(receiver.UniqueId, attack.InflictorUnitId), attack);
    const int id = receiver.UniqueId;
    if (id < 0 || id > MaxListedFleetId) {
        lastAttackTimesOfOtherIds[id] = attack.TimeOfAttack;
        return;
    }
    // Grows just far enough: id 5 with a list of 3 makes it 6 long, and ids 3 and 4 are marked as
    // never attacked.
    if (static_cast<std::size_t>(id) >= lastAttackTimesById.size()) lastAttackTimesById.resize(id + 1, NeverAttacked());
    lastAttackTimesById[id] = attack.TimeOfAttack;
}

float FleetRecentAttacksLog::NeverAttacked() { return -std::numeric_limits<float>::infinity(); }

std::optional<float> FleetRecentAttacksLog::GetLastAttackTime(int fleetId) const {
    if (fleetId >= 0 && fleetId <= MaxListedFleetId) {
        if (static_cast<std::size_t>(fleetId) >= lastAttackTimesById.size()) return std::nullopt;
        const float time = lastAttackTimesById[fleetId];
        // A gap filled by the resizing, or a cleared entry, must not pass for an attack.
        return time == NeverAttacked() ? std::nullopt : std::optional(time);
    }
    const auto attack = lastAttackTimesOfOtherIds.find(fleetId);
    return attack != lastAttackTimesOfOtherIds.end() ? std::optional(attack->second) : std::nullopt;
}

bool FleetRecentAttacksLog::FleetRecentlyAttacked(const Fleet& receiver, float maxTime) const {
    const std::optional<float> time = GetLastAttackTime(receiver.UniqueId);
    return time && Time::Now() - *time < maxTime;
}

bool FleetRecentAttacksLog::FleetRecentlyAttackedBy(const Unit& inflictor, const Fleet& receiver) const {
    const std::optional<float> time = GetRecentTimeOfAttack(inflictor, receiver);
    return time && Time::Now() - *time < RecentAttackTime;
}

std::optional<float> FleetRecentAttacksLog::GetRecentTimeOfAttack(const Unit& inflictor, const Fleet& receiver) const {
    // The receiver's id goes first, as in LogAttack.
    const FleetRecentAttackDetail* attack =
        recentAttacksByUnit.Find(Helper::OrderedPairId(receiver.UniqueId, inflictor.GetUniqueId()));
    return attack ? std::optional(attack->TimeOfAttack) : std::nullopt;
}

void FleetRecentAttacksLog::Clear() {
    recentAttacksByUnit.Clear();
    // Keeps the list's length, so known ids need no new growth.
    std::ranges::fill(lastAttackTimesById, NeverAttacked());
    lastAttackTimesOfOtherIds.clear();
}
