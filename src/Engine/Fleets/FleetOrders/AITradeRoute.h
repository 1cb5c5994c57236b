#pragma once

#include "Platform/Scene/Component.h"

class CargoBayComponent;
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
    // The markets' holds as the order last found them, kept only to be asked for ahead of its tick, which counts
    // their stock: nothing follows them for what they hold, so a stale one costs a wasted request and no more.
    mutable Ref<CargoBayComponent> BuyHoldAhead;
    mutable Ref<CargoBayComponent> SellHoldAhead;

    std::string ToString() const;
};
