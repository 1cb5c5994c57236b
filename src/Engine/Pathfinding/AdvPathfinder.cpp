/*
 * Finds routes at two scales: between sectors through wormholes, and across one sector around
 * heat. Pathfind and GetRouteIntoSector both follow the faction's cached route, the first writing
 * navpoints as it goes and the second only measuring. SectorPathFind lays the heatmap's grid over
 * a sector and searches it cell by cell, cheapest first. The methods that write navpoints append
 * to the caller's list and do not clear it.
 */
#include "Engine/Pathfinding/AdvPathfinder.h"

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Intel/UniversePath.h"
#include "Engine/Heatmaps/FactionHeatmap.h"
#include "Engine/Pathfinding/GridSearch.h"
#include "Engine/Pathfinding/UniversePathNode.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Units/Unit.h"

namespace {

// The faction's route between two sectors, or none when it knows none or a gate on the way has gone since: routes are
// cached.
std::shared_ptr<const UniversePath> GetOpenRoute(Sector& startSector, Sector& endSector, Faction& faction) {
    auto route = faction.Intel ? faction.Intel->GetUniversePath(startSector, endSector) : nullptr;
    // The first node is the start sector, which is entered through no gate, so it is skipped. Each
    // later node carries the wormhole that leads into its sector from the one before.
    if (!route || !std::ranges::all_of(std::span(route->Nodes).subspan(1), [](const UniversePathNode& node) {
            return node.wormhole && node.wormhole->GetSector();
        }))
        return nullptr;
    return route;
}

}  // namespace

namespace AdvPathfinder {

PathfindResult Pathfind(Sector& startSector, Vector3 startPosition, Sector& endSector, Vector3 endPosition,
                        Faction& faction, std::vector<WorldNavpoint>& navpoints) {
    PathfindResult result = PathfindResult::Success(0, 0);
    Vector3 position = startPosition;
    if (&startSector != &endSector) {
        const auto route = GetOpenRoute(startSector, endSector, faction);
        // Returns before anything is appended, so a failure leaves navpoints as they were.
        if (!route) return PathfindResult::Failure();
        for (const auto& [sector, wormhole] : std::span(route->Nodes).subspan(1)) {
            const Vector3 entry = wormhole->GetUnit()->GetSectorPosition();
            result.TotalDistance += Distance(position, entry);
            // The next leg starts at the far side, so the jump itself adds no distance: 300 to the
            // gate and 200 from its exit make 500.
            position = wormhole->GetTargetSectorPosition();
            // Two points for each jump: the gate to fly into, in the sector being left, then the
            // place of arrival in the next.
            navpoints.push_back({wormhole->GetSector(), entry, wormhole->GetUnit(), WorldNavpointTargetType::Gate});
            navpoints.push_back(WorldNavpoint::FromSectorPosition(sector, position));
        }
        result.TotalJumps = route->Jumps;
    }
    result.TotalDistance += Distance(position, endPosition);
    navpoints.push_back(WorldNavpoint::FromSectorPosition(endSector, endPosition));
    return result;
}

// Summed leg by leg in the order that Pathfind sums them, so that the lengths come out the same.
std::optional<SectorEntry> GetRouteIntoSector(Sector& startSector, Vector3 startPosition, Sector& endSector,
                                              Faction& faction) {
    SectorEntry entry{0, startPosition};
    if (&startSector == &endSector) return entry;
    const auto route = GetOpenRoute(startSector, endSector, faction);
    if (!route) return std::nullopt;
    for (const UniversePathNode& node : std::span(route->Nodes).subspan(1)) {
        entry.Distance += Distance(entry.Position, node.wormhole->GetUnit()->GetSectorPosition());
        entry.Position = node.wormhole->GetTargetGatePosition();
    }
    // The distance ends at the last gate's exit; the leg from there to a point inside endSector is
    // not included.
    return entry;
}

void SectorPathFind(std::vector<WorldNavpoint>& navpoints, const FactionHeatmap& heatmap, Sector& sector,
                    Vector3 currentPosition, Vector3 targetPosition) {
    constexpr float CostOfFullHeat = 100;
    const auto append = [&](Vector3 position) {
        navpoints.push_back(WorldNavpoint::FromSectorPosition(sector, position));
        // Half a cell of tolerance, as these points mark cells to pass through rather than exact
        // places.
        navpoints.back().ArrivalThreshold = heatmap.GetCellSizeOverTwo().x;
    };
    const WorldPoint start = heatmap.GetSectorCoordinatesFromLocalPosition(currentPosition);
    const WorldPoint target = heatmap.GetSectorCoordinatesFromLocalPosition(targetPosition);
    if (start == target) return append(targetPosition);

    // Taken once from the whole trip, so every step is measured against the same overall heading.
    const WorldPoint desiredMove = GridSearch::GetSimplifiedMovement(targetPosition - currentPosition);
    GridSearch search(heatmap.GetCellsAcross());
    // The start has no node before it, hence the parent index of -1.
    search.QueueSectorNode(start, -1, 0, {});
    while (!search.IsExhausted()) {
        const SectorPathNode node = search.TakeCheapest();
        for (const WorldPoint move : GridSearch::Moves) {
            const WorldPoint cell = node.Cell + move;
            // Stepping next to the target ends the search, so the target cell's own heat is never
            // charged. If the queue runs dry first, nothing is appended.
            if (cell == target) {
                for (const SectorPathNode& passed : search.GetPathTo(node))
                    if (passed.Cell != start) append(heatmap.GetCellCenterLocalPosition(passed.Cell));
                return append(targetPosition);
            }
            if (!search.Contains(cell) || search.IsVisited(cell)) continue;
            // With a desired move of (1, 0), going (1, 0) costs nothing and (0, 1) costs 2. A heat
            // of 0.05 adds 5, so even mild heat outweighs a sidestep or two.
            const auto detour = static_cast<float>(GridSearch::GetCityBlockDistance(move, desiredMove));
            search.QueueSectorNode(cell, node.Index,
                                   node.TotalCost + detour + CostOfFullHeat * heatmap.GetHeat(sector, cell), move);
        }
    }
}

int GetSimpleCostOfMovement(Vector3 ourPosition, Vector3 targetPosition, Vector3 proposedPosition) {
    // Zero means that the proposed position lies in the same simplified direction as the target;
    // the more the two directions differ, the higher the cost. Distance plays no part beyond what
    // the simplified movement keeps of it.
    return GridSearch::GetCityBlockDistance(GridSearch::GetSimplifiedMovement(proposedPosition - ourPosition),
                                            GridSearch::GetSimplifiedMovement(targetPosition - ourPosition));
}

}  // namespace AdvPathfinder
