/*
 * Sells asks GetShipItems, so it follows whichever list is in force. TrimDuplicates touches only
 * the yard's own list and leaves a shared profile as it is.
 */
#include "Engine/Economy/UnitShipTrader.h"

#include "Engine/Units/UnitClass.h"

DESCRIBE_RECORD(UnitShipTraderItem) { schema.Fields(FIELD(unitClass), FIELD(SellMultiplier)); }

DESCRIBE(UnitShipTraderProfile) { schema.Fields(FIELD(ShipTradeItems)); }

DESCRIBE(UnitShipTrader) { schema.Fields(FIELD(Profile), FIELD(ShipTradeItems)); }

const std::vector<UnitShipTraderItem>& UnitShipTrader::GetShipItems() const {
    return Profile ? Profile->ShipTradeItems : ShipTradeItems;
}

bool UnitShipTrader::Sells(Ref<UnitClass> unitClass) const {
    return std::ranges::count(GetShipItems(), unitClass, &UnitShipTraderItem::unitClass) > 0;
}

void UnitShipTrader::TrimDuplicates() {
    std::set<Ref<UnitClass>> offered;
    // The insertion fails for a class already seen, so the first offer stays, in its old place.
    std::erase_if(ShipTradeItems,
                  [&](const UnitShipTraderItem& item) { return !offered.insert(item.unitClass).second; });
}
