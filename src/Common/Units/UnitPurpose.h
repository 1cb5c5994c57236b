#pragma once

#include "Common/Enum.h"

// The roles that a ship class is designed for.
enum class UnitPurpose {
    None = 0,
    Warship = 1,
    Miner = 2,
    Trader = 4,
    PassengerTransport = 8,
    Courier = 16,
    Stealth = 32,
    EquipmentDealer = 64,
    Scout = 128,
};
ENUM_NAMES(UnitPurpose, None, Warship, Miner, Trader, PassengerTransport, Courier, Stealth, EquipmentDealer, Scout)
ENUM_FLAGS(UnitPurpose)
