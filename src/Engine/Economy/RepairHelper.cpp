/*
 * Turns damage into a price and, in RepairAll, into a finished repair. Hull and component costs
 * are scaled by the station's multiplier and by a factor for a faction's own stations, and then
 * marked up by the repairer; shields are priced by the depleted point. GetCostToRepairAllDamage
 * adds the three up, and RepairAll charges that sum. The pricing functions change nothing
 * themselves, so they can also serve for a quote.
 */
#include "Engine/Economy/RepairHelper.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Common/Units/TradeType.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

namespace RepairHelper {
namespace {

// The result is a factor for the cost, so 1 means the full price.
float OwnStationDiscount(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction) {
    return repairerFaction == repairedFaction ? GameSettings::Current().OwnedStationShipRepairMultiplier : 1;
}

float CostAtStation(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& station, int cost) {
    return static_cast<float>(cost) * station.GetUnitClass()->RepairFacilitiesCostMultiplier *
           OwnStationDiscount(repairerFaction, repairedFaction);
}

// Work that costs nothing returns 0 before the markup is asked for. With a base cost of 200, a
// station multiplier of 1.5 and an own-station factor of 0.5, 150 goes into the markup, or 300
// when the factions differ.
int PriceOfWork(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& station, int baseCost) {
    const float cost = CostAtStation(repairerFaction, repairedFaction, station, baseCost);
    return cost > 0 ? ApplyMarkup(repairerFaction, repairedFaction, cost) : 0;
}

}  // namespace

// Call it only for a unit that has a destructable, since the base cost is read from there.
int GetHullRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                      const Unit& repairedUnit) {
    return PriceOfWork(repairerFaction, repairedFaction, repairingUnit,
                       repairedUnit.GetDestructable()->GetHullRepairCost());
}

int GetComponentRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                           const ComponentBase& component) {
    return PriceOfWork(repairerFaction, repairedFaction, repairingUnit, component.GetRepairCost());
}

int GetAllComponentsRepairCost(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                               const Unit& repairedUnit) {
    if (!repairedUnit.GetComponents()) return 0;
    // Each price is already marked up and made whole by itself, so the sum can differ slightly
    // from a markup on the total. The 64-bit sum keeps many large prices from overflowing before
    // the result is clamped to int.
    int64_t cost = 0;
    for (const Ref<ComponentBase>& component : repairedUnit.GetComponents()->GetUnitComponents())
        cost += GetComponentRepairCost(repairerFaction, repairedFaction, repairingUnit, *component);
    return SaturateToInt(cost);
}

int GetCostToRechargeShield(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                            const Unit& repairedUnit) {
    const Ref<UnitComponentHolder> holder = repairedUnit.GetComponents();
    // A unit without a component holder or without a shield has nothing to recharge, so it costs
    // nothing.
    if (!holder || !holder->shieldComponent) return 0;
    const int cost = GetCostToRechargeShield(repairerFaction, repairedFaction,
                                             holder->shieldComponent->GetTotalDepletedShieldPoints());
    return RoundToInt(CostAtStation(repairerFaction, repairedFaction, repairingUnit, cost));
}

// Prices bare shield points, with no station multiplier. At 0.5 for each point, 300 points put 150
// into the markup.
int GetCostToRechargeShield(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, float damageShieldPoints) {
    const float cost = GameSettings::Current().CostToRepairShieldPoint * damageShieldPoints;
    return ApplyMarkup(repairerFaction, repairedFaction, cost * OwnStationDiscount(repairerFaction, repairedFaction));
}

int GetCostToRepairAllDamage(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, const Unit& repairingUnit,
                             const Unit& repairedUnit) {
    // The three parts are marked up already, so the sum gets no markup of its own. It is 64 bits
    // wide for the same reason as the components' sum.
    int64_t cost = GetCostToRechargeShield(repairerFaction, repairedFaction, repairingUnit, repairedUnit);
    cost += GetAllComponentsRepairCost(repairerFaction, repairedFaction, repairingUnit, repairedUnit);
    cost += GetHullRepairCost(repairerFaction, repairedFaction, repairingUnit, repairedUnit);
    return SaturateToInt(cost);
}

// Without a repairer there is nobody whose prices could apply, so the cost is only rounded.
int ApplyMarkup(Ref<Faction> repairerFaction, Ref<Faction> repairedFaction, float cost) {
    return repairerFaction ? repairerFaction->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, cost, repairedFaction)
                           : RoundToInt(cost);
}

void RepairAll(Ref<Faction> repairerFaction, Faction& repairedFaction, Unit& repairedUnit, Unit& location) {
    // The price has to be taken before RestoreFully, which removes the damage it is based on.
    const int cost = GetCostToRepairAllDamage(repairerFaction, repairedFaction, location, repairedUnit);
    RestoreFully(repairedUnit);
    // The amount is negative because the call is made on the faction that pays. A cost of 0 is
    // registered too.
    repairedFaction.RegisterTaxedTradeWithFaction(location, repairerFaction, -static_cast<float>(cost),
                                                  FactionTransactionType::ShipRepairs);
}

// The hull and the component holder are handled apart, so a unit that lacks one still has the
// other restored.
void RestoreFully(Unit& unit) {
    if (const Ref<DestructableUnit> hull = unit.GetDestructable()) hull->RestoreHealth();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder) return;
    holder->RestoreComponentsHealth();
    if (holder->shieldComponent) holder->shieldComponent->RechargeAllFull();
}

}  // namespace RepairHelper
