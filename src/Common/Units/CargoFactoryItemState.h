#pragma once

#include "Common/Enum.h"

// Where a recipe is in its production cycle.
enum class CargoFactoryItemState {
    Idle = 0,
    Producing = 1,
    ProducedWaitingForFreeSpace = 2,
};
ENUM_NAMES(CargoFactoryItemState, Idle, Producing, ProducedWaitingForFreeSpace)
