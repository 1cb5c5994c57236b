#pragma once

#include "Common/Enum.h"

// How bright a sector's nebula is. A sector's stored look allows a set of these, and its sky is drawn with one.
enum class NebulaBrightness { NONE = 0, VERY_DARK = 1, DARK = 2, MEDIUM = 4, BRIGHT = 8, VERY_BRIGHT = 16 };
ENUM_NAMES(NebulaBrightness, NONE, VERY_DARK, DARK, MEDIUM, BRIGHT, VERY_BRIGHT)
ENUM_FLAGS(NebulaBrightness)
