/*
 * Works out what recipes are worth and balances them. The sums run over a recipe's entries and
 * pass by those without a class. SetProfileItemQuantities turns the cost of one item of each entry
 * into a value per cycle, shares that value out as quantities and hands back the cycle's time,
 * which the caller has to store. CalculateMinProfitPerCycle reads those quantities, so it belongs
 * after the balancing.
 */
#include "Engine/Economy/CargoFactoryProfile.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Utils/LogWrapper.h"

namespace {

using RecipeEntry = CargoFactoryProfileItemComponent;

// The entry must have its class; SumOverEntries and ShareOutValue check that before they come
// here.
float BasePriceOf(const RecipeEntry& entry) { return static_cast<float>(entry.cargoClass->BasePrice); }

template <class Value>
float SumOverEntries(const std::vector<RecipeEntry>& entries, Value value) {
    float sum = 0;
    for (const RecipeEntry& entry : entries)
        if (entry.cargoClass) sum += value(entry);
    return sum;
}

float TotalPriceOf(const std::vector<RecipeEntry>& entries, float multiplier) {
    return SumOverEntries(entries, [&](const RecipeEntry& entry) {
        return multiplier * BasePriceOf(entry) * static_cast<float>(entry.Quantity);
    });
}

// Each entry gets its weight's part of the value, turned into items at base price and rounded up.
// With a value of 1000, weights 1 and 3, prices 10 and 100 and a multiplier of 1, the quantities
// are 25 and 8 (7.5 rounded up). An entry without a class keeps its quantity and adds nothing to
// the total weight.
void ShareOutValue(std::vector<RecipeEntry>& entries, float cycleValue, float multiplier) {
    const float totalWeight = SumOverEntries(entries, [](const RecipeEntry& entry) { return entry.QuantityWeighting; });
    for (RecipeEntry& entry : entries)
        if (entry.cargoClass)
            entry.Quantity =
                CeilToInt(multiplier * (cycleValue * (entry.QuantityWeighting / totalWeight) / BasePriceOf(entry)));
}

}  // namespace

DESCRIBE_RECORD(CargoFactoryProfileItemComponent) {
    schema.Fields(FIELD(cargoClass), FIELD(Quantity), FIELD(QuantityWeighting));
}

DESCRIBE_RECORD(CargoFactoryProfileItem) {
    schema.Fields(FIELD(ProductionTime), FIELD(Inputs), FIELD(Outputs), FIELD(RevenueMultiplier),
                  FIELD(ProductionTimeMultiplier), FIELD(ProductionVolumeMultiplier), FIELD(ProfitPerCycle),
                  FIELD(ProfitPerMinute));
}

DESCRIBE(CargoFactoryProfile) { schema.Fields(FIELD(Items)); }

// The sign of the quantity does not matter, and rounding comes once, at the end: -5 items at 10
// credits with multipliers 1.5 and 1 give 75.
int CargoFactoryProfileItemComponent::CalculateConsumerRevenue(const EngineEconomySettings& economy,
                                                               float multiplier) const {
    return RoundToInt(economy.ConsumerRevenueMultiplier *
                      (static_cast<float>(std::abs(Quantity)) * BasePriceOf(*this)) * multiplier);
}

int CargoFactoryProfileItem::GetBaseCostOfInputs() const { return ToInt(SumOverEntries(Inputs, BasePriceOf)); }

int CargoFactoryProfileItem::GetBaseCostOfOutputs() const { return ToInt(SumOverEntries(Outputs, BasePriceOf)); }

// Reads no quantities, so the balancing can call it before they are set.
float CargoFactoryProfileItem::CalculateMaxCostOfInputs(const EngineEconomySettings& economy) const {
    return SumOverEntries(Inputs, [&](const RecipeEntry& input) { return CalculateItemMaxInputCost(economy, input); });
}

float CargoFactoryProfileItem::CalculateMinOutputRevenue(const EngineEconomySettings& economy) const {
    return SumOverEntries(Outputs,
                          [&](const RecipeEntry& output) { return CalculateItemMinOutputRevenue(economy, output); });
}

float CargoFactoryProfileItem::CalculateItemMaxInputCost(const EngineEconomySettings& economy,
                                                         const CargoFactoryProfileItemInput& input) {
    return economy.CargoFactoryMaxBuyPrice * BasePriceOf(input);
}

float CargoFactoryProfileItem::CalculateItemMinOutputRevenue(const EngineEconomySettings& economy,
                                                             const CargoFactoryProfileItemOutput& output) {
    return economy.CargoFactoryMinSellPrice * BasePriceOf(output);
}

// The cautious case: inputs at the dearest buying price against outputs at the cheapest selling
// price. A consumer has no outputs, so its revenue comes from its inputs.
float CargoFactoryProfileItem::CalculateMinProfitPerCycle(const EngineEconomySettings& economy) const {
    const float revenue = IsConsumer() ? TotalPriceOf(Inputs, economy.ConsumerRevenueMultiplier * RevenueMultiplier)
                                       : TotalPriceOf(Outputs, economy.CargoFactoryMinSellPrice);
    return revenue - TotalPriceOf(Inputs, economy.CargoFactoryMaxBuyPrice);
}

float CargoFactoryCalculator::SetProfileItemQuantities(CargoFactoryProfileItem& recipe,
                                                       const EngineEconomySettings& economy,
                                                       float productionTimeMultiplier) {
    const float setValue =
        std::max(recipe.CalculateMaxCostOfInputs(economy), recipe.CalculateMinOutputRevenue(economy));
    // Nothing here has a price. Returning now avoids a division by zero below and leaves the
    // quantities as they were.
    if (setValue <= 0) return 0;
    // The value of a set cancels out in the next line. With a preferred cycle of 60, a time per
    // credit of 0.01 and sets worth 200, there are 30 sets and a cycle value of 6000; sets worth
    // 300 give 20 and again 6000.
    const float setsPerCycle = economy.PreferredProductionTimeCycle / (setValue * economy.ProductionTimePerCredits);
    const float cycleValue = setValue * setsPerCycle * recipe.ProductionVolumeMultiplier;

    ShareOutValue(recipe.Inputs, cycleValue, recipe.IsConverter() ? economy.CargoFactoryRequiredInputsMultiplier : 1);
    ShareOutValue(recipe.Outputs, cycleValue, recipe.RevenueMultiplier);
    for (const RecipeEntry& input : recipe.Inputs)
        if (input.Quantity <= 0)
            LogWrapper::Trace("Cargo factory item at {0} calculated zero or negative input quantity", input.cargoClass);

    // Taken from the value before the quantities were rounded up, so rounding does not lengthen
    // the cycle.
    const float productionTime = economy.ProductionTimePerCredits * cycleValue * productionTimeMultiplier;
    return recipe.IsConsumer() ? productionTime * economy.ConsumerProductionTimeMultiplier : productionTime;
}
