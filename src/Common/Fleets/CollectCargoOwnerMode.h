#pragma once

#include "Common/Enum.h"

// Whose floating cargo an order may pick up.
enum class CollectCargoOwnerMode { OwnedOrNoFaction = 0, OwnedOnly = 1, AnyOwnership = 2, OwnedNoFactionOrHostile = 3 };
ENUM_NAMES(CollectCargoOwnerMode, OwnedOrNoFaction, OwnedOnly, AnyOwnership, OwnedNoFactionOrHostile)
