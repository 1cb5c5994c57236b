/*
 * Picks the point in a sector where a new station is to stand, going by its legality, its purpose
 * and its owner. GetNewStationSectorPosition makes the choice and hands over to a helper that
 * searches around the centre, beside an asteroid cluster or another station, or out at the edge.
 * The helpers start from a random spot or bearing and pass the obstacle mask to a position finder,
 * so two calls with the same arguments can give different sites. Nothing is reserved here: a site
 * is only a proposal, and an empty result means that none was found.
 */
#include "Engine/WorldPopulation/WorldStationSeeder.h"

#include <algorithm>
#include <array>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Geometry.h"
#include "Utils/BestOf.h"
#include "Utils/CollectionExtensions.h"

// Where in its sector a new station goes.
namespace WorldStationSeeder {
namespace {

constexpr float SecurityThatHidesCrime = 0.2f;  // above it, illegal stations keep to the edge
constexpr float RefineryReach = 1700;
constexpr int EdgeAttempts = 8;
constexpr float MinBearingFromWormholes = 30;
constexpr float TurretSpacing = 50;

LayerMask GetObstacleMask() { return GameController::Instance()->StaticNonOverlappingMask; }

// The share sets how far from the centre the search may go: 0.2 for sector control, 0.6 for a
// refinery without a cluster, 0.8 by default.
Vector3 FindSiteWithin(Sector& sector, float shareOfGateDistance) {
    return SectorExtensions::GetRandomSafeDeploymentSectorPosition(
        sector, 0, shareOfGateDistance, GetMinDistanceBetweenStationsForDeployment(), GetObstacleMask());
}

// The random direction lies in the XZ plane, so the wanted point keeps the unit's height. It is
// only where the finder starts, and the site returned may lie elsewhere.
Vector3 FindSiteBeside(const Unit& unit, float distance) {
    const Vector3 wanted = unit.GetSectorPosition() + Geometry::RandomXZUnitVector() * distance;
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        *unit.GetSector(), wanted, GetMinDistanceBetweenStationsForDeployment(), GetObstacleMask());
}

// Counts refineries of any owner, since a cluster is just as crowded by a rival's.
int AsteroidClusterRefineryCount(const Unit& cluster) {
    const auto nearby = FindUnitsNear(*cluster.GetSector(), cluster.GetSectorPosition(), RefineryReach,
                                      GameController::Instance()->StationsMask);
    return static_cast<int>(std::ranges::count_if(
        nearby, [](Ref<Unit> station) { return station->GetUnitClass()->stationPurpose == StationPurpose::Refinery; }));
}

Vector3 GetNewRefinerySectorPosition(Sector& sector) {
    // The count is negated because BestOf takes the highest score: clusters with 2, 0 and 1
    // refineries score -2, 0 and -1, and the second wins.
    const Ref<Unit> cluster = BestOf(sector.GetUnitsByType(UnitType::AsteroidCluster),
                                     [](Ref<Unit> candidate) { return -AsteroidClusterRefineryCount(*candidate); });
    return cluster ? FindSiteBeside(*cluster, 0.8f * cluster->Radius) : FindSiteWithin(sector, 0.6f);
}

// Different purposes always go together. Two of the same purpose do so only if it is not in the
// list, so a factory may join a factory but a shipyard may not join a shipyard.
bool CanGroupStationsTypesTogether(StationPurpose a, StationPurpose b) {
    using enum StationPurpose;
    return a != b ||
           !CollectionExtensions::Contains(std::array{TradeStation, Repair, Refinery, Shipyard, Equipment, Outpost}, a);
}

std::optional<Vector3> TryGroupStationWithOtherStationInSector(const Sector& sector, const Faction& faction,
                                                               const UnitClass& unitClass) {
    // The first station that qualifies is taken, without comparing it with the rest. Starting
    // beyond its shield ring by the full station spacing leaves room between the two.
    for (const Ref<Unit> station : faction.GetUnitsByType(UnitType::Station)) {
        if (!IsAlive(station) || station->GetSector() != sector || UnitExtensions::IsMinorStation(*station)) continue;
        const UnitClass& neighbour = *station->GetUnitClass();
        if (CanGroupStationsTypesTogether(neighbour.stationPurpose, unitClass.stationPurpose))
            return FindSiteBeside(*station,
                                  neighbour.GetShieldRingRadius() + GetMinDistanceBetweenStationsForDeployment());
    }
    return std::nullopt;
}

bool SectorPositionWithinAngleOfWormhole(const Sector& sector, Vector3 position, float maxAngle) {
    // Both positions are measured from the sector's centre, so this compares bearings and not
    // distances: a site far behind a gate still counts as close to it.
    return std::ranges::any_of(sector.GetUnitsByType(UnitType::Wormhole),
                               [&](Ref<Unit> gate) { return Angle(position, gate->GetSectorPosition()) < maxAngle; });
}

// Out beyond the gates, and away from the traffic through them.
std::optional<Vector3> GetNewStationSectorPositionAtEdgeOfSector(Sector& sector) {
    // Both limits are capped at 1.1 gate distances. A multiplier of 0.8 gives 0.96 to 1.1, while 1
    // gives 1.1 for both and so a fixed distance.
    const float nearest = std::min(1.2f * sector.GateDistanceMultiplier, 1.1f);
    const float furthest = std::min(1.2f * nearest, 1.1f);
    for (int attempt = 0; attempt < EdgeAttempts; ++attempt) {
        const float distance = EngineKVO::Instance()->GetWorld()->GateDistance * Random::Range(nearest, furthest);
        const Vector3 site = SectorExtensions::GetRandomSafeDeploymentSectorPositionFromGateDistance(
            sector, distance, GetMinDistanceBetweenStationsForDeployment(), GetObstacleMask());
        // A site too near a gate's bearing is thrown away and a new one drawn. After eight
        // failures the result is empty, which is likelier in a sector with many wormholes.
        if (!SectorPositionWithinAngleOfWormhole(sector, site, MinBearingFromWormholes)) return site;
    }
    return std::nullopt;
}

}  // namespace

