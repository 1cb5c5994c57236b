/*
 * Turns patrol options into an order made of positions, sector by sector. A wandering route first
 * gathers its sectors by random steps between neighbours, then goes through the same function that
 * takes a ready list of sectors. There each sector draws a node count and gets positions near
 * known friendly stations, near known gates or in open space. The faction's intel limits the
 * neighbours and landmarks used.
 */
#include "Engine/Factions/Npc/PatrolRouteCreator.h"

#include "Common/Units/UnitType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Units/Unit.h"
#include "Math/Geometry.h"
#include "Utils/CollectionExtensions.h"

namespace PatrolRouteCreator {
namespace {

constexpr float ChanceOfStationNode = 0.6f;
constexpr float StationNodeDistance = 300;
constexpr float GateNodeDistance = 350;

// The list must not be empty. The item is copied out before the erase, which invalidates the
// iterator, and its removal keeps one landmark from serving twice in a sector's draw.
template <class T>
T TakeRandom(std::vector<T>& items) {
    const auto chosen = items.begin() + Random::Range(0, static_cast<int>(items.size()));
    const T item = *chosen;
    items.erase(chosen);
    return item;
}

Vector3 FindOpenSpace(Sector& sector) {
    // With gates at a distance of 4000, the wanted point lies at most 3000 out; the finder then
    // looks for a place clear of static objects.
    const Vector3 wanted = RandomOffset(0, 0.75f * sector.GetActualGateDistance());
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        sector, wanted, 100, GameController::Instance()->StaticNonOverlappingMask);
}

}  // namespace

PatrolOrder& CreatePatrolObjective(Faction& faction, Sector& startSector, const PatrolRouteOptions& options) {
    std::vector<Ref<Sector>> sectors{startSector};
    // The start sector counts, so a draw of 1 keeps the patrol there. Nothing bars a step back, so
    // a route may run A, B, A.
    for (const int count = DrawSectorCount(options, MaxInt); std::ssize(sectors) < count;) {
        const Ref<Sector> next =
            CollectionExtensions::GetRandom(GetPatrolNeighbours(faction, *sectors.back(), options.MaxJumpDistance));
        // A sector with no usable neighbour ends the route early, with fewer sectors than drawn.
        if (!next) break;
        sectors.push_back(next);
    }
    return CreatePatrolThroughSectors(faction, sectors, options);
}

PatrolOrder& CreatePatrolThroughSectors(Faction& faction, const std::vector<Ref<Sector>>& sectors,
                                        const PatrolRouteOptions& options) {
    PatrolOrder& order = FleetCommands::NewOrder<PatrolOrder>();
    for (const Ref<Sector> sector : sectors) {
        // The upper bound of Range is exclusive, hence the 1 added: limits of 1 and 3 draw 1, 2 or
        // 3.
        const int nodeCount = Random::Range(options.MinNodesInSector, options.MaxNodesInSector + 1);
        std::vector<Vector3> positions = GetPossibleSectorPosition(*sector, faction, nodeCount, options);
        // Open space is used only once the gates have run out, so the positions arrive with a bias
        // in their order. Shuffling removes it within the sector and leaves the order of sectors
        // alone.
        CollectionExtensions::Shuffle(positions);
        for (const Vector3 position : positions) order.Nodes.emplace_back(sector, position);
    }
    return order;
}

int DrawSectorCount(const PatrolRouteOptions& options, int limit) {
    // A maximum below the minimum is raised to it: 3 and 1 give exactly 3 when the limit allows.
    // The limit caps the upper end, so 2 to 5 under a limit of 3 draws 2 or 3.
    return Random::Range(std::max(1, options.MinSectors),
                         std::min(limit, std::max(options.MinSectors, options.MaxSectors)) + 1);
}

std::vector<Vector3> GetPossibleSectorPosition(Sector& sector, Faction& faction, int count,
                                               const PatrolRouteOptions& options) {
    std::vector<Ref<Unit>> stations;
    if (options.ConsiderStationsAsNodes)
        stations = GetKnownFriendlyStationsInSector(sector, faction, options.StationNodeChecker);
    std::vector<Ref<Unit>> gates = sector.GetUnitsByType(UnitType::Wormhole);
    std::erase_if(gates, [&](Ref<Unit> gate) { return !faction.Intel->IsUnitDiscoveredOrOwned(gate); });

    std::vector<Vector3> positions;
    // Each pass adds exactly one position, so the loop ends after count passes however few
    // landmarks there are.
    while (std::ssize(positions) < count) {
        // When the chance fails, a gate is taken, or open space if no gate is left, even while
        // stations remain.
        if (!stations.empty() && Random::Chance(ChanceOfStationNode)) {
            const Ref<Unit> station = TakeRandom(stations);
            positions.push_back(station->GetSectorPosition() + Geometry::RandomXZUnitVector() * StationNodeDistance);
        } else if (!gates.empty()) {
            const Ref<Unit> gate = TakeRandom(gates);
            positions.push_back(gate->GetSectorPosition() + gate->GetObject().GetForward() * GateNodeDistance);
        } else {
            positions.push_back(FindOpenSpace(sector));
        }
    }
    return positions;
}

std::vector<Ref<Sector>> GetPatrolNeighbours(Faction& faction, Sector& sector, int maxJumpDistance) {
    std::vector<Ref<Sector>> neighbours;
    if (maxJumpDistance == 0) return neighbours;  // the limit is per step, and each step is one jump
    // The true refuses sectors that the autopilot avoids, with no exception for a destination as
    // in the route search.
    for (const SectorNeighbour& link : sector.GetNeighbours())
        if (link.IsStableConnection() && faction.Intel->CanTraverseIntoNeighbour(link, true))
            neighbours.push_back(link.sector);
    return neighbours;
}

std::vector<Ref<Unit>> GetKnownFriendlyStationsInSector(Sector& sector, Faction& faction,
                                                        const std::function<bool(const Unit&)>& stationNodeChecker) {
    std::vector<Ref<Unit>> stations;
    for (const Ref<Unit> station : sector.GetUnitsByType(UnitType::Station)) {
        if (!station || !station->IsDockable() || !faction.Intel->IsUnitDiscoveredOrOwned(station)) continue;
        // Hostility in either direction rules a station out, and so does an opinion below 0;
        // exactly 0 still passes.
        if (station->IsHostileToOrAlwaysHostileToTwoWay(faction) || faction.GetOpinion(station->GetFaction()) < 0)
            continue;
        if (!stationNodeChecker || stationNodeChecker(*station)) stations.push_back(station);
    }
    return stations;
}

}  // namespace PatrolRouteCreator
