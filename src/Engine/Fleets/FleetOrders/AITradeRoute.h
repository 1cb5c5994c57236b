#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;
class CargoTrader;

// One trade run. Without a buy location it only sells what the fleet carries.
struct AITradeRoute {
    RECORD(AITradeRoute);

    Ref<CargoTrader> BuyLocation;
    float BuyPriceMultiplier = 0;
    Ref<CargoClass> cargoClass;
    Ref<CargoTrader> SellLocation;
    float SellPriceMultiplier = 0;
    float EstimatedProfit = 0;
    int EstimatedQuantity = 0;

    std::string ToString() const;
};
