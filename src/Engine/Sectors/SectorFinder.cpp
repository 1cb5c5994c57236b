/*
 * Walks the graph of gates breadth first from a start sector, so that each sector reached is
 * reported once, with its smallest number of jumps. One search serves all the public functions,
 * which differ in the gates they may pass and in whether a goal ends the walk early. The start
 * itself counts, at distance 0.
 */
#include "Engine/Sectors/SectorFinder.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"

namespace SectorFinder {
namespace {

// The sectors in the order they are first met. The search stops at, and ends with, the first that is a goal.
template <class CanTraverse, class IsGoal>
std::vector<SectorResult> SearchOutward(const Sector& start, int maxJumps, CanTraverse canTraverse, IsGoal isGoal) {
    std::vector<SectorResult> found{{start, 0}};
    if (isGoal(*found.front().sector)) return found;

    std::unordered_set<Ref<Sector>> met{start};
    for (size_t next = 0; next < found.size(); ++next) {
        // The list found is also the queue. Appending to it can move its elements, hence the index
        // and this copy instead of an iterator or a reference.
        const SectorResult current = found[next];
        // Distances never fall along the queue, so the rest can be dropped at once. A limit of 0
        // yields the start alone, a negative one means no limit.
        if (maxJumps >= 0 && current.Distance >= maxJumps) break;
        for (const SectorNeighbour& neighbour : current.sector->GetNeighbours()) {
            // A refused neighbour is not marked as met, so another gate may still lead to it.
            if (met.contains(neighbour.sector) || !canTraverse(neighbour)) continue;
            met.insert(neighbour.sector);
            found.push_back({neighbour.sector, current.Distance + 1});
            if (isGoal(*neighbour.sector)) return found;
        }
    }
    return found;
}

auto ThroughGates(bool includeUnstable) {
    return [=](const SectorNeighbour& neighbour) { return neighbour.IsPassable(includeUnstable); };
}

bool HasNoGoal(const Sector&) { return false; }

}  // namespace

std::vector<SectorResult> FindSectorsWithinJumpDistanceOfSimple(const Sector& startSector, int maxJumpDist,
                                                                bool includeUnstableWormholes) {
    return SearchOutward(startSector, maxJumpDist, ThroughGates(includeUnstableWormholes), HasNoGoal);
}

std::vector<SectorResult> FindNavigableDiscoveredSectorsWithinJumpDistanceOf(const Sector& startSector,
                                                                             std::optional<int> maxJumpDist,
                                                                             const Faction& faction,
                                                                             bool includeUnstableWormholes) {
    const FactionIntel& intel = *faction.Intel;
    // The search never tests its start against the intel, so that is done here.
    if (!intel.IsSectorDiscovered(startSector)) return {};
    const auto isNavigable = [&](const SectorNeighbour& neighbour) {
        return neighbour.IsPassable(includeUnstableWormholes) && intel.CanTraverseIntoNeighbour(neighbour, true);
    };
    return SearchOutward(startSector, maxJumpDist.value_or(-1), isNavigable, HasNoGoal);
}

SectorResult FindNearestSectorWithinJumpDistanceOfSimple(const Sector& startSector, int maxJumpDist,
                                                         bool includeUnstableWormholes,
                                                         const std::function<bool(Sector&)>& predicate) {
    bool matched = false;
    const std::vector<SectorResult> found =
        SearchOutward(startSector, maxJumpDist, ThroughGates(includeUnstableWormholes),
                      [&](Sector& sector) { return matched = predicate(sector); });
    // Without a match the last entry is just the last sector met, so the flag decides. Callers
    // recognise failure by the null sector and the distance of -1.
    return matched ? found.back() : SectorResult{{}, -1};
}

}  // namespace SectorFinder
