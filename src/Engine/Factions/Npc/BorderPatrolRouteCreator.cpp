/*
 * Chains border sectors into a patrol by moving each time to the one fewest jumps from the last,
 * then leaves the positions and the order itself to PatrolRouteCreator.
 */
#include "Engine/Factions/Npc/BorderPatrolRouteCreator.h"

#include <algorithm>

#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Npc/PatrolRouteCreator.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Utils/BestOf.h"

Ref<PatrolOrder> BorderPatrolRouteCreator::TryCreate(Faction& faction, Sector& startSector,
                                                     const PatrolRouteOptions& options) {
    std::vector<Ref<Sector>> border = faction.GetControlledSectors();
    std::erase_if(border, [&](Ref<Sector> sector) { return !sector->IsSectorAControlledBorderSector(faction, false); });
    if (border.empty()) return {};
    // The pick below weighs only the distance from the current sector, so this order can matter
    // only between ties.
    std::ranges::stable_sort(border, {}, [&](Ref<Sector> sector) { return sector->GetJumpDistanceTo(startSector); });

    std::vector<Ref<Sector>> route;
    Ref<Sector> current = startSector;
    // Each chosen sector leaves the list, so none repeats. With 2 to 5 sectors wanted and a border
    // of 3, the draw is 2 or 3.
    for (int left = PatrolRouteCreator::DrawSectorCount(options, std::ssize(border)); left > 0 && !border.empty();
         --left) {
        current = BestOf(border, [&](Ref<Sector> sector) { return -current->GetJumpDistanceTo(*sector); });
        route.push_back(current);
        std::erase(border, current);
    }

    PatrolOrder& order = PatrolRouteCreator::CreatePatrolThroughSectors(faction, route, options);
    order.MaxDuration = 600;
    return order;
}
