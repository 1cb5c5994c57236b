#pragma once

#include "Common/Enum.h"

// Where a completed order goes: to the front of the queue, away, or behind the orders that wait.
enum class FleetOrderCompletionMode { Repeat = 0, Destroy = 1, Requeue = 2 };
ENUM_NAMES(FleetOrderCompletionMode, Repeat, Destroy, Requeue)
