#pragma once

#include "Common/Enum.h"

// How a fleet uses its cloaks while an order runs. DontCare leaves it to the fleet's settings.
enum class FleetOrderCloakPreference { DontCare = 0, None = 1, Always = 2, OnlyIfAllCanCloak = 3 };
ENUM_NAMES(FleetOrderCloakPreference, DontCare, None, Always, OnlyIfAllCanCloak)
