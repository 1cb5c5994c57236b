/*
 * Looks for a dockable station that is not hostile to the fleet's faction, within a range of jumps
 * from the fleet's home. Init queues the sectors, and each Search call examines one until a
 * station turns up or the queue is empty. Distance decides only between stations of one sector;
 * between sectors, the order of the queue does.
 */
#include "Engine/Fleets/Searches/MoveToNearestFriendlyStationSearch.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

Ref<Unit> FindNearestStationInSector(Sector& sector, Ref<Unit> reference,
                                     const std::function<bool(Unit&)>& isAcceptable) {
    Ref<Unit> nearest;
    float nearestDistance = MaxFloat;
    for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station)) {
        if (!station || !isAcceptable(*station)) continue;
        const std::optional<float> distance =
            EngineKVO::Instance()->DistanceCalculator->GetDistance(reference, station);
        // A station without a distance from the reference is skipped, and of two equally near ones
        // the first stays.
        if (!distance || *distance >= nearestDistance) continue;
        nearest = station;
        nearestDistance = *distance;
    }
    return nearest;
}

void MoveToNearestFriendlyStationSearch::Init(Fleet& fleet, int maxJumpDist) {
    *this = {};
    // Init needs a fleet with a faction, which it dereferences below. The reset before this line
    // drops the station and queue of an earlier run.
    sourceGroup = fleet;
    Sector& start = *fleet.GetHomeSectorOrCurrent();
    // Chosen once, near the fleet's home position; the distances in all queued sectors are
    // measured from it.
    nearestReferenceUnit = WorldHelper::FindNearestStationOrWormhole(start, fleet.GetHomeSectorPositionOrCurrent());
    for (const SectorResult& found : SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
             start, maxJumpDist, *fleet.GetFaction(), false))
        queuedSectors.push_back(found.sector);
}

void MoveToNearestFriendlyStationSearch::Search() {
    if (!queuedSectors.empty()) {
        const Ref<Sector> sector = queuedSectors.front();
        queuedSectors.pop_front();
        // The sector has left the queue already, so the search still comes to an end if the fleet
        // or its faction is gone. IsAcceptable relies on this check.
        if (sector && sourceGroup && sourceGroup->GetFaction())
            bestUnit = FindNearestStationInSector(*sector, nearestReferenceUnit,
                                                  [this](Unit& station) { return IsAcceptable(station); });
    }
    // Set only here, so even a search with no sectors needs one Search call before it counts as
    // complete.
    isComplete = queuedSectors.empty() || bestUnit;
}

bool MoveToNearestFriendlyStationSearch::IsAcceptable(Unit& station) const {
    const Ref<Faction> ours = sourceGroup->GetFaction();
    return station.IsValidAndNotDestroyed() && ours->Intel->IsUnitDiscoveredOrOwned(station) &&
           !station.GetUnitClass()->IsTurret() && station.IsDockable() &&
           !station.IsHostileToOrAlwaysHostileToTwoWay(ours) &&
           ours->GetOpinion(station.GetFaction()) > Faction::UnfriendlyOpinion;
}
