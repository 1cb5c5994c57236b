/*
 * Runs a best-first search over the links between sectors, within what the faction's intel lets it
 * enter. Nodes collect in one growing list and name their predecessor by index, while the queue
 * holds only indices with priorities. When the goal leaves the queue, TraceBack follows the
 * predecessors to build the route; a null result means none was found.
 */
#include "Engine/Factions/Intel/IntelUniversePathCalculator.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Utils/PriorityQueue.h"

namespace IntelUniversePathCalculator {
namespace {

constexpr float PriorityPerDetour = -8;

struct UniversePathCalcNode {
    UniversePathNode Step;
    int PreviousNodeIndex = -1;
    float Priority = 0;
};

std::shared_ptr<const UniversePath> TraceBack(const std::vector<UniversePathCalcNode>& nodes, int goalIndex) {
    const auto path = std::make_shared<UniversePath>();
    // The start node's predecessor of -1 ends the walk, which runs from goal to start and so needs
    // the reversal. Equal ends give one node and 0 jumps.
    for (int index = goalIndex; index >= 0; index = nodes[index].PreviousNodeIndex)
        path->Nodes.push_back(nodes[index].Step);
    std::ranges::reverse(path->Nodes);
    path->Jumps = static_cast<int>(path->Nodes.size()) - 1;
    return path;
}

}  // namespace

std::shared_ptr<const UniversePath> Calculate(const FactionIntel& intel, Sector& from, Sector& to,
                                              bool includeUnstableWormholes) {
    // Stable wormholes must join the two ends whatever the flag says; the flag only widens the
    // links the search may take.
    if (!intel.IsSectorDiscovered(from) || !intel.IsSectorDiscovered(to) ||
        !EngineKVO::Instance()->AreSectorsConnectedByStableWormholes(from, to))
        return nullptr;

    std::vector<UniversePathCalcNode> nodes{{.Step = {from, {}}}};
    std::set<Ref<Sector>> visitedSectors{from};
    PriorityQueue<int> open;
    open.Enqueue(0, 0);

    while (!open.IsEmpty()) {
        const int index = open.Dequeue().Value;
        // This refers to the sector, not to its node, so it outlasts the growth of the node list
        // below.
        const Sector& sector = *nodes[index].Step.sector;
        if (&sector == &to) return TraceBack(nodes, index);

        for (const SectorNeighbour& link : sector.GetNeighbours()) {
            if (!link.IsPassable(includeUnstableWormholes) || visitedSectors.contains(link.sector)) continue;
            // A sector that the autopilot avoids may still be the destination.
            if (!intel.CanTraverseIntoNeighbour(link, link.sector != to)) continue;

            const int detour =
                AdvPathfinder::GetSimpleCostOfMovement(sector.MapPosition, to.MapPosition, link.sector->MapPosition);
            // Detours add up along the route: a parent at -16 and a detour of 3 give -16 - 24 =
            // -40.
            const float priority = nodes[index].Priority + PriorityPerDetour * detour;
            open.Enqueue(static_cast<int>(nodes.size()), priority);
            nodes.push_back({{link.sector, link.ConnectingGate}, index, priority});
            // Marking on queueing gives each sector one node, reached by the first link that found
            // it.
            visitedSectors.insert(link.sector);
        }
    }
    return nullptr;
}

}  // namespace IntelUniversePathCalculator
