#include "UI/Screens/CargoTrade/TradePriceDisplay.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Label.h"

DESCRIBE(TradePriceDisplay) {
    schema.Fields(FIELD(TraderTradeType), REQUIRED(PriceLabel), FIELD(ChangeIndicator), FIELD(ChangeIndicatorSeconds));
}

void TradePriceDisplay::Refresh() {
    const std::optional<int> price =
        UnitTrader && CargoClass ? UnitTrader->GetPrice(*CargoClass, TradingFaction, TraderTradeType, 1) : std::nullopt;
    const float now = Time::Real();
    if (lastPrice && price && *price != *lastPrice && ChangeIndicator) {
        ChangeIndicator->SetIcon(*price > *lastPrice ? "arrow_upward" : "arrow_downward");
        indicatorUntil = now + ChangeIndicatorSeconds;
    }
    lastPrice = price;
    if (ChangeIndicator) ChangeIndicator->GetObject().SetActive(now < indicatorUntil);
    if (!price) {
        PriceLabel->SetText("-");
        PriceLabel->SetColour(Colour{1, 1, 1, 1});
        return;
    }
    PriceLabel->SetText(TextFormattingHelper::FormatCredits(*price));
    // Coloured as the player sees the deal: a cheap purchase, or a sale for much, is good.
    const TradeType playerSide = TraderTradeType == TradeType::Sell ? TradeType::Buy : TradeType::Sell;
    PriceLabel->SetColour(EngineKVO::Instance()->GetPriceColor(playerSide, *CargoClass, static_cast<float>(*price)));
}
