#pragma once

#include "Common/Enum.h"

// The progress of an order to enter a wormhole.
enum class EnterWormholeState { Approach = 0, Enter = 1, Complete = 2 };
ENUM_NAMES(EnterWormholeState, Approach, Enter, Complete)
