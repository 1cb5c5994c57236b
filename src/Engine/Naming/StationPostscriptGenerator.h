#pragma once

#include <string>

#include "Platform/Scene/Component.h"

// Tells stations of one kind apart: A to Z, then BA to ZZ, then A again.
namespace StationPostscriptGenerator {

std::string GetName(int stationTypeIndex);

}  // namespace StationPostscriptGenerator
