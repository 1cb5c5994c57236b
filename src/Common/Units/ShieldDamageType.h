#pragma once

#include "Common/Enum.h"

// How a hit meets shields: on the struck facing, past them, on all six, or on the struck one and its neighbours.
enum class ShieldDamageType {
    Normal = 0,
    Ignore = 1,
    Envelope = 2,
    Spread = 3,
};
ENUM_NAMES(ShieldDamageType, Normal, Ignore, Envelope, Spread)
