#pragma once

#include <optional>

#include "Common/Units/TradeType.h"
#include "Platform/Scene/Ref.h"

class CargoClass;
class Faction;
class FactionAIBase;
class Unit;

// Whether an AI faction's ship will buy or sell a cargo when asked over comms, and on what terms.
namespace FactionAICargoBuySellCheck {
struct Offer {
    int Price = 0;
    std::optional<int> MaxQuantity;  // none: no limit
};

std::optional<Offer> FactionWillSellItem(FactionAIBase& factionAI, Unit& unit, CargoClass& cargoClass,
                                         Ref<Faction> otherFaction);
std::optional<Offer> FactionWillBuyItem(FactionAIBase& factionAI, Unit& buyingUnit, CargoClass& cargoClass,
                                        int maxQuantityForSale, Ref<Faction> otherFaction);
bool WillFactionTradeItem(Unit& tradingUnit, CargoClass& cargoClass, TradeType tradeType,
                          std::optional<int>& maxQuantity);
bool WillFactionBuyEquipment(Unit& tradingUnit, CargoClass& cargoClass, std::optional<int>& maxQuantity);
int GetCargoPrice(FactionAIBase& factionAI, const CargoClass& cargoClass, Ref<Faction> otherFaction,
                  TradeType aiTradeType);
bool UnitCanUseEquipment(Unit& unit, CargoClass& cargoClass);
std::optional<int> GetRequiredCountOFEquipment(const Unit& unit);
}  // namespace FactionAICargoBuySellCheck
