#pragma once

#include "Common/Enum.h"

// Whether a killed player carries on in another unit. NotSet leaves it to the player's own option.
enum class RespawnOnDeathPreference { NotSet = 0, Respawn = 1, DontRespawn = 2 };
ENUM_NAMES(RespawnOnDeathPreference, NotSet, Respawn, DontRespawn)
