#pragma once

#include "Common/Enum.h"

// What a fleet as a whole is doing.
enum class FleetState {
    Idle = 0,
    MoveToTarget = 1,
    Regrouping = 2,
    EnteringGate = 3,
    Docking = 4,
    CombatInterception = 5
};
ENUM_NAMES(FleetState, Idle, MoveToTarget, Regrouping, EnteringGate, Docking, CombatInterception)
