#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Common/Factions/FactionStrategy.h"

// One strategy in a faction's mix, its weight, and whether a fleet may be given it.
struct FactionAIStrategyItem {
    FactionStrategy Strategy = FactionStrategy::Unspecified;
    float Weight = 0;
    bool CanAssignToFleet = true;
};

// The weighted mix of work that a faction pursues. Items without weight count for nothing.
class FactionAIStrategy {
public:
    explicit FactionAIStrategy(std::vector<FactionAIStrategyItem> items);

    const std::vector<FactionAIStrategyItem>& GetStrategies() const { return strategies; }
    FactionStrategy GetPrimaryStrategy() const { return primaryStrategy; }
    FactionStrategy GetStrategyFlags() const { return strategyFlags; }
    float GetTotalWeight() const { return totalWeight; }

    // Actionable strategies are those that a fleet may be given.
    const std::map<FactionStrategy, FactionAIStrategyItem>& GetActionableStrategies() const {
        return actionableStrategies;
    }
    FactionStrategy GetActionableStrategyFlags() const { return actionableStrategyFlags; }
    bool IsStrategyActionable(FactionStrategy strategy) const {
        return GetActionableStrategyItem(strategy).has_value();
    }
    std::optional<FactionAIStrategyItem> GetActionableStrategyItem(FactionStrategy strategy) const;

private:
    void Compile();

    std::vector<FactionAIStrategyItem> strategies;
    std::map<FactionStrategy, FactionAIStrategyItem> actionableStrategies;
    FactionStrategy primaryStrategy = FactionStrategy::Unspecified;
    FactionStrategy strategyFlags = FactionStrategy::Unspecified;
    FactionStrategy actionableStrategyFlags = FactionStrategy::Unspecified;
    float totalWeight = 0;
};