float GetMinDistanceBetweenStationsForDeployment() {
    return GameSettings::Current().MinDistanceBetweenStations * 2 * 1.2f;
}

std::optional<Vector3> GetNewStationSectorPosition(const UnitClass& unitClass, Sector& sector, Faction& faction) {
    // Legality is tested before purpose, so an illegal station never reaches the rules below, not
    // even the one for refineries.
    if (!unitClass.Legal)
        return sector.SecurityLevel > SecurityThatHidesCrime ? GetNewStationSectorPositionAtEdgeOfSector(sector)
                                                             : GetDefaultNewStationPosition(sector);

    switch (unitClass.stationPurpose) {
        case StationPurpose::Refinery: return GetNewRefinerySectorPosition(sector);
        case StationPurpose::SectorControl: return FindSiteWithin(sector, 0.2f);
        case StationPurpose::Defence: {
            // The station to defend is looked up in this sector alone. Without one there is
            // nothing to build around, and the result is empty.
            const Ref<Unit> toDefend = GetBestStationToDefendInSector(faction, sector);
            return toDefend ? GetNewDefensiveStationSectorPosition(*toDefend, 1) : std::nullopt;
        }
        default:
            if (const auto grouped = TryGroupStationWithOtherStationInSector(sector, faction, unitClass))
                return grouped;
            return faction.factionType == FactionType::Bandit ? GetNewStationSectorPositionAtEdgeOfSector(sector)
                                                              : GetDefaultNewStationPosition(sector);
    }
}

Vector3 GetDefaultNewStationPosition(Sector& sector) { return FindSiteWithin(sector, 0.8f); }

std::optional<Vector3> GetNewDefensiveStationSectorPosition(Unit& bestStationToDefend, float distanceMultiplier) {
    // The floor of 50 keeps turrets off a station with a small ring or none: a ring of 30 counts
    // as 50, which a build multiplier of 1.5 turns into a distance of 75.
    const float radius = std::max(bestStationToDefend.GetUnitClass()->GetShieldRingRadius(), TurretSpacing);
    const float distance = radius * GameSettings::Current().TurretBuildDistanceRadiusMultiplier * distanceMultiplier;
    const Vector3 wanted = bestStationToDefend.GetSectorPosition() + Geometry::RandomXZUnitVector() * distance;
    // Turrets ask for less clearance than the spacing used for other stations, so that several fit
    // around one station.
    return PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(*bestStationToDefend.GetSector(), wanted,
                                                                         TurretSpacing, GetObstacleMask());
}

}  // namespace WorldStationSeeder
