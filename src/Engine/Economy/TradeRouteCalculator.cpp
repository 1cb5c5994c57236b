/*
 * Pairs each admitted seller of a cargo with the markets that pay more for it, and ranks the
 * pairs. Recalculate walks the traders and cargo classes, AddRoutesFrom works out what a seller
 * has to offer, and PopulateBestBuySellLocation finds the buyers. Prices are compared as
 * multipliers of the cargo's base price and become money only when a result is built. OnUpdate
 * runs all this when asked and keeps the outcome for display.
 */
#include "Engine/Economy/TradeRouteCalculator.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"

namespace {

constexpr size_t InspectedRouteCount = 150;

// The count is converted to float so that every mode yields the same type of key.
float TradeRouteSortKey(const TradeRoute& route, TradeRouteCalculatorSortMode mode) {
    if (mode == TradeRouteCalculatorSortMode::UnitsAvailable) return static_cast<float>(route.UnitsAvailable);
    return mode == TradeRouteCalculatorSortMode::TotalMaxProfit ? route.EstimatedTotalProfit : route.ProfitPerUnit;
}

void AddRoutesFrom(CargoTrader& seller, CargoClass& cargoClass, const TradeRouteFilter& filter, int minVolume,
                   std::vector<TradeRoute>& routes) {
    const std::optional<float> asked = seller.GetSellPriceMultiplier(cargoClass);
    const int stock = seller.GetCargoCountOf(cargoClass);
    // The volume must exceed the minimum, not just reach it: 10 items of volume 2 make 20, which
    // passes a minimum of 19 but not one of 20.
    if (!asked || stock < 1 || cargoClass.Volume * static_cast<float>(stock) <= static_cast<float>(minVolume)) return;

    // The asking multiplier serves as the limit, so only markets that pay more come back. The 0 is
    // a minimum stock, which does not matter when looking for buyers.
    for (const TradeRouteBestLocation& buyer :
         TradeRouteCalculator::PopulateBestBuySellLocation(cargoClass, TradeType::Buy, *asked, seller, 0, filter)) {
        // With a base price of 100, an asking multiplier of 0.5 and a buyer paying 125, the profit
        // is 75 per item. At volume 2 that is 37.5 per unit of volume, and a stock of 10 gives a
        // total of 750, as if the buyer took it all.
        const float profit = buyer.PricePerUnit - *asked * static_cast<float>(cargoClass.BasePrice);
        const int jumps = seller.GetUnit()->GetJumpDistTo(*buyer.TargetLocation->GetUnit());
        routes.push_back({cargoClass, seller, buyer.TargetLocation, stock, jumps, profit, profit / cargoClass.Volume,
                          profit * static_cast<float>(stock)});
    }
}

}  // namespace

DESCRIBE(TradeRouteCalculator) { schema.Fields(FIELD(recalculate), FIELD(EditorSortMode)); }

std::string TradeRoute::ToString() const {
    return Format("[TradeRoute Cargo: {0} BuyLoc: {1} SellLoc: {2}]", cargoClass, BuyLocation, SellLocation);
}

bool TradeRouteFilter::Admits(const CargoTrader& trader) const {
    const Unit& station = *trader.GetUnit();
    // The sector is dereferenced below for the distance, so a station without one is turned away
    // first.
    if (!station.GetSector()) return false;
    if (Origin && MaxJumpDistance >= 0 && Origin->GetJumpDistanceTo(*station.GetSector()) > MaxJumpDistance)
        return false;
    const Ref<Faction> owner = station.GetFaction();
    // A station without an owner admits everybody. Otherwise the owner must not be hostile, and
    // its opinion must reach the minimum; an opinion equal to it is enough.
    return !SourceFaction || !owner ||
           (!owner->IsHostileTo(SourceFaction) && owner->GetOpinion(SourceFaction) >= MinOpinionFromSource);
}

std::vector<TradeRoute> TradeRouteCalculator::Recalculate(const TradeRouteFilter& filter, int minVolume,
                                                          bool ignoreEquipment, size_t maxRoutes) {
    const EngineKVO& engine = *EngineKVO::Instance();
    std::vector<TradeRoute> routes;
    for (const Ref<CargoTrader>& seller : engine.Traders) {
        if (!filter.Admits(*seller)) continue;
        for (const Ref<CargoClass>& cargoClass : engine.GetCargoClasses())
            if (cargoClass->IsTraded && !cargoClass->IsReserved && !(ignoreEquipment && cargoClass->IsEquipment))
                AddRoutesFrom(*seller, *cargoClass, filter, minVolume, routes);
    }

    std::ranges::reverse(routes);  // of equal routes, the later found comes first
    // The sort must be stable, or the order set up by the reversal would be lost among equal
    // routes.
    std::ranges::stable_sort(routes, std::greater(), &TradeRoute::ProfitPerUnit);
    // Cutting after the sort keeps the best routes. Without the min, a short list would be padded
    // with empty ones.
    routes.resize(std::min(routes.size(), maxRoutes));
    return routes;
}

std::vector<TradeRouteBestLocation> TradeRouteCalculator::PopulateBestBuySellLocation(
    const CargoClass& cargoClass, TradeType tradeType, float limitMultiplier, Ref<CargoTrader> excludeTrader,
    int minQuantityAtLocation, const TradeRouteFilter& filter) {
    std::vector<TradeRouteBestLocation> locations;
    for (const Ref<CargoTrader>& trader : EngineKVO::Instance()->Traders) {
        if (trader == excludeTrader || !trader->GetUnit()->IsDockable() || !filter.Admits(*trader)) continue;
        const int stock = trader->GetCargoCountOf(cargoClass);
        const std::optional<float> multiplier = trader->GetPriceMultiplier(cargoClass, {}, tradeType, 1);
        if (!multiplier) continue;
        // A buyer is better when it pays more than the limit, whatever it has in stock. A seller
        // is better when it asks less and also holds the minimum quantity.
        const bool isBetter = tradeType == TradeType::Buy
                                  ? *multiplier > limitMultiplier
                                  : *multiplier < limitMultiplier && stock >= minQuantityAtLocation;
        // Inserting at the front returns the markets in the reverse order of Traders, not by
        // price. The reversal in Recalculate turns them round again.
        if (isBetter)
            locations.insert(locations.begin(),
                             {trader, *multiplier * static_cast<float>(cargoClass.BasePrice), stock});
    }
    return locations;
}

void TradeRouteCalculator::OnUpdate() {
    // The exchange clears the request as it reads it, so one request causes one run.
    if (!std::exchange(recalculate, false)) return;
    // The cut is made by profit per item; the chosen sort mode then only reorders the routes that
    // were kept.
    EditorTradeRoutes = Recalculate({}, 0, true, InspectedRouteCount);
    std::ranges::stable_sort(EditorTradeRoutes, std::greater(),
                             [&](const TradeRoute& route) { return TradeRouteSortKey(route, EditorSortMode); });
}
