#pragma once

#include "Common/Units/TradeType.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class CargoTrader;
class Faction;
class Graphic;
class Label;

// A price cell: the trader's own price of one item, in the colour of a good or bad deal, with a short flash of its
// arrow when the price has moved since it was last shown.
class TradePriceDisplay : public Component {
    COMPONENT(TradePriceDisplay, Component)

public:
    Ref<CargoTrader> UnitTrader;
    Ref<Faction> TradingFaction;
    Ref<::CargoClass> CargoClass;
    TradeType TraderTradeType = TradeType::Buy;  // the trader's side: Sell for what the player buys
    Ref<Label> PriceLabel;
    Ref<Label> ChangeIndicator;  // may be none: an arrow up or down
    float ChangeIndicatorSeconds = 2;  // real time

    void ResetCachedPrice() { lastPrice.reset(); }
    std::optional<int> GetShownPrice() const { return lastPrice; }
    void Refresh();

protected:
    void OnUpdate() override { Refresh(); }

private:
    std::optional<int> lastPrice;
    float indicatorUntil = 0;
};
