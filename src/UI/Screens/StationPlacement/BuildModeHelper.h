#pragma once

class UnitClass;

// Starts the building of a station for the player.
namespace BuildModeHelper {

void AttemptToBuildStation(UnitClass& unitClass);

}  // namespace BuildModeHelper
