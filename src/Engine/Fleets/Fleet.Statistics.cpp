/*
 * Sums what a fleet's ships carry and how healthy they are, and scores loose cargo for its pilots
 * to collect. The totals run through the templates below, which visit the ships and skip empty
 * references, while equipment is gathered pilot by pilot. Callers that can bear an older figure
 * use the cached getters, which refill a group of figures once its time stamp has aged out.
 * Invalidating only winds a stamp back, so the summing falls to the next getter that checks it.
 * Scoring weighs the running order first, then the cargo's ownership, then the fleet's strategy.
 */
#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Common/Fleets/FleetCargoCollectionPreference.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"

namespace {

// In seconds.
constexpr float CargoUsageMaxAge = 60;
// Capacity has a stamp of its own and lasts twice as long as the usage figures, so refilling those
// does not sum it again.
constexpr float CargoCapacityMaxAge = 120;
constexpr float HealthStatsMaxAge = 5;

// Total sets the arithmetic: float by default, int or int64_t where a caller counts things, since
// a float holds whole numbers exactly only up to 16,777,216. Measure may be a member function or a
// lambda, as std::invoke calls either on the ship. A fleet without ships gives 0.
template <class Total = float, class Measure>
Total SumOverShips(const Fleet& fleet, Measure measure) {
    Total total = 0;
    for (const Ref<UnitComponentHolder>& ship : fleet.GetShips())
        if (ship) total += std::invoke(measure, *ship);
    return total;
}

template <class Total = float, class Measure>
Total SumOverHolds(const Fleet& fleet, Measure measure) {
    // The lambda states its return type so that a hold's figure and the 0 of a ship without a hold
    // both arrive as Total.
    return SumOverShips<Total>(fleet, [&](const UnitComponentHolder& ship) -> Total {
        return ship.GetCargoBayComponent() ? std::invoke(measure, *ship.GetCargoBayComponent()) : 0;
    });
}

// Taking a pointer to the getter lets current points and capacity share one walk. A ship without
// shields adds 0.
float SumOverShields(const Fleet& fleet, float (ShieldComponent::*measure)() const) {
    return SumOverShips(fleet, [&](const UnitComponentHolder& ship) {
        return ship.shieldComponent ? std::invoke(measure, *ship.shieldComponent) : 0;
    });
}

}  // namespace

float Fleet::CalculateCargoUsage() const { return SumOverHolds(*this, &CargoBayComponent::GetLoad); }

// A hold's capacity is its ship's, which the holder that handed the ship its hold gave it as its own: summed from the
// ships, the total reads nothing of a hold but its entry, where it read each hold to be sent back to its ship. A trade
// order on its way to buy asks for the total at every tick.
float Fleet::CalculateTotalCargoCapacity() const {
    return SumOverShips(*this, [](const UnitComponentHolder& ship) {
        return ship.GetCargoBayComponent() ? ship.CargoCapacity : 0.f;
    });
}

float Fleet::GetFreeCargoSpace() const { return SumOverHolds(*this, &CargoBayComponent::GetFreeSpace); }

float Fleet::GetTradableCargoValue() const { return SumOverHolds(*this, &CargoBayComponent::GetTradableCargoValue); }

float Fleet::GetTradableCargoLoad() const { return SumOverHolds(*this, &CargoBayComponent::GetTradableCargoLoad); }

// Each hold's true counts as 1, so the sum is the number of holds with tradable cargo: true,
// false, true gives 2, which is above 0.
bool Fleet::CalculateHasTradableCargos() const {
    return SumOverHolds<int>(*this, &CargoBayComponent::HasTradableCargos) > 0;
}

// A share of the capacity: 50 free of 200 gives 0.25. A fleet without capacity gets 0, which reads
// as full and avoids a division by zero.
float Fleet::GetFreeCargoSpace01() const {
    const float capacity = CalculateTotalCargoCapacity();
    return capacity > 0 ? GetFreeCargoSpace() / capacity : 0;
}

