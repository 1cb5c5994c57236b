#pragma once

#include "Common/Enum.h"

// A line of work. A fleet follows one; a ship class or a faction may be fit for several.
enum class FactionStrategy {
    Unspecified = 0,
    War = 1,
    Scout = 2,
    Trade = 4,
    Scavenge = 8,
    Mine = 16,
    BountyHunt = 32,
    DealEquipment = 64,
    PassengerTransport = 128,
    Explore = 256,
    Escort = 512,
    Any = 65535,
};
ENUM_NAMES(FactionStrategy, Unspecified, War, Scout, Trade, Scavenge, Mine, BountyHunt, DealEquipment,
           PassengerTransport, Explore, Escort, Any)
ENUM_FLAGS(FactionStrategy)
