/*
 * Holds one entry per unit id, so a new wormhole entry overwrites the unit's earlier one. Lookups
 * apply the caller's own age limit, while Trim drops what is too old or no longer exists.
 */
#include "Engine/Core/Modules/RecentWormholeEntries.h"

#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"

void RecentWormholeEntries::RegisterWormholeEntry(Unit& unit, Wormhole& wormhole) {
    unitEntryTimes[unit.GetUniqueId()] = {unit, wormhole, Time::Now()};
}

Ref<Wormhole> RecentWormholeEntries::GetRecentEnteredWormhole(const Unit& unit, float maxAge) const {
    const auto found = unitEntryTimes.find(unit.GetUniqueId());
    const bool recent = found != unitEntryTimes.end() && Time::Now() - found->second.time < maxAge;
    return recent ? found->second.wormhole : Ref<Wormhole>();
}

// Entries older than 60 seconds go, so a larger maxAge in a lookup finds nothing more once this
// has run.
void RecentWormholeEntries::Trim() {
    constexpr float MaxAgeSeconds = 60;
    std::erase_if(unitEntryTimes, [](const auto& idAndEntry) {
        const RecentWormholeEntry& entry = idAndEntry.second;
        return !entry.unit || !entry.unit->IsValidAndNotDestroyed() || !entry.wormhole ||
               Time::Now() - entry.time >= MaxAgeSeconds;
    });
}