// The holds are added in 64 bits and narrowed once at the end. Two holds with room for
// 2,000,000,000 each make 4,000,000,000, more than an int can hold.
int Fleet::GetTotalCapacityForCargoCount(CargoClass& cargoClass) const {
    return SaturateToInt(
        SumOverHolds<int64_t>(*this, [&](const CargoBayComponent& hold) { return hold.GetFreeSpaceFor(cargoClass); }));
}

int Fleet::GetCargoCount(CargoClass& cargoClass) const {
    return SaturateToInt(
        SumOverHolds<int64_t>(*this, [&](const CargoBayComponent& hold) { return hold.GetCountOf(cargoClass); }));
}

// Goes by pilots rather than ships because the pilot decides whether a piece of equipment is
// compatible. The same item can therefore count as compatible in one ship and incompatible in
// another.
Fleet::EquipmentCargo Fleet::GetEquipmentCargo() const {
    EquipmentCargo equipment;
    for (const Ref<NpcPilot>& pilot : pilots) {
        const Ref<CargoBayComponent> hold =
            pilot->GetCurrentUnit() ? pilot->GetCurrentUnit()->GetCargoBayComponent() : nullptr;
        // A hold without equipment is passed over before its items are walked.
        if (!hold || hold->GetEquipmentLoad() <= 0) continue;
        for (const CargoBayItem& item : hold->GetCargos()) {
            if (!item.cargoClass->IsEquipment) continue;
            if (pilot->IsCargoClassCompatible(*item.cargoClass)) {
                equipment.CompatibleLoad += item.GetLoad();
            } else {
                equipment.IncompatibleLoad += item.GetLoad();
                // Only incompatible equipment is given a value, by the same scoring that
                // ScoreCargoCollectFromValue applies to loose cargo.
                equipment.IncompatibleValue +=
                    ActiveFleetOrder::ScoreCargoToCollectBasedOnValue(*item.cargoClass, item.Quantity);
            }
        }
    }
    return equipment;
}

// Lists each class once, in the order first met: two ships that both carry one class yield a
// single entry. The search through the list is linear, which suits the few classes a fleet holds.
std::vector<Ref<CargoClass>> Fleet::GetCargoBayClasses() const {
    std::vector<Ref<CargoClass>> classes;
    for (const Ref<Unit>& unit : GetUnits()) {
        if (!unit->GetCargoBayComponent()) continue;
        for (const CargoBayItem& item : unit->GetCargoBayComponent()->GetCargos())
            if (std::ranges::count(classes, item.cargoClass) == 0) classes.push_back(item.cargoClass);
    }
    return classes;
}

// The values must stand in the order of CargoUsage's fields; value and load are both floats, so
// swapping them would still compile. The stamp is left alone here and set by
// CacheCargoStatsIfStale.
void Fleet::CacheCargoUsageStats() {
    cachedCargoUsage = {GetEquipmentCargo(), GetTradableCargoValue(), GetTradableCargoLoad(), GetFreeCargoSpace()};
}

void Fleet::CacheCargoStatsIfStale() {
    // Figures exactly 60 seconds old still serve. A stamp of Stale, the lowest float, stays hugely
    // negative after the 60 is added, so the figures are then summed at once.
    if (Time::Now() <= lastTimeCachedCargoUsageStats + CargoUsageMaxAge) return;
    CacheCargoUsageStats();
    lastTimeCachedCargoUsageStats = Time::Now();
}

void Fleet::InvalidateCargoUsageStats() { lastTimeCachedCargoUsageStats = Stale; }

// Resets both stamps, since free space depends on capacity and GetCachedCargoUsage subtracts the
// one from the other.
void Fleet::InvalidateCargoCapacityStats() { lastTimeCachedCargoUsageStats = lastTimeCachedTotalCargoCapacity = Stale; }

