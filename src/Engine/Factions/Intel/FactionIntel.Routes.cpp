/*
 * Answers questions about the way between two sectors from a cache keyed by the ordered pair of
 * their ids, so that there and back are separate entries. The getters go through
 * GetCachedUniversePath, which calculates and stores an answer when none is held or the held one
 * is too old, while HasPathFromToSector reads only what is already stored. A failed search is kept
 * too, as an entry with a null path, so code that opens a new link has to erase the entries it
 * affects.
 */
#include "Engine/Factions/Intel/FactionIntel.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/IntelUniversePathCalculator.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/Wormhole.h"
#include "Utils/Helper.h"

namespace {

constexpr float RouteCacheSeconds = 240;

uint64_t RouteKey(const Sector& from, const Sector& to) { return Helper::OrderedPairId(from.UniqueId, to.UniqueId); }

}  // namespace

// Asked for by every search that weighs a journey; an answer is served until it is RouteCacheSeconds old.
const CachedUniversePath* FactionIntel::GetCachedUniversePath(Ref<Sector> from, Ref<Sector> to) {
    if (!from || !to) return nullptr;
    const uint64_t key = RouteKey(*from, *to);
    const CachedUniversePath* cached = cachedUniversePaths.Find(key);
    // An answer stored at 100 is served until just before 340 and calculated afresh from 340 on.
    if (!cached || Time::Now() - cached->CacheTime >= RouteCacheSeconds)
        cached = &cachedUniversePaths.Store(key, IntelUniversePathCalculator::Calculate(*this, *from, *to, false),
                                            Time::Now());
    return cached;
}

// The shared pointer keeps the path alive for the caller after its entry is replaced or erased.
std::shared_ptr<const UniversePath> FactionIntel::GetUniversePath(Ref<Sector> from, Ref<Sector> to) {
    const CachedUniversePath* cached = GetCachedUniversePath(from, to);
    return cached ? cached->Path : nullptr;
}

int FactionIntel::GetMinSectorJumpCount(Ref<Sector> from, Ref<Sector> to) {
    const CachedUniversePath* cached = GetCachedUniversePath(from, to);
    return cached ? cached->Jumps : -1;
}

bool FactionIntel::AreSectorsConnected(Ref<Sector> from, Ref<Sector> to) {
    const CachedUniversePath* cached = GetCachedUniversePath(from, to);
    return cached && cached->Path;
}

bool FactionIntel::HasPathFromToSector(Ref<Sector> from, Ref<Sector> to) const {
    if (!from || !to) return false;
    // Entries of any age count here, and false may only mean that nobody has asked for this route
    // yet.
    const CachedUniversePath* cached = cachedUniversePaths.Find(RouteKey(*from, *to));
    return cached && cached->Path;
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
    if (from && to) cachedUniversePaths.Erase(RouteKey(*from, *to));
}

void FactionIntel::ClearCachedPathsBetweenSectorsTwoWay(Ref<Sector> sector1, Ref<Sector> sector2) {
    ClearCachedPathsBetweenSectors(sector1, sector2);
    ClearCachedPathsBetweenSectors(sector2, sector1);
}
