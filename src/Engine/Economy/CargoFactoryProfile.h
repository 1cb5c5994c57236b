#pragma once

#include "Platform/Scene/Component.h"

class CargoClass;
class EngineEconomySettings;

// One ingredient or product of a recipe. Production ignores an entry without a class.
struct CargoFactoryProfileItemComponent {
    RECORD(CargoFactoryProfileItemComponent);

    Ref<CargoClass> cargoClass;
    int Quantity = 1;             // per cycle
    float QuantityWeighting = 1;  // its share of the cycle's value, when the recipe is balanced

    int CalculateConsumerRevenue(const EngineEconomySettings& economy, float multiplier) const;
};
using CargoFactoryProfileItemInput = CargoFactoryProfileItemComponent;
using CargoFactoryProfileItemOutput = CargoFactoryProfileItemComponent;

// A recipe. One without outputs is a consumer, and pays the station for what it uses up.
struct CargoFactoryProfileItem {
    RECORD(CargoFactoryProfileItem);

    float ProductionTime = 0;  // seconds per cycle
    std::vector<CargoFactoryProfileItemInput> Inputs;
    std::vector<CargoFactoryProfileItemOutput> Outputs;
    float RevenueMultiplier = 1;

    // For balancing; a profit of -1 is not worked out.
    float ProductionTimeMultiplier = 1;
    float ProductionVolumeMultiplier = 1;
    float ProfitPerCycle = -1;
    float ProfitPerMinute = -1;

    bool IsConsumer() const { return Outputs.empty() && !Inputs.empty(); }
    bool IsConverter() const { return !Outputs.empty() && !Inputs.empty(); }

    // For one item of each entry
    int GetBaseCostOfInputs() const;
    int GetBaseCostOfOutputs() const;
    float CalculateMaxCostOfInputs(const EngineEconomySettings& economy) const;
    float CalculateMinOutputRevenue(const EngineEconomySettings& economy) const;
    static float CalculateItemMaxInputCost(const EngineEconomySettings& economy,
                                           const CargoFactoryProfileItemInput& input);
    static float CalculateItemMinOutputRevenue(const EngineEconomySettings& economy,
                                               const CargoFactoryProfileItemOutput& output);

    float CalculateMinProfitPerCycle(const EngineEconomySettings& economy) const;
};

// The recipes shared by every station of a kind.
class CargoFactoryProfile : public Component {
    COMPONENT(CargoFactoryProfile, Component)

public:
    std::vector<CargoFactoryProfileItem> Items;  // saved games refer to them by position
};

namespace CargoFactoryCalculator {

// The balancing rule: sets a recipe's quantities from its goods' prices, and returns the time that a cycle should take.
float SetProfileItemQuantities(CargoFactoryProfileItem& recipe, const EngineEconomySettings& economy,
                               float productionTimeMultiplier);

}  // namespace CargoFactoryCalculator
