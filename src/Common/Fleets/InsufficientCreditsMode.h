#pragma once

#include "Common/Enum.h"

// What an order does when it cannot pay.
enum class InsufficientCreditsMode { Wait = 0, Abort = 1 };
ENUM_NAMES(InsufficientCreditsMode, Wait, Abort)
