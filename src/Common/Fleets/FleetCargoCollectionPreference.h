#pragma once

#include "Common/Enum.h"

// The kinds of loose cargo that a fleet's pilots collect in passing.
enum class FleetCargoCollectionPreference {
    Nothing = 0,
    CompatibleEquipment = 1,
    IncompatibleEquipment = 2,
    TradableCargo = 4
};
ENUM_NAMES(FleetCargoCollectionPreference, Nothing, CompatibleEquipment, IncompatibleEquipment, TradableCargo)
ENUM_FLAGS(FleetCargoCollectionPreference)
