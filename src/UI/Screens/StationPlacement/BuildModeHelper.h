#pragma once

#include "Engine/Units/UnitClass.h"

// Starts the building of a station for the player.
namespace BuildModeHelper {

void AttemptToBuildStation(UnitClass& unitClass);
// Only one sector headquarters may be built at a time.
inline bool CanBuildMultiple(const UnitClass& unitClass) { return unitClass.stationPurpose != StationPurpose::SectorControl; }

}  // namespace BuildModeHelper
