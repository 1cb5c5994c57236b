#include "Engine/Combat/UnitRecentAttacksLog.h"

#include "Engine/Combat/RecentAttackType.h"
#include "Engine/Units/Unit.h"

DESCRIBE(UnitRecentAttacksLog) {}

RecentAttackType UnitRecentAttacksLog::LogAttack(Ref<Unit> receiver) {
    constexpr float quietTimeThatEndsAttack = 30;
    constexpr float timeBetweenUpdates = 10;

    if (!receiver) {
        Log::Error("Null receiver");
        return RecentAttackType::NewAttack;
    }
    const bool isOngoing = IsUnderAttack(*receiver, quietTimeThatEndsAttack);
    const float now = Time::Now();
    RecentAttackDetail& detail = *attackedUnitsById.TryEmplace(receiver->GetUniqueId(), {}).first;
    detail.MostRecentAttack = now;

    if (!isOngoing) {
        detail.AttackStartTime = now;
        return RecentAttackType::NewAttack;
    }
    if (now - detail.LastBroadcastTime <= timeBetweenUpdates) return RecentAttackType::OldAttack;
    detail.LastBroadcastTime = now;
    return RecentAttackType::UpdatedAttack;
}

std::optional<float> UnitRecentAttacksLog::GetLastTimeOfAttack(const Unit& unit) const {
    const RecentAttackDetail* entry = attackedUnitsById.Find(unit.GetUniqueId());
    return entry ? std::optional(entry->MostRecentAttack) : std::nullopt;
}

bool UnitRecentAttacksLog::IsUnderAttack(const Unit& unit, float maxTime) const {
    const std::optional<float> lastAttack = GetLastTimeOfAttack(unit);
    return lastAttack && Time::Now() - *lastAttack < maxTime;
}
