#pragma once

#include "Common/Enum.h"

// What one sighting added to a faction's intel. Current: seen again in the same sector within 20 seconds.
enum class DiscoverUnitResult {
    New = 0,
    Current = 1,
    Updated = 2,
    Ignored = 3,
};
ENUM_NAMES(DiscoverUnitResult, New, Current, Updated, Ignored)
