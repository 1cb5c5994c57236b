#pragma once

#include "Common/Units/UnitType.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"

class Sector;
class UnitGasCloud;

// Finds which gas cloud things are in.
namespace GasCloudHelper {

Ref<UnitGasCloud> GetGasCloudAtWorldPosition(Ref<Sector> sector, Vector3 position);
void FindGasCloudForUnitsInSector(Sector& sector);
void FindGasCloudForUnitsOfType(Sector& sector, UnitType unitType);
// Told whenever a cloud's unit, or that unit's sector, changes: the look above keeps both for each cloud it meets.
void ForgetKnownClouds();

}  // namespace GasCloudHelper
