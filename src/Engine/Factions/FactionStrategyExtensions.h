#pragma once

#include "Common/Factions/FactionStrategy.h"

// Questions about a line of work.
namespace FactionStrategyExtensions {

constexpr bool IsPeaceful(FactionStrategy strategy) {
    using enum FactionStrategy;
    return strategy != War && strategy != Scout && strategy != BountyHunt && strategy != Escort;
}

}  // namespace FactionStrategyExtensions
