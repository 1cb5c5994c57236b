/*
 * Works out list prices and the prices that factions offer each other. List prices are scaled by
 * the economy settings; trade prices then add the trader's opinion of the other side. Both steps
 * round up to CostRounding, so a markup cannot leave an uneven price.
 */
#include "Engine/UnitComponents/ComponentTradeHelper.h"

#include "Common/Units/TradeType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Unit.h"
#include "Math/Maths.h"

namespace ComponentTradeHelper {
namespace {

// The price as `trader` sees it when it buys from, or sells to, `other`.
int GetTradePrice(int listPrice, TradeType tradeType, Ref<Faction> trader, Ref<Faction> other) {
    const int price =
        trader && other ? trader->GetMarkedUpPriceAfterOpinionChange(tradeType, static_cast<float>(listPrice), other, 1)
                        : listPrice;
    // A marked-up price of 1010 becomes 1025.
    return Maths::RoundUpToInt(static_cast<float>(price), ComponentClass::CostRounding);
}

}  // namespace

// Needs a running engine for its settings; the other overload works without one.
int AdjustComponentPrice(int price) { return AdjustComponentPrice(price, *EngineKVO::Instance()->EconomySettings); }

int AdjustComponentPrice(int price, const EngineEconomySettings& settings) {
    // Free equipment stays free, whatever the multiplier.
    if (price < 1) return 0;
    return Maths::RoundUpToInt(settings.EquipmentCostMultiplier * static_cast<float>(price),
                               ComponentClass::CostRounding);
}

int GetComponentClassSaleCost(const ComponentClass& componentClass, Ref<Faction> sellerFaction,
                              Ref<Faction> buyerFaction) {
    // The seller is the trader here, so its opinion of the buyer sets the markup; the two buying
    // functions pass the factions the other way round.
    return GetTradePrice(componentClass.GetActualCost(), TradeType::Sell, sellerFaction, buyerFaction);
}

int GetComponentClassBuyCost(const ComponentClass& componentClass, Ref<Faction> sellerFaction,
                             Ref<Faction> buyerFaction) {
    return GetTradePrice(componentClass.GetActualCost(), TradeType::Buy, buyerFaction, sellerFaction);
}

int GetComponentBuyCost(const ComponentBase& component, Ref<Faction> sellerFaction, Ref<Faction> buyerFaction) {
    // Starts from the component's own value instead of its class's list price, and applies no cost
    // multiplier here.
    return GetTradePrice(component.CalculateMoneyValue(), TradeType::Buy, buyerFaction, sellerFaction);
}

}  // namespace ComponentTradeHelper
