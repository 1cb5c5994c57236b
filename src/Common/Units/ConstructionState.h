#pragma once

#include "Common/Enum.h"

// How far a unit is built. Only a constructed unit works.
enum class ConstructionState {
    Constructed = 0,
    Constructing = 1,
    Dismantling = 2,
};
ENUM_NAMES(ConstructionState, Constructed, Constructing, Dismantling)
