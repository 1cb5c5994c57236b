#include "Engine/Fleets/FleetOrders/AITradeRoute.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"

DESCRIBE_RECORD(AITradeRoute) {
    schema.Fields(FIELD(BuyLocation), FIELD(BuyPriceMultiplier), FIELD(cargoClass), FIELD(SellLocation),
                  FIELD(SellPriceMultiplier), FIELD(EstimatedProfit), FIELD(EstimatedQuantity));
}

std::string AITradeRoute::ToString() const {
    return Format("[TradeRoute Cargo: {0} BuyLoc: {1} SellLoc: {2}]", cargoClass, BuyLocation, SellLocation);
}
