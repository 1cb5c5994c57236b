#pragma once

#include "Common/Enum.h"

// Where an AI faction may buy its ships.
enum class FactionSpawnMode {
    SpecificSectors = 0,
    AnySector = 1,
};
ENUM_NAMES(FactionSpawnMode, SpecificSectors, AnySector)
