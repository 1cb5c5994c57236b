#pragma once

#include "Common/Enum.h"

// Whether a ship hull is flown or only serves as a container.
enum class ShipType {
    Normal = 0,
    Container = 1,
};
ENUM_NAMES(ShipType, Normal, Container)
