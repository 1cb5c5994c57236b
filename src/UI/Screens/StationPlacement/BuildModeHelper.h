#pragma once

#include "Engine/Units/UnitClass.h"

// Starts the building of a station for the player: checks the class against the sector and the purse, and opens
// the placement screen, whose requests and builds it answers.
namespace BuildModeHelper {

void AttemptToBuildStation(UnitClass& unitClass);
bool CanAffordToBuild(const UnitClass& unitClass);
bool CanAffordToBuildMultiple(const UnitClass& unitClass);  // twice the price
// Only one sector headquarters may be built at a time.
inline bool CanBuildMultiple(const UnitClass& unitClass) {
    return unitClass.stationPurpose != StationPurpose::SectorControl;
}
void NavigateToBuildPlacementScreen(UnitClass& unitClass);
bool Screen_RequestBuild(const UnitClass& unitClass);
void Screen_OnBuilt(bool preferExit);

}  // namespace BuildModeHelper
