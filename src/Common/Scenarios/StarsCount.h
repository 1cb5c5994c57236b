#pragma once

#include "Common/Enum.h"

enum class StarsCount { NONE = 0, LOW = 1, MEDIUM = 2, HIGH = 4 };
ENUM_NAMES(StarsCount, NONE, LOW, MEDIUM, HIGH)
ENUM_FLAGS(StarsCount)
