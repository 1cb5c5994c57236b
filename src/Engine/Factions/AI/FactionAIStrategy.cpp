/*
 * Boils a faction's weighted strategy list down, once in the constructor, to the values read
 * later: the flag sets, the total weight, the heaviest strategy and the map of strategies a fleet
 * may be given.
 */
#include "Engine/Factions/AI/FactionAIStrategy.h"

FactionAIStrategy::FactionAIStrategy(std::vector<FactionAIStrategyItem> items) : strategies(std::move(items)) {
    Compile();
}

void FactionAIStrategy::Compile() {
    float heaviest = 0;
    for (const FactionAIStrategyItem& item : strategies) {
        if (item.Weight <= 0) continue;
        strategyFlags |= item.Strategy;
        totalWeight += item.Weight;
        // The comparison is strict, so of several equal weights the first listed becomes primary.
        if (item.Weight > heaviest) {
            primaryStrategy = item.Strategy;
            heaviest = item.Weight;
        }
        if (item.CanAssignToFleet) {
            actionableStrategyFlags |= item.Strategy;
            actionableStrategies.try_emplace(item.Strategy, item);
        }
    }
}

std::optional<FactionAIStrategyItem> FactionAIStrategy::GetActionableStrategyItem(FactionStrategy strategy) const {
    for (const FactionAIStrategyItem& item : strategies)
        if (item.Strategy == strategy && item.CanAssignToFleet) return item;
    return std::nullopt;
}
