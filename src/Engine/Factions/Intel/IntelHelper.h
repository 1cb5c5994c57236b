#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class Faction;
class Unit;

// Prices the intel that one faction buys from another.
namespace IntelHelper {
// Stations other than satellites and defence platforms, gates, asteroids and buoys: what a seller's sector intel holds.
bool CanPlayerBuySectorIntelOnUnit(const Unit& unit);
int GetCostToDiscoverUnit(const Unit& unit, Ref<Faction> buyingFaction);
int GetCostToDiscoverUnits(const std::vector<Ref<Unit>>& units, Ref<Faction> buyingFaction);
void AddIntelPurchasedQuickMessage();
}  // namespace IntelHelper
