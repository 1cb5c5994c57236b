#pragma once

#include "Common/Enum.h"

// The gender asked of a generated person.
enum class GenderChoice {
    Unspecified = 0,
    Male = 1,
    Female = 2,
};
ENUM_NAMES(GenderChoice, Unspecified, Male, Female)
