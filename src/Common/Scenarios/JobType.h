#pragma once

#include "Common/Enum.h"

// The kinds of job on a station's board.
enum class JobType { Unknown = 0, Courier = 1, DeliverShip = 2, DestroyGroup = 3, Breakdown = 4 };
ENUM_NAMES(JobType, Unknown, Courier, DeliverShip, DestroyGroup, Breakdown)
