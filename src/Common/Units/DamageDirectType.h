#pragma once

#include "Common/Enum.h"

// Whether the victim was aimed at or only caught in the blast.
enum class DamageDirectType {
    Direct = 0,
    Indirect = 1,
};
ENUM_NAMES(DamageDirectType, Direct, Indirect)
