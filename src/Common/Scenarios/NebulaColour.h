#pragma once

#include "Common/Enum.h"

// The hue of a sector's nebula. A sector's stored look allows a set of these, and its sky is drawn with one.
enum class NebulaColour {
    NONE = 0,
    BLUE = 1,
    PINK = 2,
    PURPLE = 4,
    GREEN = 8,
    YELLOW = 16,
    ORANGE = 32,
    RED = 64,
    CYAN = 128
};
ENUM_NAMES(NebulaColour, NONE, BLUE, PINK, PURPLE, GREEN, YELLOW, ORANGE, RED, CYAN)
ENUM_FLAGS(NebulaColour)

namespace NebulaColours {
inline constexpr NebulaColour All{255};
}
