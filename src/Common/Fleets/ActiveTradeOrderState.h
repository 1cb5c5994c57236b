#pragma once

#include "Common/Enum.h"

// The progress of a trade run.
enum class ActiveTradeOrderState {
    None = 0,
    GoBuy = 1,
    Buying = 2,
    GoSell = 3,
    Selling = 4,
    PostSell = 5,
    PostBuy = 6
};
ENUM_NAMES(ActiveTradeOrderState, None, GoBuy, Buying, GoSell, Selling, PostSell, PostBuy)
