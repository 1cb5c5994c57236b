#pragma once

#include <optional>

#include "Common/Factions/FactionType.h"
#include "Common/Units/StationPurpose.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Faction;
class Sector;
class Unit;
class UnitClass;

// Which station a faction should have next, in which sector, and where in it. The rules serve both the making of a
// universe and the AI in play. Most answers draw random numbers.
namespace WorldStationSeeder {
struct StationBuild {
    Ref<Sector> sector;
    Vector3 SectorPosition;
    Ref<UnitClass> unitClass;
    Ref<Faction> faction;
    float Weight = 0;
};

// Which station. A negative distance is no limit.
std::optional<StationBuild> GetNewStationBuild(Faction& faction, std::optional<int> availableCredits,
                                               std::optional<StationPurpose> stationPurposeFilter,
                                               bool considerShipRatio, int maxBuildDistanceFromHomeSector);
bool CanBuildStation(std::optional<StationPurpose> stationPurposeFilter, const UnitClass& unitClass);
bool CanFactionHaveStation(Faction& faction, const UnitClass& unitClass, std::optional<int> availableCredits,
                           bool considerShipRatio);
int GetMinCountOfStationPurpose(StationPurpose stationPurpose);
int GetFactionTypeCountOfUnitClass(const UnitClass& unitClass, FactionType factionType);
int GetFactionTypeCountOfStationPurpose(StationPurpose stationPurpose, FactionType factionType);

// Which sector
Ref<Sector> GetBestSectorForNewStation(Faction& faction, const UnitClass& stationToBuild,
                                       int maxBuildJumpDistanceFromHomeSector);
bool CanBuildStationInSector(const UnitClass& unitClass, Faction& faction, Sector& sector);
float GetNewStationSectorScore(Sector& sector, Faction& faction, const UnitClass& unitClass);

// Where in the sector
float GetMinDistanceBetweenStationsForDeployment();
std::optional<Vector3> GetNewStationSectorPosition(const UnitClass& unitClass, Sector& sector, Faction& faction);
Vector3 GetDefaultNewStationPosition(Sector& sector);
std::optional<Vector3> GetNewDefensiveStationSectorPosition(Unit& bestStationToDefend, float distanceMultiplier);

// Which stations want turrets
float GetStationPurposeDefensePriority(StationPurpose stationPurpose);
int GetPreferredDefensiveTurretsCount(const Faction& faction);
int GetDefensiveTurretCountAroundUnit(Unit& unit);
Ref<Unit> GetBestStationToDefend(const Faction& faction);
Ref<Unit> GetBestStationToDefendInSector(const Faction& faction, const Sector& sector);
}  // namespace WorldStationSeeder
