#pragma once

#include "Common/Enum.h"

// The progress of an order to buy ammunition.
enum class ActiveRearmFleetOrderState { None = 0, MoveToStation = 1, Rearming = 2 };
ENUM_NAMES(ActiveRearmFleetOrderState, None, MoveToStation, Rearming)
