/*
 * Decides whether a ship of an AI faction will trade a cargo, at what price and up to what
 * quantity. Selling and buying both go through OfferAtBasePrice, which asks whether the faction
 * handles the cargo and whether the ship's fleet deals in it or needs it as equipment, then prices
 * it from the base price. Buying traded goods goes a step further: that offer is replaced by one
 * drawn from the best resale market nearby. An empty result means no deal, while an offer with no
 * quantity has no limit.
 */
#include "Engine/Factions/TradeNetwork/FactionAICargoBuySellCheck.h"

#include <algorithm>

#include "Common/Factions/FactionStrategy.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"

namespace FactionAICargoBuySellCheck {
namespace {

// Narrows the search for a resale market even when the fleet may travel further: a fleet limit of
// 10 jumps becomes 3, and a limit of 2 stays 2.
constexpr int MaxJumpsToResell = 3;

// Scavengers deal in everything, traders in traded goods and miners in ore. A fleet with another
// strategy deals in nothing and can at most buy equipment for itself.
bool DealsIn(FactionStrategy strategy, const CargoClass& cargoClass) {
    return strategy == FactionStrategy::Scavenge || (strategy == FactionStrategy::Trade && cargoClass.IsTraded) ||
           (strategy == FactionStrategy::Mine && cargoClass.IsOre);
}

// The unit must belong to a fleet, whose settings are read without a test. FactionWillBuyItem gets
// here only after WillFactionTradeItem has found one.
std::optional<SellLocationOffer> FindWhereToResell(Faction& faction, Unit& unit, CargoClass& cargoClass, int quantity) {
    const Fleet& fleet = *UnitExtensions::GetFleet(unit);
    SellLocationQuery query;
    query.faction = faction;
    query.HomeSector = fleet.GetHomeSectorOrFactionHomeSector();
    query.CurrentSector = unit.GetSector();
    query.CurrentSectorPosition = unit.GetSectorPosition();
    query.MaxJumpDist = std::min(fleet.Settings->MaxJumpDistance, MaxJumpsToResell);
    query.DistanceScorePerMetre = 1;
    query.cargoClass = cargoClass;
    query.Quantity = quantity;
    query.HullTypes = fleet.GetNpcShipHullTypes();
    return TradeSearchOperation::GetBestSellLocation(query);
}

std::optional<Offer> OfferAtBasePrice(FactionAIBase& factionAI, Unit& unit, CargoClass& cargoClass,
                                      Ref<Faction> otherFaction, TradeType tradeType) {
    Offer offer;
    // The second test also writes the quantity limit into the offer, so it has to run before the
    // offer is returned.
    if (!factionAI.GetFaction()->WillTradeCargoType(cargoClass) ||
        !WillFactionTradeItem(unit, cargoClass, tradeType, offer.MaxQuantity))
        return std::nullopt;
    offer.Price = GetCargoPrice(factionAI, cargoClass, otherFaction, tradeType);
    return offer;
}

}  // namespace

std::optional<Offer> FactionWillSellItem(FactionAIBase& factionAI, Unit& unit, CargoClass& cargoClass,
                                         Ref<Faction> otherFaction) {
    return OfferAtBasePrice(factionAI, unit, cargoClass, otherFaction, TradeType::Sell);
}

std::optional<Offer> FactionWillBuyItem(FactionAIBase& factionAI, Unit& buyingUnit, CargoClass& cargoClass,
                                        int maxQuantityForSale, Ref<Faction> otherFaction) {
    const std::optional<Offer> offer =
        OfferAtBasePrice(factionAI, buyingUnit, cargoClass, otherFaction, TradeType::Buy);
    // Goods that are not traded, such as equipment for the ship's own use, keep the base price
    // offer and need no resale market.
    if (!offer || !cargoClass.IsTraded) return offer;

    // Trade goods are worth what they fetch nearby, and only as many are wanted as can be sold there.
    Faction& faction = *factionAI.GetFaction();
    const auto market = FindWhereToResell(faction, buyingUnit, cargoClass, maxQuantityForSale);
    // What the ship already carries would go to the same market, so it is taken off first. A
    // market that takes 40 leaves 25 to buy with 15 aboard, and none with 40 aboard, which ends in
    // no offer.
    const int quantity = market ? market->MaxBuyable - UnitExtensions::GetCargoCountOf(buyingUnit, cargoClass) : 0;
    if (quantity <= 0) return std::nullopt;
    return Offer{faction.GetMarkedUpPriceAfterOpinionChange(TradeType::Buy, cargoClass.BasePrice, otherFaction,
                                                            market->PriceMultiplier),
                 quantity};
}

bool WillFactionTradeItem(Unit& tradingUnit, CargoClass& cargoClass, TradeType tradeType,
                          std::optional<int>& maxQuantity) {
    // Cleared first so that a limit from an earlier call cannot survive. It stays empty when the
    // fleet deals in the cargo; only the equipment path sets one.
    maxQuantity.reset();
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(tradingUnit);
    if (!fleet) return false;
    if (DealsIn(fleet->FleetStrategy, cargoClass)) return true;
    return tradeType == TradeType::Buy && cargoClass.IsEquipment &&
           WillFactionBuyEquipment(tradingUnit, cargoClass, maxQuantity);
}

// Limits the purchase to the room left in the share of the hold set aside for equipment. With a
// capacity of 200 and a share of 0.25 the wanted load is 50; 38 already loaded leaves 12, which is
// 3 units of volume 4.
bool WillFactionBuyEquipment(Unit& tradingUnit, CargoClass& cargoClass, std::optional<int>& maxQuantity) {
    maxQuantity.reset();
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(tradingUnit);
    const Ref<CargoBayComponent> hold = tradingUnit.GetCargoBayComponent();
    if (!fleet || !hold || !UnitCanUseEquipment(tradingUnit, cargoClass)) return false;

    const float wantedLoad = Round(FactionAIRearmer::GetFleetEquipmentUsageWhenRearming(*fleet) * hold->GetCapacity());
    const float room = wantedLoad - hold->GetEquipmentLoad();
    // A hold at or above its wanted load refuses outright, so the limit is never worked out from a
    // negative room.
    if (room <= 0) return false;
    maxQuantity = ToInt(room / cargoClass.Volume);
    return true;
}

int GetCargoPrice(FactionAIBase& factionAI, const CargoClass& cargoClass, Ref<Faction> otherFaction,
                  TradeType aiTradeType) {
    // The type is seen from the AI's side, so equipment is weighted 1.2 when the AI buys it and
    // 1.5 when the AI sells it. Other cargo goes in at 1.
    const float equipmentMultiplier = aiTradeType == TradeType::Buy ? 1.2f : 1.5f;
    return factionAI.GetFaction()->GetMarkedUpPriceAfterOpinionChange(aiTradeType, cargoClass.BasePrice, otherFaction,
                                                                      cargoClass.IsEquipment ? equipmentMultiplier : 1);
}

// One turret that can use the cargo is enough. A unit without components can use none.
bool UnitCanUseEquipment(Unit& unit, CargoClass& cargoClass) {
    return unit.GetComponents() && std::ranges::any_of(unit.GetComponents()->Turrets, [&](Ref<TurretComponent> turret) {
               return turret->CanUseCargoClass(cargoClass);
           });
}

std::optional<int> GetRequiredCountOFEquipment(const Unit&) { return std::nullopt; }

}  // namespace FactionAICargoBuySellCheck
