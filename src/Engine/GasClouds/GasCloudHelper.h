#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Finds the gas clouds that units are in.
namespace GasCloudHelper {

void FindGasCloudForUnitsInSector(Sector& sector);

}  // namespace GasCloudHelper
