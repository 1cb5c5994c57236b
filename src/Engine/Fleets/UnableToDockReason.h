#pragma once

#include "Common/Enum.h"

// Why a pilot was turned away at a dock.
enum class UnableToDockReason { Refused = 1, DockingBaysFull = 2, Other = 3 };
ENUM_NAMES(UnableToDockReason, Refused, DockingBaysFull, Other)
