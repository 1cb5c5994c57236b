#pragma once

#include "Common/Enum.h"

// How a floating container stands to the faction that looks at it.
enum class CargoOwnership { NotOwned = 0, OwnedByHostile = 1, OwnedByUs = 2, OwnedByOther = 3 };
ENUM_NAMES(CargoOwnership, NotOwned, OwnedByHostile, OwnedByUs, OwnedByOther)
