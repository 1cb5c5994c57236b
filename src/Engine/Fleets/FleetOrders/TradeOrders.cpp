/*
 * Describes the fields of the trading, selling and passenger orders to the schema and answers the
 * questions that need a cargo class: how much to buy at least, whether a type is listed, and what
 * a sale is called.
 */
#include "Engine/Fleets/FleetOrders/TradeOrders.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"

DESCRIBE(TradeOrder) { schema.Fields(FIELD(MinBuyCargoPercentage), FIELD(MinBuyQuantity)); }
DESCRIBE(AutonomousTradeOrder) { schema.Fields(FIELD(TradeOnlySpecificCargoTypes), FIELD(TradeSpecificCargoTypes)); }
DESCRIBE(ManualTradeOrder) { schema.Fields(FIELD(CustomTradeRoute)); }
DESCRIBE(SellCargoOrder) {
    schema.Fields(FIELD(CompleteWhenNoBuyerFound), FIELD(CompleteWhenNoCargoToSell), FIELD(CustomSellCargoTime),
                  FIELD(FreeUnitsCompleteThreshold), FIELD(ManualBuyer), FIELD(MinBuyPriceMultiplier),
                  FIELD(SellCargoClasses), FIELD(SellEquipment), FIELD(SellOnlyListedCargos));
}
DESCRIBE(AutonomousTransportPassengersOrder) {}

int TradeOrder::GetMinBuyQuantity(const CargoClass& cargoClass, float fleetCargoCapacity) const {
    // The larger of the two minimums wins. A capacity of 200, a share of 0.25 and a volume of 2
    // give 25 units, which beats a MinBuyQuantity of 1; with the default share of 0 the fixed
    // quantity decides. Volume must not be zero.
    return std::max(MinBuyQuantity, ToInt(fleetCargoCapacity * MinBuyCargoPercentage / cargoClass.Volume));
}

bool AutonomousTradeOrder::ListsCargoType(const CargoClass& cargoClass) const {
    return std::ranges::any_of(TradeSpecificCargoTypes,
                               [&](const Ref<CargoClass>& listed) { return listed == cargoClass; });
}

std::string SellCargoOrder::GetDescription() const {
    // A sole entry that is null falls back to the general text.
    return SellCargoClasses.size() == 1 && SellCargoClasses.front()
               ? Format("Sell {0}", SellCargoClasses.front()->ClassName)
               : "Sell cargo";
}
