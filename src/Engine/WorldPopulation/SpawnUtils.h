#pragma once

#include <vector>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class CargoClass;
class Faction;
class Fleet;
class Sector;
class Unit;

// Puts things into the running world: single units, rows of every class, fleets, bandit hordes, warships of a rating,
// floating containers and a spread of property. God mode uses it, and so do the supercharged-bandit seeding and the
// bandit-horde action. Positions are sector positions; +X is the world's, not a unit's.
namespace SpawnUtils {

// Throws "Local unit missing" without a unit.
Vector3 GetSpawnSectorPositionFromLocalUnit(Ref<Unit> localUnit, float distance);

// Spawning one unit. SpawnUnit ignores the sector's unit cap; TrySpawnUnit returns none when the cap refuses.
Ref<Unit> TrySpawnUnit(Unit& unitTemplate, Sector& sector, Vector3 sectorPosition, Ref<Faction> faction,
                       bool addCargoLoadout, bool isUnderConstruction, bool silent);
Ref<Unit> SpawnUnit(Unit& unitTemplate, Sector& sector, Vector3 sectorPosition, Ref<Faction> faction,
                    bool addCargoLoadout, bool isUnderConstruction, bool silent);
Ref<Unit> SpawnUnitNearLocalUnit(Unit& unitTemplate, Ref<Faction> owner, float distance);

// Rows in the player's sector; each counts the units it spawned.
int SpawnEveryShip();  // within the sector's cap
int SpawnEveryStation();

// Bandits that are hostile to everyone. The hordes return the number of ships asked for.
Ref<Faction> GetOrCreateHostileWithAllBanditFaction();
Ref<Faction> CreateHostileWithAllBanditFaction();  // none without a bandit spawn type
int SpawnBanditHordesAtSectorPosition(Sector& sector, Vector3 sectorPosition, int bigFleetCount, int smallFleetCount);
int SpawnBanditHordesAtRandomSectorPositions(Sector& sector, int bigFleetCount, int smallFleetCount);
int SpawnBanditHordesAtCurrentSectorPosition(int bigFleetCount, int smallFleetCount);

// Fleets of the small fixed sets of classes
void SpawnFleetWithLargerUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count);
void SpawnFleetWithSmallUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count);
void SpawnFleetWithLargerMiningUnits(Faction& faction, Sector& sector, Vector3 sectorPosition, int count);
void SpawnFleetWithLargerUnitsAtRandomSectorPosition(Sector& sector, Faction& faction, int count);
void SpawnFleetWithSmallUnitsAtRandomSectorPosition(Sector& sector, Faction& faction, int count);
std::vector<Ref<Unit>> SpawnLargerCombatUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count);
std::vector<Ref<Unit>> SpawnSmallCombatUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count);
std::vector<Ref<Unit>> SpawnLargeMiningUnits(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count);
// A row 100 apart along +X from the position, each of a random template; none when there are no templates.
std::vector<Ref<Unit>> SpawnUnitsFromSet(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition,
                                         const std::vector<Ref<Unit>>& templates, int count);
// Usable sandbox warships whose combat rating lies in the range; no pilots, no fleet.
std::vector<Ref<Unit>> SpawnCombatShips(Ref<Faction> faction, Sector& sector, Vector3 sectorPosition, int count,
                                        float minCombatRating, float maxCombatRating);

// A fleet for spawned units, at the first of them; the list must not be empty.
void SpawnPlayerFleetWithUnits(Faction& faction, const std::vector<Ref<Unit>>& units);
Ref<Fleet> SpawnGenericFleetWithUnits(Faction& faction, const std::vector<Ref<Unit>>& units);

// Containers
Ref<Unit> SpawnCargoContainerNearLocalUnit(CargoClass& cargoClass, int quantity, float distance);
Ref<Unit> SpawnCargoContainer(CargoClass& cargoClass, int quantity, Sector& sector, Vector3 sectorPosition,
                              Ref<Faction> faction);

// Stations and ships for a faction in the sectors around a start sector.
std::vector<Ref<Unit>> SpawnPropertyEverywhere(Ref<Faction> faction, Sector& startSector, int maxJumpDistance,
                                               float chanceOfStationInSector, float chanceOfShipInSector,
                                               int maxStationsInSector, int maxShipsInSector, float stationCountPower,
                                               float shipCountPower);

}  // namespace SpawnUtils
