#pragma once

#include "Common/Enum.h"

// What a button of the god mode's kill panel kills.
enum class KillTargetType { CurrentTarget = 0, CurrentTargetFactionUnits = 1, DestroyAsteroids = 2 };
ENUM_NAMES(KillTargetType, CurrentTarget, CurrentTargetFactionUnits, DestroyAsteroids)
