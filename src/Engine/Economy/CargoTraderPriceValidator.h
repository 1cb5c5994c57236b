#pragma once

class CargoClass;
class CargoTrader;

// Finds markets at which a cargo could be bought and sold straight back at a profit.
namespace CargoTraderPriceValidator {

void Validate(const CargoTrader& trader);
bool IsBuyPriceHigherThanSellPrice(const CargoTrader& trader, const CargoClass& cargoClass, float& buyPrice,
                                   float& sellPrice);

}  // namespace CargoTraderPriceValidator
