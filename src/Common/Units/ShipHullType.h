#pragma once

#include "Common/Enum.h"

// The size of a hull. The values rise with size, and hangars compare them as numbers.
enum class ShipHullType {
    None = 0,
    Scout = 1,
    Fighter = 2,
    Frigate = 4,
    Destroyer = 8,
    Cruiser = 16,
    Battleship = 32,
    Station = 64,
    Other = 128,
    Any = 65535,
};
ENUM_NAMES(ShipHullType, None, Scout, Fighter, Frigate, Destroyer, Cruiser, Battleship, Station, Other, Any)
ENUM_FLAGS(ShipHullType)
