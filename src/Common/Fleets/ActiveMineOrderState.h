#pragma once

#include "Common/Enum.h"

// The progress of an order to mine.
enum class ActiveMineOrderState { None = 0, MoveToTarget = 1, Mining = 2 };
ENUM_NAMES(ActiveMineOrderState, None, MoveToTarget, Mining)
