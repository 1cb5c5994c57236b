#pragma once

#include <functional>

#include "Engine/Core/EngineTypes.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;
class ICommsHandler;
class NpcPilot;
class Person;
class Sector;
class Unit;
class UnitClass;
class UnitComponentHolder;
struct WorldNavpoint;

// Spawning, searching, and the checks behind the player's buttons: small services that many parts of the game share.
namespace WorldHelper {

template <class T>
struct Nearest {
    Ref<T> Found;
    float Distance = 0;
};

// A spawned unit has no faction yet.
Ref<Unit> SpawnUnit(Unit& prefab, Ref<Sector> sector, bool installDefaultComponents, bool addCargoLoadout,
                    bool isUnderConstruction);
Ref<Unit> SpawnUnitAndInstallComponents(Unit& prefab, Ref<Sector> sector, bool addCargoLoadout,
                                        bool isUnderConstruction);
Ref<Unit> SpawnUnitAndInstallComponents(Unit& prefab, Sector& sector, Vector3 sectorPosition, bool addCargoLoadout,
                                        bool isUnderConstruction);
Ref<Unit> SpawnUnitAndInstallComponentsAtSafePosition(Unit& prefab, Sector& sector, Vector3 sectorPosition,
                                                      float spacingFromObjects, bool addCargoLoadout,
                                                      bool isUnderConstruction);
Ref<Person> SpawnPerson(Person& prefab);
Ref<Person> SpawnRandomizedPerson(Person& prefab);
Ref<NpcPilot> SpawnRandomizedNpcFromPersonPrefab(Ref<Person> prefab, Ref<UnitComponentHolder> ship);
Ref<NpcPilot> SpawnNpcFromForPerson(Person& pilot, Ref<UnitComponentHolder> ship);

Nearest<Wormhole> GetNearestWormhole(Sector& sector, Vector3 sectorPosition, bool includeUnstable);
Nearest<Unit> FindNearestStableWormholeUnit(Sector& sector, Vector3 sectorPosition);
// Any station or wormhole close by, else the nearest wormhole of the sector.
Ref<Unit> FindNearestStationOrWormhole(Sector& sector, Vector3 sectorPosition);
bool AnyOverlappingStationOrWormhole(Sector& sector, Vector3 sectorPosition, float checkRadius);
Ref<Unit> GetNearestSellerOfUnitClass(EngineKVO& engine, Sector& originSector, Vector3 originSectorPosition,
                                      UnitClass& unitClass);
std::optional<float> GetTotalDistanceBetweenSceneTargets(Sector& sector1, Vector3 sectorPosition1, Sector& sector2,
                                                         Vector3 sectorPosition2);
// Visits each sector within reach once, nearest first.
void SimpleSectorSearch(Sector& startSector, int maxJumpDistance, const std::function<void(Sector&)>& visit,
                        bool includeUnstable);

// The place reached after a fraction of a route's length; none without a route.
std::optional<SectorLocation> Lerp(Sector& startSector, Vector3 startSectorPosition, Sector& endSector,
                                   Vector3 endSectorPosition, Faction& faction, float fraction);
std::optional<SectorLocation> Lerp(Vector3 startSectorPosition, Sector& startSector,
                                   const std::vector<WorldNavpoint>& waypoints, float fraction);

bool CanTransferCargoToUnit(Ref<Unit> playerUnit, Ref<Unit> targetUnit);
bool CanEnterUnit(Ref<Unit> currentUnit, Ref<Unit> unit, float distance);
bool CanEnterUnitAtDistance(float distance);
bool CanEnterUnitFromCurrentUnit(Unit& unit);
bool CanEnterUnitAtPosition(Ref<Sector> sector, Vector3 sectorPosition);
void EnterUnit(Unit& unit);
// These two answer with the nearest unit that can do the scan, or none.
Ref<Unit> FactionHasOwnedScannerWithinScanRangeRangeOf(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition);
Ref<Unit> CanPlayerScanUnit(Ref<Unit> unit);
bool AllowSetWaypointToUnit(Ref<Unit> unit);
bool AllowToggleWaypoint(Ref<Unit> unit);
bool CanPlayerViewCargo(Ref<Unit> unit);
bool CanShowUnitContext(Ref<Unit> unit);
bool CanShowUnitInfo(Ref<Unit> unit);
std::shared_ptr<ICommsHandler> ShouldShowCommsButton(Ref<Unit> unit);  // who would answer, or none
bool ShouldShowBountyBoard(Faction& faction);

}  // namespace WorldHelper