float Fleet::GetCachedTradableCargoLoad() {
    CacheCargoStatsIfStale();
    return cachedCargoUsage.TradableLoad;
}

float Fleet::GetCachedTradableCargoValue() {
    CacheCargoStatsIfStale();
    return cachedCargoUsage.TradableValue;
}

float Fleet::GetCachedIncompatibleEquipmentValue() {
    CacheCargoStatsIfStale();
    return cachedCargoUsage.Equipment.IncompatibleValue;
}

float Fleet::GetCachedFreeCargoSpace() {
    CacheCargoStatsIfStale();
    return cachedCargoUsage.FreeSpace;
}

// Skips the age check and sums the whole group again at each call, so it costs a walk over the
// pilots and several over the ships.
float Fleet::GetCachedIncompatibleEquipmentLoad() {
    CacheCargoUsageStats();
    return cachedCargoUsage.Equipment.IncompatibleLoad;
}

float Fleet::GetCachedCompatibleEquipmentLoad() {
    CacheCargoUsageStats();
    return cachedCargoUsage.Equipment.CompatibleLoad;
}

float Fleet::GetCachedTotalCargoCapacity() {
    // A trading fleet has the line of the total asked for ahead of its tick (see RequestShipsAhead).
    static_assert(offsetof(Fleet, cachedTotalCargoCapacity) / 64 ==
                  (offsetof(Fleet, lastTimeCachedTotalCargoCapacity) + sizeof(float) - 1) / 64);
    // Value and stamp are written together, so a capacity of 0 is cached like any other and not
    // summed again until it ages.
    if (Time::Now() > lastTimeCachedTotalCargoCapacity + CargoCapacityMaxAge) {
        cachedTotalCargoCapacity = CalculateTotalCargoCapacity();
        lastTimeCachedTotalCargoCapacity = Time::Now();
    }
    return cachedTotalCargoCapacity;
}

float Fleet::GetCachedCargoUsage() { return GetCachedTotalCargoCapacity() - GetCachedFreeCargoSpace(); }

float Fleet::GetCachedFreeCargoSpace01() {
    const float capacity = GetCachedTotalCargoCapacity();
    return capacity > 0 ? GetCachedFreeCargoSpace() / capacity : 0;
}

// A ship whose unit has no destructable part adds 0 instead of being an error.
float Fleet::GetActualHealth() const {
    return SumOverShips(*this, [](const UnitComponentHolder& ship) {
        const Ref<DestructableUnit> hull = ship.GetUnit()->GetDestructable();
        return hull ? hull->GetCurrentHealth() : 0;
    });
}

float Fleet::GetActualMaxHealth() const {
    return SumOverShips(*this, [](const UnitComponentHolder& ship) { return ship.GetUnitClass()->maxHealth; });
}

float Fleet::GetActualShieldHealth() const {
    return SumOverShields(*this, &ShieldComponent::GetCurrentTotalShieldPoints);
}

float Fleet::GetActualMaxShieldHealth() const { return SumOverShields(*this, &ShieldComponent::GetTotalCapacity); }

bool Fleet::HealthStatsStale() const { return Time::Now() - lastCachedHealthStatsTime > HealthStatsMaxAge; }

void Fleet::CacheHealthStats() {
    // Filled in the order of HealthStats' fields: hull, its maximum, shield, its maximum. The
    // stamp is set with them, so a direct call also puts off the next refill.
    cachedHealth = {GetActualHealth(), GetActualMaxHealth(), GetActualShieldHealth(), GetActualMaxShieldHealth()};
    lastCachedHealthStatsTime = Time::Now();
}

// Hands out the cache itself, so a later refill changes what a kept reference shows. The stamp
// starts at -100, which makes the first request sum the ships: at time 0 the age is 100, above the
// limit of 5.
const Fleet::HealthStats& Fleet::GetHealthStats() {
    static_assert(offsetof(Fleet, lastCachedHealthStatsTime) / 64 ==
                  (offsetof(Fleet, cachedHealth) + sizeof(HealthStats) - 1) / 64);
    if (HealthStatsStale()) CacheHealthStats();
    return cachedHealth;
}

