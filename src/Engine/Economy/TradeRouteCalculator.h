#pragma once

#include "Common/Units/TradeType.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class CargoTrader;
class Faction;
class Sector;

// A chance to buy a cargo at one market and sell it dearer at another.
struct TradeRoute {
    Ref<CargoClass> cargoClass;
    Ref<CargoTrader> BuyLocation;
    Ref<CargoTrader> SellLocation;
    int UnitsAvailable = 0;
    int JumpDistance = 0;
    float ProfitPerUnit = 0;
    float ProfitPerOneVolumeUnit = 0;
    float EstimatedTotalProfit = 0;

    std::string ToString() const;
};

struct TradeRouteBestLocation {
    Ref<CargoTrader> TargetLocation;
    float PricePerUnit = 0;
    int UnitsAvailable = 0;
};

// Which markets a route may use.
struct TradeRouteFilter {
    Ref<Sector> Origin;          // none for no distance limit
    int MaxJumpDistance = -1;    // as is a negative one
    Ref<Faction> SourceFaction;  // who must be welcome there; none for anybody
    float MinOpinionFromSource = 0;

    bool Admits(const CargoTrader& trader) const;
};

enum class TradeRouteCalculatorSortMode { ProfitPerUnit, UnitsAvailable, TotalMaxProfit };
ENUM_NAMES(TradeRouteCalculatorSortMode, ProfitPerUnit, UnitsAvailable, TotalMaxProfit)

// A balancing aid that ranks the trade routes of the whole universe. It compares every market with every other, so it
// runs only on request.
class TradeRouteCalculator : public Component {
    COMPONENT(TradeRouteCalculator, Component)

public:
    bool recalculate = false;  // set to have the routes below refreshed
    TradeRouteCalculatorSortMode EditorSortMode = TradeRouteCalculatorSortMode::TotalMaxProfit;
    std::vector<TradeRoute> EditorTradeRoutes;

    // The most profitable per item first.
    static std::vector<TradeRoute> Recalculate(const TradeRouteFilter& filter, int minVolume, bool ignoreEquipment,
                                               size_t maxRoutes);

    // The markets that trade the cargo in that direction at a better multiplier than the limit.
    static std::vector<TradeRouteBestLocation> PopulateBestBuySellLocation(const CargoClass& cargoClass,
                                                                           TradeType tradeType, float limitMultiplier,
                                                                           Ref<CargoTrader> excludeTrader,
                                                                           int minQuantityAtLocation,
                                                                           const TradeRouteFilter& filter);

protected:
    void OnUpdate() override;
};
