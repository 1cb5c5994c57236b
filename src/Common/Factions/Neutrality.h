#pragma once

#include "Common/Enum.h"

// One faction's stance towards another.
enum class Neutrality {
    Hostile = -1,
    Neutral = 0,
    Allied = 1,
};
ENUM_NAMES(Neutrality, Hostile, Neutral, Allied)
