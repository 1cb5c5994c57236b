#pragma once

#include "Common/Enum.h"

// The direction of a trade, told from the side of the trader whose price it is. The value is the sign of its markup.
enum class TradeType {
    Buy = 1,
    Sell = -1,
};
ENUM_NAMES(TradeType, Buy, Sell)
