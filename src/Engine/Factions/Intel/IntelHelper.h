#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;

// Prices the intel that one faction buys from another.
namespace IntelHelper {
int GetCostToDiscoverUnit(const Unit& unit, Ref<Faction> buyingFaction);
int GetCostToDiscoverUnits(const std::vector<Ref<Unit>>& units, Ref<Faction> buyingFaction);
void AddIntelPurchasedQuickMessage();
}  // namespace IntelHelper
