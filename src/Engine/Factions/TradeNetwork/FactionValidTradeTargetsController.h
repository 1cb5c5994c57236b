#pragma once

#include <vector>

#include "Platform/Scene/Ref.h"

class CargoTrader;
class EngineKVO;
class Faction;
class Unit;

// Decides at which of the markets it knows a faction's traders may trade.
namespace FactionValidTradeTargetsController {
void Get(Faction& faction, std::vector<Ref<CargoTrader>>& list, bool& foundRefinery);  // appends
bool IsTraderUnitValid(Faction& faction, EngineKVO& engine, Ref<Unit> traderUnit);
void CheckValidTraderTarget(Unit& traderUnit, Faction& faction, std::vector<Ref<CargoTrader>>& list);
}  // namespace FactionValidTradeTargetsController
