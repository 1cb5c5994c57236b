/*
 * Checks one trader against the engine's whole list of cargo classes, comparing the multiplier at
 * which it buys with the one at which it sells. It changes nothing and returns nothing: a bad pair
 * of prices only shows up as an error in the log.
 */
#include "Engine/Economy/CargoTraderPriceValidator.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace CargoTraderPriceValidator {

void Validate(const CargoTrader& trader) {
    for (const Ref<CargoClass>& cargoClass : EngineKVO::Instance()->GetCargoClasses()) {
        float buyPrice = 0;
        float sellPrice = 0;
        if (IsBuyPriceHigherThanSellPrice(trader, *cargoClass, buyPrice, sellPrice))
            Log::Error(
                "{0}: buying cargo {1} at greater price {2} than asking {3}. Will result in infinite money exploit",
                UnitExtensions::GetFriendlyName(*trader.GetUnit()), cargoClass->ClassName, buyPrice, sellPrice);
    }
}

bool IsBuyPriceHigherThanSellPrice(const CargoTrader& trader, const CargoClass& cargoClass, float& buyPrice,
                                   float& sellPrice) {
    const std::optional<float> buy = trader.GetBuyPriceMultiplier(cargoClass);
    const std::optional<float> sell = trader.GetSellPriceMultiplier(cargoClass);
    buyPrice = buy.value_or(0);
    sellPrice = sell.value_or(0);
    // Both prices must exist, as the 0 stored for a missing one would otherwise pass for a very
    // cheap sale. Buying at 1.2 and selling at 1.1 is reported, while equal multipliers are not.
    return buy && sell && sellPrice < buyPrice;
}

}  // namespace CargoTraderPriceValidator
