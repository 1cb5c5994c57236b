#pragma once

#include "Common/Units/TradeType.h"
#include "Platform/Scene/Component.h"

class CargoClass;
class CargoTrader;
class Faction;
class Image;
class Label;

// The small arrow beside a price: up or down, green when the change is good for the player and red when it is bad.
// It blinks, and hides itself after a few seconds.
class TradePriceDisplayChangeIndicator : public Component {
    COMPONENT(TradePriceDisplayChangeIndicator, Component)

public:
    Ref<Image> DisplayImage;
    bool PositiveChange = true;  // the price went up
    bool GoodChange = true;      // for the player
    float ShowDuration = 2;      // real seconds
    float VisibleThreshold = 0;  // the arrow shows while the blink wave is above it
    float BlinkRate = 8;         // radians per real second

    void Show();  // a new change restarts the showing
    void RefreshAppearance();
    void ResetTime();

protected:
    void OnEnabled() override { ResetTime(); }
    void OnUpdate() override;

private:
    float onEnableTime = 0;
};

// A price cell: the trader's own price of one item, in the colour of a good or bad deal, with a short flash of its
// arrow when the price has moved since it was last shown.
class TradePriceDisplay : public Component {
    COMPONENT(TradePriceDisplay, Component)

public:
    Ref<CargoTrader> UnitTrader;
    Ref<Faction> TradingFaction;
    Ref<::CargoClass> CargoClass;
    TradeType TraderTradeType = TradeType::Buy;  // the trader's side: Sell for what the player buys
    bool RefreshOnUpdate = true;
    Ref<TradePriceDisplayChangeIndicator> PriceChangeIndicator;  // may be none
    Ref<Label> PriceText;

    void ResetCachedPrice() { oldPrice.reset(); }  // the next price shown starts no indicator
    std::optional<int> GetShownPrice() const { return oldPrice; }
    void Refresh();
    void RefreshPriceLabel();
    void SetPriceLabelPrice(std::optional<int> price);

protected:
    void OnUpdate() override {
        if (RefreshOnUpdate) Refresh();
    }

private:
    std::optional<int> oldPrice;
};
