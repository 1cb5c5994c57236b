#pragma once

#include "Common/Enum.h"

enum class NebulaStyle { NONE = 0, CLOUDY = 1, STREAKY = 2, GLITTERY = 4, DARKMATTER = 8 };
ENUM_NAMES(NebulaStyle, NONE, CLOUDY, STREAKY, GLITTERY, DARKMATTER)
ENUM_FLAGS(NebulaStyle)
