#pragma once

#include "Common/Enum.h"

// The progress of an order to sell cargo.
enum class ActiveSellCargoOrderState { None = 0, MoveToDock = 1, Selling = 2 };
ENUM_NAMES(ActiveSellCargoOrderState, None, MoveToDock, Selling)