float Fleet::CalculateSimpleCombatRating() const { return SumOverShips(*this, &UnitComponentHolder::GetCombatRating); }

bool Fleet::HasAnyShipGotAMiningTurret() const {
    return std::ranges::any_of(
        npcShips, [](const auto& ship) { return ship && UnitExtensions::HasMiningLaser(*ship->GetUnit()); });
}

bool Fleet::HasAnyShipGotATractorTurret() const {
    return std::ranges::any_of(npcShips, [](const auto& ship) { return ship && ship->GetTractorTurret(); });
}

// Unowned cargo and the fleet's own may be taken without asking. For the rest the faction's AI
// decides, and a faction without one takes only from hostile owners. The fleet must have a faction
// by then.
bool Fleet::IsCargoOwnershipCompatible(CargoOwnership cargoOwnership, Ref<Faction> ownerFaction) const {
    if (cargoOwnership == CargoOwnership::NotOwned || cargoOwnership == CargoOwnership::OwnedByUs) return true;
    if (faction->GetFactionAI()) return faction->GetFactionAI()->RequestStealCargo(ownerFaction, cargoOwnership);
    return cargoOwnership == CargoOwnership::OwnedByHostile;
}

// The checks run from strongest to weakest, and their order matters. An order's Always is returned
// before ownership is looked at, while any other wish of the order yields to it. Only when the
// order does not care do the faction, the settings and the strategy decide.
float Fleet::ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                                 CargoOwnership cargoOwnership) const {
    const float orderScore =
        activeOrder ? activeOrder->ScoreCargoToCollect(pilot, cargoUnit, cargoClass, availableQuantity, cargoOwnership)
                    : NpcCargoCollectScore_DontCare;
    if (orderScore == NpcCargoCollectScore_Always) return orderScore;
    if (!IsCargoOwnershipCompatible(cargoOwnership, cargoUnit.GetFaction())) return NpcCargoCollectScore_Never;
    if (orderScore != NpcCargoCollectScore_DontCare) return orderScore;
    // These limits bind only cargo that the order left open, so an order can still have cargo
    // collected that the faction would not trade.
    if (!faction->WillTradeCargoType(cargoClass) ||
        Settings->CargoCollectionPreference == FleetCargoCollectionPreference::Nothing)
        return NpcCargoCollectScore_Never;

    switch (FleetStrategy) {
        case FactionStrategy::Trade: return cargoClass.IsTraded ? 1 : NpcCargoCollectScore_DontCare;
        case FactionStrategy::Scavenge: return ScoreCargoCollectFromValue(cargoClass, availableQuantity);
        case FactionStrategy::Mine: return cargoClass.IsOre ? 1 : NpcCargoCollectScore_DontCare;
        case FactionStrategy::Escort:  // leaves the ore to the miners that it guards
            return cargoClass.IsOre && cargoOwnership == CargoOwnership::OwnedByUs ? NpcCargoCollectScore_Never
                                                                                   : NpcCargoCollectScore_DontCare;
        default: return NpcCargoCollectScore_DontCare;
    }
}

// Greed lowers the value that makes a detour worthwhile: at 0 it is 13000, at 0.5 it is 8000, at 1
// it is 3000. The score must exceed it; an equal one leaves the pilot indifferent.
float Fleet::ScoreCargoCollectFromValue(const CargoClass& cargoClass, int availableQuantity) const {
    const float worthwhileValue = 3000 + (1 - faction->Greed) * 10000;
    return ActiveFleetOrder::ScoreCargoToCollectBasedOnValue(cargoClass, availableQuantity) > worthwhileValue
               ? 1
               : NpcCargoCollectScore_DontCare;
}
