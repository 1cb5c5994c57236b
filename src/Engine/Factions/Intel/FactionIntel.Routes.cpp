#include "Engine/Factions/Intel/FactionIntel.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/IntelUniversePathCalculator.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Utils/Helper.h"

namespace {

constexpr float RouteCacheSeconds = 240;

int64_t RouteKey(const Sector& from, const Sector& to) { return Helper::OrderedPairId(from.UniqueId, to.UniqueId); }

}  // namespace

std::shared_ptr<const UniversePath> FactionIntel::GetUniversePath(Ref<Sector> from, Ref<Sector> to) {
    if (!from || !to) return nullptr;
    const auto [entry, isNew] = cachedUniversePaths.try_emplace(RouteKey(*from, *to));
    CachedUniversePath& cached = entry->second;
    if (isNew || Time::Now() - cached.CacheTime >= RouteCacheSeconds)
        cached = {IntelUniversePathCalculator::Calculate(*this, *from, *to, false), Time::Now()};
    return cached.Path;
}

int FactionIntel::GetMinSectorJumpCount(Ref<Sector> from, Ref<Sector> to) {
    const auto path = GetUniversePath(from, to);
    return path ? path->Jumps : -1;
}

bool FactionIntel::AreSectorsConnected(Ref<Sector> from, Ref<Sector> to) {
    return GetUniversePath(from, to) != nullptr;
}

bool FactionIntel::HasPathFromToSector(Ref<Sector> from, Ref<Sector> to) const {
    if (!from || !to) return false;
    const auto found = cachedUniversePaths.find(RouteKey(*from, *to));
    return found != cachedUniversePaths.end() && found->second.Path;
}

bool FactionIntel::TrySharePathWithFaction(Ref<Sector> from, Ref<Sector> to, Faction& otherFaction) {
    const auto path = GetUniversePath(from, to);
    if (!path) return false;
    for (const UniversePathNode& node : path->Nodes) {
        otherFaction.Intel->DiscoverSector(node.sector);
        if (node.wormhole) otherFaction.Intel->EnterWormhole(*node.wormhole);
    }
    return true;
}

void FactionIntel::ClearCachedPathsBetweenSectors(Ref<Sector> from, Ref<Sector> to) {
    if (from && to) cachedUniversePaths.erase(RouteKey(*from, *to));
}

void FactionIntel::ClearCachedPathsBetweenSectorsTwoWay(Ref<Sector> sector1, Ref<Sector> sector2) {
    ClearCachedPathsBetweenSectors(sector1, sector2);
    ClearCachedPathsBetweenSectors(sector2, sector1);
}
