#pragma once

#include "Common/Enum.h"

// Where a cloaking device stands in its cycle.
enum class CloakState { Decloaked = 0, Cloaking = 1, Cloaked = 2, Decloaking = 3 };
ENUM_NAMES(CloakState, Decloaked, Cloaking, Cloaked, Decloaking)
