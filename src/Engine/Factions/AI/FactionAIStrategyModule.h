#pragma once

#include "Engine/Factions/AI/FactionAIStrategy.h"

class FactionAIBase;
class Fleet;

// Gives a faction its mix of strategies, and each of its fleets the one its ships are best at.
namespace FactionAIStrategyModule {
FactionAIStrategy BuildStrategy(const FactionAIBase& factionAI);
FactionStrategy GetBestStrategyForFleet(const Fleet& fleet, const FactionAIBase& factionAI);  // Unspecified: none fits
}  // namespace FactionAIStrategyModule
