#pragma once

#include <cstdint>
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

// What a caller that asks about the same site again and again keeps of the last answer: the site it was for and the
// sector's blocker revision at which no unit stood in its way. It is filled only for a clear site with no blocker
// docked (whose place follows its host's, which the revision does not see).
struct ClearSite {
    const UnitClass* unitClass = nullptr;
    const Sector* sector = nullptr;
    Vector3 sectorPosition;
    uint64_t blockerRevision = 0;
};

// The same answer as CanBuild, without walking the sector's stations, asteroids and gates again while `clearSite`
// holds for this site and no blocker has come, moved or docked since: then only the sector's control, its planets
// and the bounds are looked at again.
bool CanBuildAgain(const UnitClass& unitClass, Sector& sector, Vector3 sectorPosition, ClearSite& clearSite);
}  // namespace BuildStationValidator
