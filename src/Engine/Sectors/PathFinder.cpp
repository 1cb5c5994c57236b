/*
 * Searches the sector graph outward from the start, then walks back from the end sector to turn
 * the chain of nodes into navpoints. Distances inside sectors and the start position play no part
 * in the choice. A start and end in the same sector need no search.
 */
#include "Engine/Sectors/PathFinder.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Utils/PriorityQueue.h"

namespace {

struct SectorPathNode {
    Ref<Sector> sector;
    // An index and not a pointer, because the vector of nodes grows during the search; -1 marks
    // the start.
    int PreviousNodeIndex = -1;
    int TotalJumps = 0;
};

// The nodes explored, the last of them in the end sector; none when it cannot be reached.
std::vector<SectorPathNode> SearchSectorPath(Sector& start, Sector& end, bool includeUnstable) {
    std::vector<SectorPathNode> nodes{{start}};
    std::unordered_set<Ref<Sector>> visited;
    PriorityQueue<int, float> open;
    open.Enqueue(0, 0);

    while (!open.IsEmpty()) {
        const int index = open.Dequeue().Value;
        // Copied, since push_back below may move the nodes and leave a reference dangling.
        const SectorPathNode node = nodes[index];
        visited.insert(node.sector);
        for (const SectorNeighbour& neighbour : node.sector->GetNeighbours()) {
            if (!neighbour.IsPassable(includeUnstable) || visited.contains(neighbour.sector)) continue;
            nodes.push_back({neighbour.sector, index, node.TotalJumps + 1});
            if (neighbour.sector == end) return nodes;
            // Negated so that fewer jumps rank higher.
            open.Enqueue(static_cast<int>(nodes.size()) - 1, -static_cast<float>(node.TotalJumps + 1));
        }
    }
    return {};
}

void PrependJump(Sector& from, Sector& to, std::vector<WorldNavpoint>& navpoints) {
    // A stable gate is preferred. One of the two calls finds a gate, because the search only
    // crossed between passable neighbours.
    Ref<Wormhole> gate = from.GetConnectingGate(to, false);
    if (!gate) gate = from.GetConnectingGate(to, true);

    WorldNavpoint entry = WorldNavpoint::FromUnit(*gate->GetUnit());
    entry.TargetType = WorldNavpointTargetType::Gate;
    navpoints.insert(navpoints.begin(),
                     {entry, WorldNavpoint::FromSectorPosition(to, gate->GetSafeTargetSectorPosition(0))});
}

}  // namespace

DESCRIBE(PathFinder) {}

bool PathFinder::PathfindIgnoringIntel(Sector& startSector, Vector3 /*startSectorPosition*/, Sector& endSector,
                                       Vector3 endSectorPosition, std::vector<WorldNavpoint>& navpoints,
                                       bool includeUnstableWormholes) {
    const WorldNavpoint destination = WorldNavpoint::FromSectorPosition(endSector, endSectorPosition);
    if (&startSector == &endSector) {
        navpoints.push_back(destination);
        return true;
    }
    // Unstable wormholes can shorten a route but not make one: a stable connection must exist
    // first.
    if (!EngineKVO::Instance()->AreSectorsConnectedByStableWormholes(startSector, endSector)) return false;

    const std::vector<SectorPathNode> nodes = SearchSectorPath(startSector, endSector, includeUnstableWormholes);
    if (nodes.empty()) {
        if (!std::exchange(DisconnectedGraphErrorShow, true))
            Log::Warning(
                "Could not calculate a path from scenes \"{0}\" to \"{1}\". Scene connections are stale and need "
                "recompiling or the world graph is disconnected",
                startSector, endSector);
        return false;
    }

    navpoints.insert(navpoints.begin(), destination);
    // Runs from the last jump to the first, each going in front. For A to B to C the list is first
    // B's gate, exit in C, end position; then A's gate and the exit in B go before those.
    for (SectorPathNode node = nodes.back(); node.PreviousNodeIndex >= 0; node = nodes[node.PreviousNodeIndex])
        PrependJump(*nodes[node.PreviousNodeIndex].sector, *node.sector, navpoints);
    return true;
}
