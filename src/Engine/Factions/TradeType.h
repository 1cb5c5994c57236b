#pragma once

#include "Common/Enum.h"

// The direction of a trade, seen from the faction that names the price. The value is a sign in the price formulas.
enum class TradeType {
    Sell = -1,
    Buy = 1,
};
ENUM_NAMES(TradeType, Sell, Buy)
