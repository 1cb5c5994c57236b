/*
 * Lets the fleets of a faction see each other's planned purchases and take turns at searching for
 * a route. A fleet asks IsLocked before ObtainLock, because taking the lock overwrites the holder
 * without a test.
 */
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"

void FactionTradeNetwork::RegisterBuyingCargo(Fleet& fleet, Unit& traderLocation, CargoClass& cargoClass,
                                              int buyingQuantity) {
    purchases[fleet] = {traderLocation, cargoClass, buyingQuantity};
}

void FactionTradeNetwork::RemoveFleetBuyingCargo(Fleet& fleet) {
    // Entries whose fleet reference has become empty are swept out in the same pass.
    std::erase_if(purchases, [&](const auto& entry) { return !entry.first || entry.first == fleet; });
}

int FactionTradeNetwork::GetQuantityOfCargoClassBeingBoughtAt(Ref<Fleet> askingFleet, const Unit& traderLocation,
                                                              Ref<CargoClass> cargoClass) const {
    int quantity = 0;
    // The asking fleet's own plan is left out, or it would compete with itself for the stock.
    for (const auto& [fleet, buy] : purchases)
        if (fleet && fleet != askingFleet && buy.TradeLocation == traderLocation && buy.cargoClass == cargoClass)
            quantity += buy.BuyingQuantity;
    return quantity;
}

bool FactionTradeNetwork::IsLocked(Ref<ActiveAutonomousTradeOrder> tradeOrder) {
    if (!lockingTradeOrder || lockingTradeOrder == tradeOrder) return false;
    if (!lockingTradeOrder->GetSearchOperation().HasFinished()) return true;
    // A finished search gives up the lock here, when another order asks, so the holder need not
    // release it.
    lockingTradeOrder = {};
    return false;
}
