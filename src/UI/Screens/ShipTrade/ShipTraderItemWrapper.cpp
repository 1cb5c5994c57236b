/*
 * Wraps a dealer's listed ship or a saved player design as one offer, each factory copying its
 * source into an object of the offer's own. Price, name and description then come from the design
 * if one is set, else from the class, so a design attached later changes all three answers at
 * once.
 */
#include "UI/Screens/ShipTrade/ShipTraderItemWrapper.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Units/UnitClass.h"
#include "UI/Screens/ShipTrade/ShipBuyScreen.h"

std::shared_ptr<ShipTraderItemWrapper> ShipTraderItemWrapper::FromShipTraderItem(const UnitShipTraderItem& item) {
    auto offer = std::make_shared<ShipTraderItemWrapper>();
    offer->ShipTraderItem = std::make_shared<UnitShipTraderItem>(item);
    offer->UnitClass = item.unitClass;
    offer->SellMultiplier = item.SellMultiplier;
    return offer;
}

std::shared_ptr<ShipTraderItemWrapper> ShipTraderItemWrapper::FromCustomVariant(const CustomUnitVariant& variant) {
    auto offer = std::make_shared<ShipTraderItemWrapper>();
    offer->customUnitVariant = std::make_shared<CustomUnitVariant>(variant);
    offer->UnitClass = variant.unitClass;
    return offer;
}

int ShipTraderItemWrapper::GetCost(Ref<Faction> seller, Ref<Faction> buyer) const {
    EngineKVO& engine = *EngineKVO::Instance();
    // The design is priced by its computed money value, a plain class by its prefab; both go
    // through the same sale formula with seller and buyer. UnitClass is dereferenced unchecked
    // here, so an offer without a design must have its class set.
    if (customUnitVariant)
        return ShipBuyScreen::GetItemSaleCostPerUnit(
            engine, CustomUnitVariantHelper::CalculateMoneyValue(*customUnitVariant), seller, buyer);
    return ShipBuyScreen::GetItemSaleCostPerUnit(engine, *UnitClass->UnitPrefab, seller, buyer);
}

std::string ShipTraderItemWrapper::GetClassAndSeriesName() const {
    return customUnitVariant ? customUnitVariant->GetFullName() : UnitClass->GetClassAndSeriesName(false);
}

std::string ShipTraderItemWrapper::GetDescription() const {
    return customUnitVariant ? customUnitVariant->Description : UnitClass->Description;
}
