#pragma once

#include <map>

#include "Platform/Scene/Ref.h"

class ActiveAutonomousTradeOrder;
class CargoClass;
class Fleet;
class Unit;

// A purchase in a faction's trade network: what, how much, and where.
struct FactionTradeNetworkBuy {
    Ref<Unit> TradeLocation;
    Ref<CargoClass> cargoClass;
    int BuyingQuantity = 0;
};

// Where the trading fleets of one faction plan to buy, so that two of them do not fly for the same stock.
class FactionTradeNetwork {
public:
    // A fleet buys at one station at a time: this replaces its earlier plan.
    void RegisterBuyingCargo(Fleet& fleet, Unit& traderLocation, CargoClass& cargoClass, int buyingQuantity);
    void RemoveFleetBuyingCargo(Fleet& fleet);
    int GetQuantityOfCargoClassBeingBoughtAt(Ref<Fleet> askingFleet, const Unit& traderLocation,
                                             Ref<CargoClass> cargoClass) const;

    // One order searches for a route at a time. The hold lapses when its search ends.
    bool IsLocked(Ref<ActiveAutonomousTradeOrder> tradeOrder);
    void ObtainLock(Ref<ActiveAutonomousTradeOrder> tradeOrder) { lockingTradeOrder = tradeOrder; }

private:
    Ref<ActiveAutonomousTradeOrder> lockingTradeOrder;
    std::map<Ref<Fleet>, FactionTradeNetworkBuy> purchases;
};
