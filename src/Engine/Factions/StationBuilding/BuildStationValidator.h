#pragma once

#include <string>

#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Sector;
class Unit;
class UnitClass;

// The one set of rules for where a station may be built, for the player and the AI alike. Positions are within the
// sector. The message tells the player why not, and is empty when the check passes.
namespace BuildStationValidator {
inline constexpr float MaxDistanceFromSourcePosition = 1250;

bool CanBuild(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, std::string& errorMessage);
bool CanBuild(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition);
bool CanBuildInSector(const UnitClass& unitClass, Sector& sector, std::string& errorMessage);
bool CanBuildConsideringSourcePosition(Ref<Sector> buildSector, Vector3 buildSectorPosition, Ref<Sector> sourceSector,
                                       Vector3 sourceSectorPosition, std::string& errorMessage);
bool CheckBlockingUnits(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, Ref<Unit>& blockingUnit);
bool IsUnitBlockingDeployment(const Sector& deploymentSector, Vector3 deploymentSectorPosition, const Unit& unit,
                              float requiredDistance, bool isDeployingMinorStation);
}  // namespace BuildStationValidator
