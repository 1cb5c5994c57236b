/*
 * Gathers the rules and queries that span units, sectors and the player: spawning units and
 * people, finding the nearest wormhole, station, seller or scanner, walking the sector graph,
 * placing a point along a route, and deciding what the player may do with a unit. The functions
 * keep no state of their own and read the world through EngineKVO, GameController and
 * GameSettings. Most searches share KeepIfNearer, and the distance rules share DistanceFromUnit
 * and GapBetweenHulls.
 */
#include "Engine/Core/WorldHelper.h"

#include <queue>
#include <set>

#include "Common/Units/ShipType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/TargetScanUtils.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/People/Person.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorNeighbour.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Scene/SceneObject.h"

namespace {

bool IsLiveUnit(Ref<Unit> unit) { return unit && unit->IsValidAndNotDestroyed(); }

// The physics query works in world positions, hence the conversion. Results come in the order of
// the query, not by distance, and a unit is listed once for each of its colliders that is found.
std::vector<Ref<Unit>> LiveUnitsNear(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask) {
    std::vector<Ref<Unit>> units;
    for (const Ref<Collider>& collider :
         sector.GetPhysicsSpace().OverlapSphere(sector.ToWorldPosition(sectorPosition), radius, mask)) {
        if (const Ref<Unit> unit = collider->GetComponent<Unit>(); IsLiveUnit(unit)) units.push_back(unit);
    }
    return units;
}

// The first candidate is taken whatever Distance holds, so callers need not preset it. On a tie
// the earlier candidate stays.
template <class T>
void KeepIfNearer(WorldHelper::Nearest<T>& nearest, Ref<T> candidate, float distance) {
    if (!nearest.Found || distance < nearest.Distance) nearest = {candidate, distance};
}

// Goes by the units in the sector, where GetNearestWormhole goes by its links to neighbours, so
// passability plays no part here.
WorldHelper::Nearest<Unit> NearestWormholeUnit(Sector& sector, Vector3 sectorPosition, bool includeUnstable) {
    WorldHelper::Nearest<Unit> nearest;
    for (const Ref<Unit>& gate : sector.GetUnitsByType(UnitType::Wormhole)) {
        if (includeUnstable || !gate->GetWormholeComponent()->IsUnstable)
            KeepIfNearer(nearest, gate, Distance(sectorPosition, gate->GetSectorPosition()));
    }
    return nearest;
}

bool IsFinishedPlayerUnit(Ref<Unit> unit) {
    return unit && unit->IsOwnedByPlayer() && !unit->IsUnderConstructionOrDismantling();
}

// Centres 500 apart with ring radii of 80 and 60 leave a gap of 360. The result is negative when
// the rings overlap, which still passes a "less than" test. The root unit's radius is used for our
// side, since that is the outermost hull when our unit is carried by another.
float GapBetweenHulls(const Unit& ours, const Unit& target, float distance) {
    return distance - target.GetUnitClass()->GetShieldRingRadius() -
           ours.GetRootUnit()->GetUnitClass()->GetShieldRingRadius();
}

// Positions in two sectors cannot be compared, so another sector counts as a flat 100000 away,
// which puts it out of reach of any range limit below that.
float DistanceFromUnit(const Unit& unit, Ref<Sector> sector, Vector3 sectorPosition) {
    constexpr float OtherSectorDistance = 100000;
    return unit.GetSector() == sector ? Distance(unit.GetSectorPosition(), sectorPosition) : OtherSectorDistance;
}

bool IsApartFromPlayer(Ref<Unit> unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();  // gone while one world gives way to another
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    return IsLiveUnit(unit) && playerUnit && !UnitExtensions::HasSameRootUnitAs(*playerUnit, unit);
}

}  // namespace

