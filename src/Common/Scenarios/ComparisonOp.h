#pragma once

#include "Common/Enum.h"

// How a scripted condition compares an amount with its threshold.
enum class ComparisonOp {
    Greater = 0,
    LessThan = 1,
    GreaterOrEqual = 2,
    LessThanOrEqual = 3,
};
ENUM_NAMES(ComparisonOp, Greater, LessThan, GreaterOrEqual, LessThanOrEqual)
