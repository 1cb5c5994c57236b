#pragma once

#include "Common/Enum.h"

// What a trigger group does once it has fired as often as it may.
enum class TriggerMaxFiredAction {
    None = 0,
    Destroy = 1,
    Deactivate = 2,
};
ENUM_NAMES(TriggerMaxFiredAction, None, Destroy, Deactivate)
