#pragma once

#include "Common/Enum.h"

// The kinds of mission. Those that come from jobs share the values of JobType.
enum class MissionType { Custom = 0, Courier = 1, DeliverShip = 2, DestroyGroup = 3, Breakdown = 4 };
ENUM_NAMES(MissionType, Custom, Courier, DeliverShip, DestroyGroup, Breakdown)
