#pragma once

#include "Common/Enum.h"

// The progress of an order to repair at a station.
enum class ActiveRepairFleetOrderState { None = 0, MoveToRepairStation = 1, Repairing = 2 };
ENUM_NAMES(ActiveRepairFleetOrderState, None, MoveToRepairStation, Repairing)
