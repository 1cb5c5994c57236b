#pragma once

#include "Common/Enum.h"

// The pattern of a sector's nebula. A sector's stored look allows a set of these, and its sky is drawn with one.
enum class NebulaStyle { NONE = 0, CLOUDY = 1, STREAKY = 2, GLITTERY = 4, DARKMATTER = 8 };
ENUM_NAMES(NebulaStyle, NONE, CLOUDY, STREAKY, GLITTERY, DARKMATTER)
ENUM_FLAGS(NebulaStyle)
