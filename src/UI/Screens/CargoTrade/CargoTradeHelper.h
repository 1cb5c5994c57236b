#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Scene/Ref.h"

class CargoClass;
class Faction;
class Unit;

// The rules by which the player's docked unit trades one cargo class with the trader of its dock: prices each way,
// the largest trades, and the trade itself. Buy and sell are the player's: the player's buy price is what the trader
// sells for. Stock that the trader holds without limit counts as 999.
namespace CargoTradeHelper {

constexpr int UnlimitedStock = 999;

// Holds
int GetUnitQuantity(Ref<Unit> unit, Ref<CargoClass> cargoClass);      // 0 without a unit or hold
int GetUnitFreeSpaceFor(Ref<Unit> unit, Ref<CargoClass> cargoClass);  // in items; 0 without a unit or hold
bool DockHasInfiniteOfCurrentCargoClass(Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);
int GetDockQuantity(Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);  // 999 for unlimited stock

// Prices per item for a trade of `quantity`; false and -1 when the trader does not deal that way. Cargo moves free of
// charge at a dock of the player's own faction, except what the trader holds without limit.
bool GetBuyPrice(Ref<Faction> playerFaction, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantity, int& price);
bool GetSellPrice(Ref<Faction> playerFaction, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantity, int& price);

// The largest trades that can be made now
int GetMaxBuyable(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);
int GetMaxSellable(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);
int GetMaxPlayerQuantityIgnoreCredits(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);
bool BuyMax(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);   // true when it bought
bool SellMax(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass);  // true when it sold

// Why a change of `quantityChange` items (not 0) at `price` each cannot be traded, in the words the trade screen shows;
// empty when it can. No price means that the trader does not deal that way. `ownerCredits` are those of the owner of
// the player's dock.
std::string WhyCannotTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantityChange,
                           std::optional<int> price, std::int64_t playerCredits, std::int64_t ownerCredits);
// What the largest purchase or sale would trade, "1,041 for 49,968 Cr"; empty when it trades nothing.
std::string DescribeMaxTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, bool buying);
// Why the largest purchase or sale is nothing, for a tap on a max button that cannot trade; empty when it can trade.
std::string WhyNoMaxTrade(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, bool buying);

// Trading. A change is positive when the player receives cargo; a cost is positive when the player pays.
void DoTransferToPlayerAndExchangeCredits(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass,
                                          int quantityChange, std::int64_t costToPlayer);
void DoTransferToPlayer(Ref<Unit> playerUnit, Ref<Unit> dockUnit, Ref<CargoClass> cargoClass, int quantityChange);

}  // namespace CargoTradeHelper
