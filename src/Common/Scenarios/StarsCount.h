#pragma once

#include "Common/Enum.h"

// How many stars a sector's sky shows. A sector's stored look allows a set of these, and its sky is drawn with one.
enum class StarsCount { NONE = 0, LOW = 1, MEDIUM = 2, HIGH = 4 };
ENUM_NAMES(StarsCount, NONE, LOW, MEDIUM, HIGH)
ENUM_FLAGS(StarsCount)
