#pragma once

#include <functional>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Sector;
class Unit;
enum class FactionStrategy;
enum class FactionType;
enum class StationPurpose;
enum class UnitType;

// Teleports the player's current unit. Every move ends in MoveLocalUnitToSectorPosition, which throws "Cannot move: $"
// and the reason before changing anything; a move whose picker finds nothing does nothing.
namespace MovePlayerTestUtils {

using UnitPredicate = std::function<bool(Unit&)>;

void MoveLocalUnitToSectorPosition(Sector& sector, Vector3 newSectorPosition);

// Units of a kind; the offsets are along the sector's z axis from the unit found.
void MoveToNearestStationOfPurpose(StationPurpose stationPurpose);
void MoveToRandomUnit(const UnitPredicate& predicate);
void MoveToRandomShipUnderAttack();
void MoveToRandomForeignCloakedShip();
void MoveToRandomUnitUnderAttack();
void MoveToRandomLab();
void MoveToRandomBar();
void MoveToUnitUnderConstruction();
void MoveToAbandonedShip();
void MoveToRandomStationPurpose(StationPurpose stationPurpose);
void MoveToRandomUnitOfType(UnitType unitType);
void MovePlayerToUnit(Ref<Unit> unit);
void MoveToRandomShipOfFactionType(FactionType factionType);
void MoveToRandomNonGenericBanditShip();
void MoveToRandomShipOfFactionStrategy(FactionStrategy factionStrategy);
void MoveLocalUnitToCurrentTarget();

// Other sectors; "Couldn't find another sector" when none passes.
void MoveLocalUnitToAnotherSector();
void MoveLocalUnitToFringeSector();
void MoveLocalUnitToPlanetSector();

// Pickers; none when nothing passes. The first three leave out the player's own unit.
Ref<Unit> GetRandomUnit(const UnitPredicate& predicate);
Ref<Unit> GetRandomUnitOfType(UnitType unitType);
Ref<Unit> GetRandomUnitWithStationPurpose(StationPurpose stationPurpose);
Ref<Unit> GetRandomShipFromFactionType(FactionType factionType, const UnitPredicate& predicate = {});
Ref<Unit> GetRandomShipFromFactionStrategy(FactionStrategy factionStrategy);

}  // namespace MovePlayerTestUtils

// Puts the player beyond a random unstable wormhole, in that wormhole's sector.
namespace MovePlayerToRandomUnstableWormhole {

void Move();

}  // namespace MovePlayerToRandomUnstableWormhole
