/*
 * Tracks which missiles are aimed at which unit. Missile::UpdateTarget adds and removes the locks
 * as its target changes. RemoveMissileLock drops an entry along with its last missile, so having
 * an entry means being locked on, and the events mark the first and last lock.
 */
#include "Engine/Projectiles/MissileLockController.h"

#include <algorithm>

#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Units/Unit.h"

void MissileLockController::AddMissileLock(Missile& missile, Unit& target) {
    // The event fires before the missile joins the list, so a listener finds the unit locked but
    // its list still empty.
    if (missileLocks.try_emplace(target.GetUniqueId()).second) EntityGotMissileLock(*this, target);
    std::vector<Ref<Missile>>& locks = missileLocks[target.GetUniqueId()];
    locks.push_back(missile);
    if (const Ref<NpcPilot> pilot = target.GetNpcPilot())
        pilot->NotifyMissileLock(missile, static_cast<int>(locks.size()));
}

void MissileLockController::RemoveMissileLock(Missile& missile, Unit& unit) {
    const auto entry = missileLocks.find(unit.GetUniqueId());
    if (entry == missileLocks.end()) return;

    std::vector<Ref<Missile>>& locks = entry->second;
    if (const auto lock = std::ranges::find(locks, Ref(missile)); lock != locks.end()) locks.erase(lock);
    if (!locks.empty()) return;
    // The entry goes first, so listeners that ask HasMissileLock get false.
    missileLocks.erase(entry);
    EntityLostMissleLock(*this, unit);
}

void MissileLockController::RemoveMissileLocks(const Unit& unit) { missileLocks.erase(unit.GetUniqueId()); }

bool MissileLockController::HasMissileLock(const Unit& unit) const { return missileLocks.contains(unit.GetUniqueId()); }

const std::vector<Ref<Missile>>& MissileLockController::GetMissileLocks(const Unit& unit) const {
    // One shared empty list lets the method return a reference for units without locks.
    static const std::vector<Ref<Missile>> none;
    const auto entry = missileLocks.find(unit.GetUniqueId());
    return entry == missileLocks.end() ? none : entry->second;
}

MissileLockController::NearestLock MissileLockController::GetNearestMissileLock(const Unit& unit) const {
    return FindNearest(unit, true);
}

MissileLockController::NearestLock MissileLockController::GetNearestNonDisruptedMissileLock(const Unit& unit) const {
    return FindNearest(unit, false);
}

MissileLockController::NearestLock MissileLockController::FindNearest(const Unit& unit, bool includeDisrupted) const {
    NearestLock nearest;
    for (const Ref<Missile>& missile : GetMissileLocks(unit)) {
        if (!missile || (!includeDisrupted && missile->IsDisrupted())) continue;
        const float distance = Distance(unit.GetObject().GetPosition(), missile->GetObject().GetPosition());
        // The distance starts at the largest float, so the first usable missile is taken; on a tie
        // the earlier one stays.
        if (distance < nearest.Distance) nearest = {missile, distance};
    }
    return nearest;
}
