#pragma once

#include "Common/Enum.h"

// How the automatic turrets of a unit choose what to shoot at.
enum class AutoTurretFireMode { Disabled = 0, AnyTarget = 1, PreferredTargetOnly = 2 };
ENUM_NAMES(AutoTurretFireMode, Disabled, AnyTarget, PreferredTargetOnly)
