/*
 * Answers questions about a single sector, as the local faction sees it or from the units listed
 * there, and picks random positions in it. The questions about the player go through three small
 * accessors that give null without a local faction, so each caller tests them before it reads on
 * and otherwise answers false. The position functions boil down to a distance, which is given a
 * random direction and either returned as it is or handed to the finder of free places. Nothing is
 * kept between calls: faction, intel, waypoints and settings are read afresh each time.
 */
#include "Engine/Sectors/SectorExtensions.h"

#include "Common/Factions/FactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Math/Geometry.h"
#include "Math/Random.h"

namespace SectorExtensions {
namespace {

// Passed as the age limit where the age of a sighting should not matter.
constexpr double AnyAge = std::numeric_limits<double>::max();

Ref<Faction> LocalFaction() { return EngineKVO::Instance()->GetLocalFaction(); }

Ref<FactionIntel> LocalIntel() { return LocalFaction() ? LocalFaction()->Intel : nullptr; }

// The controller belongs to the engine, not to the faction, but is withheld without a local
// faction so that the waypoint questions then come out false like the rest.
Ref<PlayerWaypointController> LocalWaypoints() {
    return LocalFaction() ? EngineKVO::Instance()->WaypointController : nullptr;
}

// Walks the faction's list of units, not the sector's, so each unit's own sector has to be
// compared. Null, invalid and destroyed entries are passed over, and an empty list gives false.
bool AnyAliveIn(const Sector& sector, const std::vector<Ref<Unit>>& units) {
    return std::ranges::any_of(
        units, [&](Ref<Unit> unit) { return unit && unit->IsValidAndNotDestroyed() && unit->GetSector() == sector; });
}

// Spares the predicate null entries only. A unit that is already destroyed still reaches it, so a
// predicate that cares must test for that itself. The type must be one exact value, as the
// sector's lists are kept by single types.
template <class Predicate>
bool AnyOfType(const Sector& sector, UnitType type, Predicate predicate) {
    return std::ranges::any_of(sector.GetUnitsByType(type), [&](Ref<Unit> unit) { return unit && predicate(*unit); });
}

// Reads the intel without a null test, so it may run only once a local faction with intel is known
// to exist. Both callers ensure that by asking for recent hostiles first.
bool IsKnownEnemyOfPlayer(const Unit& unit) {
    return unit.IsValidAndNotDestroyed() && LocalIntel()->IsUnitDiscovered(unit) &&
           unit.IsHostileToOrAlwaysHostileToTwoWay(LocalFaction());
}

template <class Predicate>
bool AnyMissionPath(Predicate predicate) {
    return LocalWaypoints() &&
           std::ranges::any_of(LocalWaypoints()->GetMissionPaths(), [&](const auto& path) { return predicate(*path); });
}

// One limit from the settings for all sectors, which is why the functions built on it leave their
// sector parameter unused or read only its multiplier.
float SectorBounds() { return GameSettings::Current().universeBoundsSettings->MaxUnitDistanceFromOriginLowerBound; }

// The direction lies in the XZ plane, so the height stays 0 and the result is relative to the
// sector's origin. Each call draws a new direction.
Vector3 AtDistance(float distance) { return Geometry::RandomXZUnitVector() * distance; }

// An explicit mask is used even if it is empty; only an absent one is replaced. The argument of
// value_or is evaluated in either case, so the game controller must exist even when a mask is
// given.
LayerMask MaskOrDefault(std::optional<LayerMask> mask) {
    return mask.value_or(GameController::Instance()->NonOVerlappingUnitsMask);
}

}  // namespace

bool IsDiscoveredByLocalFaction(const Sector& sector) {
    return LocalIntel() && LocalIntel()->IsSectorDiscovered(sector);
}

bool ContainsPlayerProperty(const Sector& sector) {
    return LocalFaction() && AnyAliveIn(sector, LocalFaction()->GetUnits());
}

bool ContainsPlayerStations(const Sector& sector) {
    return LocalFaction() && AnyAliveIn(sector, LocalFaction()->GetUnitsByType(UnitType::Station));
}

bool ContainsPlayerShips(const Sector& sector) {
    return LocalFaction() && AnyAliveIn(sector, LocalFaction()->GetUnitsByType(UnitType::Ship));
}

bool ContainsPlayerFleets(const Sector& sector) {
    // The fleet is read only after the helper has accepted it, so the order of the two tests
    // matters.
    return LocalFaction() && std::ranges::any_of(LocalFaction()->GetFleets(), [&](Ref<Fleet> fleet) {
               return FleetsHelper::ShouldShowFleet(fleet, true) && fleet->GetSector() == sector;
           });
}

bool ContainsDiscoveredStationsHostileToPlayer(const Sector& sector) {
    // The intel's own record comes first: it rules out most work without a walk over the units,
    // and it fails without a local faction, which the predicate relies on. A remembered sighting
    // alone is not enough, as a discovered, living enemy must still be listed here.
    return ContainsRecentlyDiscoveredStationsHostileToPlayer(sector, AnyAge) &&
           AnyOfType(sector, UnitType::Station, IsKnownEnemyOfPlayer);
}

bool ContainsDiscoveredShipsHostileToPlayer(const Sector& sector) {
    return ContainsRecentlyDiscoveredShipsHostileToPlayer(sector, AnyAge) &&
           AnyOfType(sector, UnitType::Ship, IsKnownEnemyOfPlayer);
}

bool ContainsRecentlyDiscoveredStationsHostileToPlayer(const Sector& sector, double maxAgeOfDiscovery) {
    return LocalIntel() && LocalIntel()->SectorHasRecentHostileStations(sector, maxAgeOfDiscovery);
}

bool ContainsRecentlyDiscoveredShipsHostileToPlayer(const Sector& sector, std::optional<double> maxAgeOfDiscovery) {
    // Ships move, so without an age from the caller a sighting counts only for the persist time in
    // the settings. The station form has no such default and its callers must name an age.
    const double maxAge = maxAgeOfDiscovery.value_or(GameSettings::Current().intelSettings->NonStaticTargetPersistTime);
    return LocalIntel() && LocalIntel()->SectorHasRecentHostileShips(sector, maxAge);
}

bool ContainsPlayerWaypointTarget(const Sector& sector) {
    return ContainsPlayerCustomWaypointTarget(sector) || ContainsPlayerMissionWaypointTarget(sector);
}

// Looks at the target of the path's waypoint alone. Sectors merely crossed on the way there are
// the business of IsOnPlayerWaypointPath.
bool ContainsPlayerWaypointTarget(const Sector& sector, const PlayerWaypointPath& path) {
    return path.HasWaypoint() && path.GetWaypoint()->GetTargetSector() == sector;
}

bool ContainsPlayerCustomWaypointTarget(const Sector& sector) {
    return LocalWaypoints() && ContainsPlayerWaypointTarget(sector, LocalWaypoints()->GetCustomPath());
}

bool ContainsPlayerMissionWaypointTarget(const Sector& sector) {
    return AnyMissionPath([&](const PlayerWaypointPath& path) { return ContainsPlayerWaypointTarget(sector, path); });
}

bool IsOnPlayerWaypointPath(const Sector& sector) {
    // One test serves the custom path and the mission paths; it resolves to the overload that
    // takes a path.
    const auto passesThrough = [&](const PlayerWaypointPath& path) { return IsOnPlayerWaypointPath(sector, path); };
    return LocalWaypoints() && (passesThrough(LocalWaypoints()->GetCustomPath()) || AnyMissionPath(passesThrough));
}

bool IsOnPlayerWaypointPath(const Sector& sector, const PlayerWaypointPath& path) {
    return path.HasValidPath() && std::ranges::any_of(path.GetWaypoints(), [&](const WorldNavpoint& navpoint) {
               return navpoint.sector == sector;
           });
}

bool IsExcludedFromPlayerNavigation(const Sector& sector) {
    return LocalFaction() && LocalFaction()->GetAutopilotExcludedSectors().contains(sector.UniqueId);
}

bool IsControlledByPlayer(const Sector& sector) {
    // The first test is needed: with no local faction and no controlling faction, two nulls would
    // compare equal and the sector would pass for the player's.
    return LocalFaction() && sector.GetControllingFaction() == LocalFaction();
}

// Asks each station itself, in both directions and whether or not anyone has discovered it.
// HasStationsHostileToFaction instead asks the station's faction about its stance towards the
// given one, and passes over stations without a faction.
bool ContainsHostileStationsIgnoringIntel(const Sector& sector, Ref<Faction> faction) {
    return AnyOfType(sector, UnitType::Station,
                     [&](const Unit& station) { return station.IsHostileToOrAlwaysHostileToTwoWay(faction); });
}

bool HasStationsHostileToFaction(const Sector& sector, Ref<Faction> faction) {
    return AnyOfType(sector, UnitType::Station, [&](const Unit& station) {
        return station.GetFaction() && station.GetFaction()->IsHostileToOrAlwaysHostileTo(faction);
    });
}

bool HasBandits(const Sector& sector) {
    const auto isBandit = [](const Unit& unit) {
        return unit.GetFaction() && unit.GetFaction()->factionType == FactionType::Bandit;
    };
    return AnyOfType(sector, UnitType::Ship, isBandit) || AnyOfType(sector, UnitType::Station, isBandit);
}

int GetUnstableWormholeCount(const Sector& sector) {
    // Relies on each unit listed as a wormhole having its wormhole component.
    return static_cast<int>(std::ranges::count_if(sector.GetUnitsByType(UnitType::Wormhole), [](Ref<Unit> gate) {
        return gate->GetWormholeComponent()->IsUnstable;
    }));
}

int GetValidShipCount(const Sector& sector) { return sector.GetCountOfUnitType(UnitType::Ship); }

std::vector<Ref<Unit>> GetMajorBanditStations(const Sector& sector) {
    // A copy, so that the erasing below leaves the sector's own list alone.
    std::vector<Ref<Unit>> stations = sector.GetUnitsByType(UnitType::Station);
    std::erase_if(stations, [](Ref<Unit> station) { return !UnitExtensions::IsMajorBanditStation(*station); });
    return stations;
}

// The first match in list order wins, by the purpose of its class; its owner is not compared with
// the controlling faction. Null when there is none.
Ref<Unit> GetSectorHQ(const Sector& sector) {
    for (const Ref<Unit>& station : sector.GetUnitsByType(UnitType::Station))
        if (station->GetUnitClass()->stationPurpose == StationPurpose::SectorControl) return station;
    return {};
}

Vector3 GetRandomSectorPositionWithinGateDistance(const Sector& sector, float gateDistanceMultiplier) {
    // The distance is drawn, not the area, so an even draw crowds positions towards the centre.
    // With a gate distance of 1000, a draw of 0.5 and the default 0.9, the position is 450 out.
    return AtDistance(sector.GetActualGateDistance() * Random::Value() * gateDistanceMultiplier);
}

Vector3 GetRandomSectorPositionWithinBounds(const Sector&, float distanceMultiplier) {
    return AtDistance(SectorBounds() * Random::Value() * distanceMultiplier);
}

Vector3 GetRandomSectorPositionOutsideGateDistance(const Sector& sector, float minGateDistanceMultiplier) {
    constexpr float Outermost = 0.95f;
    // Both ends are fractions of the sector bounds. The cap keeps the lower end from passing the
    // upper: a product of 0.6 gives a ring from 0.6 to 0.95, while 1.2 gives exactly 0.95.
    return GetRandomSectorPositionAtBoundary(
        sector, std::min(sector.GateDistanceMultiplier * minGateDistanceMultiplier, Outermost), Outermost);
}

Vector3 GetRandomSectorPositionAtBoundary(const Sector&, float minMultiplier, float maxMultiplier) {
    return AtDistance(SectorBounds() * Random::Range(minMultiplier, maxMultiplier));
}

Vector3 GetRandomFringeSectorPosition(const Sector& sector) {
    constexpr float Outermost = 0.9f;
    // A gate multiplier of 0.5 gives a ring from 0.6 to 0.9 of the bounds. The default of 1 would
    // start at 1.2, so it is capped and the distance is always 0.9.
    return GetRandomSectorPositionAtBoundary(sector, std::min(sector.GateDistanceMultiplier * 1.2f, Outermost),
                                             Outermost);
}

Vector3 GetRandomSafeDeploymentSectorPosition(Sector& sector, float minGateDistanceMultiplier,
                                              float maxGateDistanceMultiplier, float objectRadius,
                                              LayerMask layerMask) {
    const float gateDistance = sector.GetActualGateDistance();
    // Drawn once, so the finder is given a single distance and not the whole range.
    const float distance =
        Random::Range(gateDistance * minGateDistanceMultiplier, gateDistance * maxGateDistanceMultiplier);
    return GetRandomSafeDeploymentSectorPositionFromGateDistance(sector, distance, objectRadius, layerMask);
}

Vector3 GetRandomSafeDeploymentSectorPosition(Sector& sector, float gateDistanceMultiplier, float objectRadius,
                                              std::optional<LayerMask> layerMask) {
    return GetRandomSafeDeploymentSectorPositionFromGateDistance(
        sector, sector.GetActualGateDistance() * gateDistanceMultiplier, objectRadius, layerMask);
}

std::optional<Vector3> GetRandomSafeDeploymentSectorPositionOrNull(Sector& sector, float gateDistanceMultiplier,
                                                                   float objectRadius,
                                                                   std::optional<LayerMask> layerMask) {
    return GetRandomSafeDeploymentSectorPositionFromDistanceOrNull(
        sector, sector.GetActualGateDistance() * gateDistanceMultiplier, objectRadius, layerMask);
}

Vector3 GetRandomSafeDeploymentSectorPositionFromGateDistance(Sector& sector, float gateDistance, float objectRadius,
                                                              std::optional<LayerMask> layerMask) {
    // The distance fixes only the point handed to the finder. What comes back is the finder's
    // choice, so callers should not count on the exact distance.
    return PhysicsNonOverlappingPositionFinder::FindSectorPosition(sector, AtDistance(gateDistance), objectRadius,
                                                                   MaskOrDefault(layerMask));
}

std::optional<Vector3> GetRandomSafeDeploymentSectorPositionFromDistanceOrNull(Sector& sector, float gateDistance,
                                                                               float objectRadius,
                                                                               std::optional<LayerMask> layerMask) {
    // Same request as the plain form, but the result may be empty and callers must test it.
    return PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(sector, AtDistance(gateDistance), objectRadius,
                                                                         MaskOrDefault(layerMask));
}

}  // namespace SectorExtensions

namespace SectorObjectExtensions {

std::string GetSectorAndLocationText(const SectorObject& object) {
    // An object without a sector still gets its position printed, after "Unknown".
    const std::string sectorName = object.GetSector() ? object.GetSector()->Name : "Unknown";
    return sectorName + ", {" + TextFormattingHelper::FormatSectorPosition(object.GetSectorPosition()) + "}";
}

void GetSectorAndLocationTextNonAlloc(const SectorObject& object, std::string& text) {
    // Adds to what the text already holds, so a caller that reuses a string must clear it first.
    text += GetSectorAndLocationText(object);
}

}  // namespace SectorObjectExtensions
