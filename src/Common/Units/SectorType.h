#pragma once

#include "Common/Enum.h"

// What a sector was generated to hold.
enum class SectorType {
    Unspecified = 0,
    DeepSpace = 1,
    Planet = 2,
    Asteroid = 4,
    Nebula = 8,
};
ENUM_NAMES(SectorType, Unspecified, DeepSpace, Planet, Asteroid, Nebula)
ENUM_FLAGS(SectorType)
