#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;
class Sector;

// A sector that a search found, and how many jumps away it is.
struct SectorResult {
    Ref<Sector> sector;
    int Distance = 0;  // jumps
};

// Breadth-first searches over the gates between sectors. Results come nearest first and include the start. A negative
// jump limit means none.
namespace SectorFinder {

std::vector<SectorResult> FindSectorsWithinJumpDistanceOfSimple(const Sector& startSector, int maxJumpDist,
                                                                bool includeUnstableWormholes);

// Only through sectors that the faction knows and is willing to enter.
std::vector<SectorResult> FindNavigableDiscoveredSectorsWithinJumpDistanceOf(const Sector& startSector,
                                                                             std::optional<int> maxJumpDist,
                                                                             const Faction& faction,
                                                                             bool includeUnstableWormholes);

// No sector and a distance of -1 when nothing within the limit passes the test.
SectorResult FindNearestSectorWithinJumpDistanceOfSimple(const Sector& startSector, int maxJumpDist,
                                                         bool includeUnstableWormholes,
                                                         const std::function<bool(Sector&)>& predicate);

}  // namespace SectorFinder
