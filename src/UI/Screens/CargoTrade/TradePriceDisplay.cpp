/*
 * Shows what a trader asks or pays for one item and flashes an arrow when that moves.
 * RefreshPriceLabel gets the price, compares it with the last one it got, sets up the arrow on a
 * difference and then writes the text. From there the arrow runs by itself, blinking on real time
 * until it deactivates its own object.
 */
#include "UI/Screens/CargoTrade/TradePriceDisplay.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(TradePriceDisplayChangeIndicator) {
    schema.Fields(REQUIRED(DisplayImage), FIELD(PositiveChange), FIELD(GoodChange), FIELD(ShowDuration),
                  FIELD(VisibleThreshold), FIELD(BlinkRate));
}
DESCRIBE(TradePriceDisplay) {
    schema.Fields(FIELD(TraderTradeType), FIELD(RefreshOnUpdate), FIELD(PriceChangeIndicator), REQUIRED(PriceText));
}

// The arrow

void TradePriceDisplayChangeIndicator::Show() {
    RefreshAppearance();
    // An object that is already active gets no OnEnabled, so its timer is restarted by hand.
    if (!GetObject().IsActiveSelf())
        GetObject().SetActive(true);  // which starts the showing
    else
        ResetTime();
}

void TradePriceDisplayChangeIndicator::RefreshAppearance() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        DisplayImage->SetColour(GoodChange ? engine->CreditsUpColor : engine->CreditsDownColor);
    DisplayImage->SetIcon(PositiveChange ? "arrow_upward" : "arrow_downward");
}

void TradePriceDisplayChangeIndicator::ResetTime() { onEnableTime = Time::Real(); }

void TradePriceDisplayChangeIndicator::OnUpdate() {
    const float shown = Time::Real() - onEnableTime;
    if (shown > ShowDuration) return GetObject().SetActive(false);
    // With the defaults, one blink lasts 2π/8, about 0.79 s, and the arrow shows for the first
    // half of it.
    DisplayImage->SetEnabled(std::sin(shown * BlinkRate) > VisibleThreshold);
}

// The price

void TradePriceDisplay::Refresh() { RefreshPriceLabel(); }

void TradePriceDisplay::RefreshPriceLabel() {
    if (!UnitTrader || !TradingFaction || !CargoClass) return SetPriceLabelPrice({});
    const std::optional<int> price = UnitTrader->GetPrice(*CargoClass, TradingFaction, TraderTradeType, 1);
    // The first price has nothing to compare with and starts no arrow. A selling trader that goes
    // from 50 to 45 gives a down arrow in the good colour.
    if (price && oldPrice && *price != *oldPrice && PriceChangeIndicator) {
        // A trader that sells is a good deal when it asks less; one that buys, when it pays more.
        PriceChangeIndicator->GoodChange = TraderTradeType == TradeType::Sell ? *price < *oldPrice : *price > *oldPrice;
        PriceChangeIndicator->PositiveChange = *price > *oldPrice;
        PriceChangeIndicator->Show();
    }
    // A missing price keeps the old one, so 48, none, 52 still flashes as a rise.
    if (price) oldPrice = price;
    SetPriceLabelPrice(price);
}

// CargoClass must be set when a price is passed, since the colour is looked up by it.
void TradePriceDisplay::SetPriceLabelPrice(std::optional<int> price) {
    if (!price) {
        PriceText->SetText("-");
        PriceText->SetColour(Colour{1, 1, 1, 1});
        return;
    }
    PriceText->SetText(TextFormattingHelper::FormatCredits(*price));
    // Coloured as the player sees the deal: a cheap purchase, or a sale for much, is good.
    const TradeType playerSide = TraderTradeType == TradeType::Sell ? TradeType::Buy : TradeType::Sell;
    if (const Ref<EngineKVO> engine = EngineKVO::Instance())
        PriceText->SetColour(engine->GetPriceColor(playerSide, *CargoClass, static_cast<float>(*price)));
}