namespace WorldHelper {

// The unit is initialised and placed in its sector before its components are touched. A prefab
// without a component holder comes back bare, whatever the flags say. The position is left to the
// caller.
Ref<Unit> SpawnUnit(Unit& prefab, Ref<Sector> sector, bool installDefaultComponents, bool addCargoLoadout,
                    bool isUnderConstruction) {
    const Ref<Unit> unit = Instantiate(prefab);
    unit->Init(false);
    unit->SetSector(sector);
    if (const Ref<UnitComponentHolder> holder = unit->GetComponents()) {
        if (installDefaultComponents) holder->InstallDefaultComponents(false);
        if (holder->RequiresShipName()) holder->AutoAssignShipName();
        if (isUnderConstruction) holder->StartConstruction();
        if (addCargoLoadout) holder->AddDefaultCargoLoadout();
    }
    return unit;
}

Ref<Unit> SpawnUnitAndInstallComponents(Unit& prefab, Ref<Sector> sector, bool addCargoLoadout,
                                        bool isUnderConstruction) {
    return SpawnUnit(prefab, sector, true, addCargoLoadout, isUnderConstruction);
}

Ref<Unit> SpawnUnitAndInstallComponents(Unit& prefab, Sector& sector, Vector3 sectorPosition, bool addCargoLoadout,
                                        bool isUnderConstruction) {
    const Ref<Unit> unit = SpawnUnit(prefab, sector, true, addCargoLoadout, isUnderConstruction);
    // The position is local to the sector, so it is set once the unit is in it, and the gas cloud
    // update follows so that it sees the final place.
    unit->GetObject().SetLocalPosition(sectorPosition);
    unit->UpdateGasCloudIfNecessary();
    return unit;
}

Ref<Unit> SpawnUnitAndInstallComponentsAtSafePosition(Unit& prefab, Sector& sector, Vector3 sectorPosition,
                                                      float spacingFromObjects, bool addCargoLoadout,
                                                      bool isUnderConstruction) {
    // A ring radius of 100 with a spacing of 50 asks for 150 of room. If the search finds none,
    // the unit is still spawned, at the wanted position.
    const float radius = prefab.GetUnitClass()->GetShieldRingRadius() + spacingFromObjects;
    const Vector3 free = PhysicsNonOverlappingPositionFinder::FindSectorPosition(
        sector, sectorPosition, radius, GameController::Instance()->NonOVerlappingUnitsMask);
    return SpawnUnitAndInstallComponents(prefab, sector, free, addCargoLoadout, isUnderConstruction);
}

Ref<Person> SpawnPerson(Person& prefab) {
    const Ref<Person> person = Instantiate(prefab);
    person->Init();
    // Ties the scene object to the person, so that killing a spawned person also removes the
    // object made for them.
    person->DestroyGameObjectOnKill = true;
    return person;
}

Ref<Person> SpawnRandomizedPerson(Person& prefab) {
    const Ref<Person> person = SpawnPerson(prefab);
    person->RandomizeNameAndPersonalityAndAssignDialog();
    return person;
}

// A null prefab gives a null pilot, and no person is created.
Ref<NpcPilot> SpawnRandomizedNpcFromPersonPrefab(Ref<Person> prefab, Ref<UnitComponentHolder> ship) {
    return prefab ? SpawnNpcFromForPerson(*SpawnRandomizedPerson(*prefab), ship) : Ref<NpcPilot>();
}

Ref<NpcPilot> SpawnNpcFromForPerson(Person& pilot, Ref<UnitComponentHolder> ship) {
    // A person who already has the pilot component keeps it, so a second call does not add
    // another. Without a ship the pilot is left unassigned.
    const Ref<NpcPilot> npc = pilot.GetObject().GetOrAddComponent<NpcPilot>();
    npc->Init();
    if (ship) ship->SetPilotPerson(pilot);
    return npc;
}

Nearest<Wormhole> GetNearestWormhole(Sector& sector, Vector3 sectorPosition, bool includeUnstable) {
    // Distance starts at the largest float, so a caller that compares it without looking at Found
    // sees "infinitely far" when no gate qualifies.
    Nearest<Wormhole> nearest{{}, MaxFloat};
    for (const SectorNeighbour& neighbour : sector.GetNeighbours()) {
        const Ref<Wormhole> gate = neighbour.ConnectingGate;
        if (gate && neighbour.IsPassable(includeUnstable) && IsLiveUnit(gate->GetUnit()))
            KeepIfNearer(nearest, gate, Distance(sectorPosition, gate->GetUnit()->GetSectorPosition()));
    }
    return nearest;
}

Nearest<Unit> FindNearestStableWormholeUnit(Sector& sector, Vector3 sectorPosition) {
    return NearestWormholeUnit(sector, sectorPosition, false);
}

// Only when nothing lies within 1500 does the search widen to the wormholes of the whole sector,
// unstable ones included. The result is null if there are none of those either.
Ref<Unit> FindNearestStationOrWormhole(Sector& sector, Vector3 sectorPosition) {
    constexpr float CloseBy = 1500;
    const auto units =
        LiveUnitsNear(sector, sectorPosition, CloseBy, GameController::Instance()->StationsAndWormholesMask);
    return units.empty() ? NearestWormholeUnit(sector, sectorPosition, true).Found : units.front();
}

bool AnyOverlappingStationOrWormhole(Sector& sector, Vector3 sectorPosition, float checkRadius) {
    return !LiveUnitsNear(sector, sectorPosition, checkRadius, GameController::Instance()->StationsAndWormholesMask)
                .empty();
}

Ref<Unit> GetNearestSellerOfUnitClass(EngineKVO& engine, Sector& originSector, Vector3 originSectorPosition,
                                      UnitClass& unitClass) {
    Nearest<Unit> nearest;
    // Each seller that passes the tests costs a route calculation that is not cached, so the cheap
    // tests come first. Sellers that cannot be reached are left out, and the result is null when
    // none remains.
    engine.EnumerateUnits([&](Unit& unit) {
        if (!unit.IsDockable() || !IsLiveUnit(unit) || !UnitExtensions::IsSellerOfUnitClass(unit, unitClass)) return;
        if (const auto distance = GetTotalDistanceBetweenSceneTargets(originSector, originSectorPosition,
                                                                      *unit.GetSector(), unit.GetSectorPosition()))
            KeepIfNearer<Unit>(nearest, unit, *distance);
    });
    return nearest.Found;
}

std::optional<float> GetTotalDistanceBetweenSceneTargets(Sector& sector1, Vector3 sectorPosition1, Sector& sector2,
                                                         Vector3 sectorPosition2) {
    // This is the uncached path, and it gives nullopt when no route joins the two places.
    return EngineKVO::Instance()->DistanceCalculator->CalculateDistance(sector1, sectorPosition1, sector2,
                                                                        sectorPosition2);
}

// A breadth-first walk: sectors are visited once each, in order of jumps from the start. A limit
// of 0 visits the start alone, and 1 adds its passable neighbours.
void SimpleSectorSearch(Sector& startSector, int maxJumpDistance, const std::function<void(Sector&)>& visit,
                        bool includeUnstable) {
    std::queue<std::pair<Ref<Sector>, int>> frontier;
    std::set<Ref<Sector>> seen = {startSector};
    for (frontier.emplace(startSector, 0); !frontier.empty(); frontier.pop()) {
        const auto [sector, jumps] = frontier.front();
        visit(*sector);
        // A sector at the limit has been visited by now but is not expanded.
        if (jumps >= maxJumpDistance) continue;
        for (const SectorNeighbour& neighbour : sector->GetNeighbours()) {
            // Sectors are marked as seen when queued, not when visited; otherwise one reachable
            // from two sides could be queued twice. Passability is tested first, so a blocked link
            // does not mark a sector that another link may still reach.
            if (neighbour.IsPassable(includeUnstable) && seen.insert(neighbour.sector).second)
                frontier.emplace(neighbour.sector, jumps + 1);
        }
    }
}

// The route is found for the given faction, so it may differ from the one that the station
// distances are measured on.
std::optional<SectorLocation> Lerp(Sector& startSector, Vector3 startSectorPosition, Sector& endSector,
                                   Vector3 endSectorPosition, Faction& faction, float fraction) {
    std::vector<WorldNavpoint> route;
    if (!AdvPathfinder::Pathfind(startSector, startSectorPosition, endSector, endSectorPosition, faction, route)
             .IsSuccess)
        return std::nullopt;
    return Lerp(startSectorPosition, startSector, route, fraction);
}

// The fraction is of the distance flown, not of the number of waypoints. With legs of 300, 0 and
// 200, a fraction of 0.8 wants 400: the loop passes the first leg and the jump, then goes halfway
// along the last leg.
std::optional<SectorLocation> Lerp(Vector3 startSectorPosition, Sector& startSector,
                                   const std::vector<WorldNavpoint>& waypoints, float fraction) {
    if (waypoints.empty()) return std::nullopt;
    const std::vector<float> legs = StationDistanceCalculator::CalculateLegDistances(startSectorPosition, waypoints);
    const float wanted =
        Clamp01(fraction) * StationDistanceCalculator::CalculateWaypointsDistance(startSectorPosition, waypoints);

    // Until a leg has been passed, the place is the start itself, so a fraction of 0 returns the
    // starting position.
    SectorLocation place{startSector, startSectorPosition};
    float travelled = 0;
    std::size_t leg = 0;
    // The loop stops at the last leg at the latest, so the index stays valid even if rounding puts
    // the wanted distance slightly past the end. The strict comparison leaves a point exactly on a
    // wormhole on the near side of the jump.
    for (; leg + 1 < legs.size() && wanted > travelled + legs[leg]; ++leg) {
        place = {waypoints[leg].sector, waypoints[leg].SectorPosition};
        travelled += legs[leg];
    }
    // A jump has no length, and dividing by it must be avoided; the place then stays at the
    // waypoint before it. The global Lerp has to be named in full, because the overloads in this
    // namespace hide it.
    if (legs[leg] > 0)
        place.SectorPosition =
            ::Lerp(place.SectorPosition, waypoints[leg].SectorPosition, (wanted - travelled) / legs[leg]);
    return place;
}

bool CanTransferCargoToUnit(Ref<Unit> playerUnit, Ref<Unit> targetUnit) {
    if (!IsLiveUnit(targetUnit) || targetUnit == playerUnit) return false;
    // Both sides must be finished units of the player with a cargo bay. This also turns away a
    // null playerUnit before it is dereferenced below.
    for (const Ref<Unit> unit : {playerUnit, targetUnit}) {
        if (!IsFinishedPlayerUnit(unit) || !unit->GetCargoBayComponent()) return false;
    }
    const GameSettings& settings = GameSettings::Current();
    const float distance = DistanceFromUnit(*playerUnit, targetUnit->GetSector(), targetUnit->GetSectorPosition());
    return settings.CanTransferCargoFromAnyDistance ||
           GapBetweenHulls(*playerUnit, *targetUnit, distance) < settings.TransferCargoDistance;
}

// The distance is from centre to centre; the hulls are taken off here. Callers must not subtract
// the radii themselves.
bool CanEnterUnit(Ref<Unit> currentUnit, Ref<Unit> unit, float distance) {
    if (!IsLiveUnit(currentUnit) || !IsLiveUnit(unit) || !IsFinishedPlayerUnit(unit) || unit->IsPlayerCurrentUnit())
        return false;
    return UnitExtensions::IsStationOrShip(*unit) && unit->GetUnitClass()->shipType == ShipType::Normal &&
           CanEnterUnitAtDistance(GapBetweenHulls(*currentUnit, *unit, distance));
}

// The world can lift the limit altogether. Otherwise the distance must be strictly below the
// setting, so a unit exactly at the limit is out of reach.
bool CanEnterUnitAtDistance(float distance) {
    return EngineKVO::Instance()->GetWorld()->CanEnterShipFromAnyDistance() ||
           distance < GameSettings::Current().EnterShipDistance;
}

bool CanEnterUnitFromCurrentUnit(Unit& unit) {
    const Ref<Unit> playerUnit = EngineKVO::Instance()->GetPlayerUnit();
    return playerUnit &&
           CanEnterUnit(playerUnit, unit, DistanceFromUnit(*playerUnit, unit.GetSector(), unit.GetSectorPosition()));
}

// There is no target unit here whose hull could be allowed for, so the plain distance from the
// player's unit is compared. This is stricter than the test for a unit at the same spot.
bool CanEnterUnitAtPosition(Ref<Sector> sector, Vector3 sectorPosition) {
    const Ref<Unit> playerUnit = EngineKVO::Instance()->GetPlayerUnit();
    return playerUnit && CanEnterUnitAtDistance(DistanceFromUnit(*playerUnit, sector, sectorPosition));
}

// Switches at once and checks nothing, so the caller asks CanEnterUnit or one of its variants
// first.
void EnterUnit(Unit& unit) {
    EngineKVO::Instance()->ChangePlayerUnit(unit);
    EngineKVO::Instance()->PlayChangeShipAudio();
}

// Returns the faction's nearest unit that is able to scan the position, or null. Units still being
// built or dismantled do not count, even when in range.
Ref<Unit> FactionHasOwnedScannerWithinScanRangeRangeOf(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition) {
    Nearest<Unit> nearest;
    for (const Ref<Unit>& unit : LiveUnitsNear(sector, sectorPosition, GameSettings::Current().ScanRange,
                                               GameController::Instance()->ShipsAndStationsMask)) {
        if (unit->GetFaction() != faction || !unit->GetComponents()->ShouldPerformScan() ||
            unit->IsUnderConstructionOrDismantling())
            continue;
        KeepIfNearer(nearest, unit, Distance(sectorPosition, unit->GetSectorPosition()));
    }
    return nearest.Found;
}

// The answer is the scanning unit, not a flag. It is empty both when the target may not be scanned
// and when no scanner of the player's faction is in range.
Ref<Unit> CanPlayerScanUnit(Ref<Unit> unit) {
    if (!TargetScanUtils::CanPlayerScan(unit)) return {};
    return FactionHasOwnedScannerWithinScanRangeRangeOf(EngineKVO::Instance()->GetLocalFaction(), *unit->GetSector(),
                                                        unit->GetSectorPosition());
}

bool AllowSetWaypointToUnit(Ref<Unit> unit) {
    // The unit types are bit flags, so a unit passes if its type shares any bit with this set.
    // Waypoints are left out and have their own rule in AllowToggleWaypoint.
    constexpr UnitType Destinations = UnitType::Ship | UnitType::Station | UnitType::Cargo | UnitType::Wormhole |
                                      UnitType::Asteroid | UnitType::NavBuoy;
    return IsApartFromPlayer(unit) && HasAny(unit->GetUnitType(), Destinations);
}

bool AllowToggleWaypoint(Ref<Unit> unit) {
    // A unit that is not apart from the player also takes this branch, and AllowSetWaypointToUnit
    // then refuses it by the same test. Past this line the unit is a live waypoint, which may be
    // toggled only if it belongs to the player's custom path.
    if (!IsApartFromPlayer(unit) || unit->GetUnitType() != UnitType::Waypoint) return AllowSetWaypointToUnit(unit);
    return UnitExtensions::IsPlayerCustomPathTarget(*unit) || UnitExtensions::IsPlayerCustomPathMarker(*unit);
}

// Looser than the rule for transfers: distance does not matter, and a unit under construction is
// accepted.
bool CanPlayerViewCargo(Ref<Unit> unit) { return unit && unit->GetCargoBayComponent() && unit->IsOwnedByPlayer(); }

bool CanShowUnitContext(Ref<Unit> unit) { return IsLiveUnit(unit) && unit->GetUnitType() != UnitType::Waypoint; }

bool CanShowUnitInfo(Ref<Unit> unit) { return IsLiveUnit(unit) && UnitExtensions::CanShowUnitInfo(*unit); }

// A null handler means that no button is shown, which covers a null unit and one without
// components.
std::shared_ptr<ICommsHandler> ShouldShowCommsButton(Ref<Unit> unit) {
    return unit && unit->GetComponents() ? CommsHelper::TryGetCommsHandlerFromUnit(*unit) : nullptr;
}

// A faction may have no board at all, and an empty board counts the same as none.
bool ShouldShowBountyBoard(Faction& faction) {
    return faction.GetBountyBoard() && faction.GetBountyBoard()->HasAnyBounty();
}

}  // namespace WorldHelper
