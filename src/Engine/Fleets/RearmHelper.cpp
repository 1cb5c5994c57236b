/*
 * Turns a volume of equipment that a ship should gain into a list of ammunition to buy, then
 * prices and books single entries of it. PopulateRearmItems sums what the turrets want and
 * compares each kind's share with what the hold has. The caller gives an entry to
 * GetCostToRearmUnit and hands the resulting cost to PerformRearmAndApplyTransaction, which takes
 * it as it is. Nothing is remembered between the calls.
 */
#include "Engine/Fleets/RearmHelper.h"

#include <algorithm>

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

namespace {

// The default complement of each kind of ammunition, summed over the ship's turrets.
std::vector<CargoBayItem> GetAmmoComplements(const Unit& unit) {
    std::vector<CargoBayItem> complements;
    for (const Ref<TurretComponent>& turret : unit.GetComponents()->Turrets) {
        const Ref<ProjectileTurretClass> launcher = turret->GetTurretClass().As<ProjectileTurretClass>();
        if (!launcher || !launcher->UsesAmmo) continue;
        for (const Ref<ProjectileClass>& projectile : launcher->CompatibleProjectiles) {
            // Projectiles without an ammunition class are left out here, so PopulateRearmItems can
            // dereference cargoClass without a check.
            if (!projectile->AmmoClass || projectile->DefaultAmmoComplement < 1) continue;
            // One entry per ammunition class: two turrets that want 10 and 20 rounds of the same
            // class give a single entry of 30.
            const auto known = std::ranges::find(complements, projectile->AmmoClass, &CargoBayItem::cargoClass);
            if (known != complements.end())
                known->Quantity += projectile->DefaultAmmoComplement;
            else
                complements.push_back({projectile->AmmoClass, projectile->DefaultAmmoComplement});
        }
    }
    return complements;
}

}  // namespace

std::vector<RearmItem> RearmHelper::PopulateRearmItems(Unit& unit, float requiredEquipmentVolume) {
    const std::vector<CargoBayItem> complements = GetAmmoComplements(unit);
    float totalVolume = 0;
    for (const CargoBayItem& complement : complements) totalVolume += complement.GetLoad();
    // Also keeps the division by totalVolume below from dividing by zero, as for a ship without
    // launchers that use ammunition.
    if (requiredEquipmentVolume <= 0 || totalVolume <= 0) return {};

    const CargoBayComponent& hold = *unit.GetCargoBayComponent();
    // The target is the whole equipment load after the purchase, not just the addition. With 40
    // aboard and 20 required it is 60; complements of volume 10 and 30 then get shares of 15 and
    // 45, and if 10 and 30 are held, the shortfalls are 5 and 15.
    const float targetVolume = hold.GetEquipmentLoad() + requiredEquipmentVolume;
    // A multimap, so that two kinds with an equal shortfall both stay in the list.
    std::multimap<float, RearmItem, std::greater<>> byShortfall;
    for (const CargoBayItem& complement : complements) {
        const float shortfall =
            targetVolume * (complement.GetLoad() / totalVolume) - hold.GetVolumeOf(*complement.cargoClass);
        // Rounded up to whole units: a shortfall of 5 at a volume of 2 each gives 3.
        if (shortfall > 0)
            byShortfall.insert(
                {shortfall, {complement.cargoClass, CeilToInt(shortfall / complement.cargoClass->Volume)}});
    }

    std::vector<RearmItem> items;
    for (const auto& [shortfall, item] : byShortfall) items.push_back(item);
    return items;
}

std::optional<int> RearmHelper::GetCostToRearmUnit(Unit& unit, Unit& location, const RearmItem& item) {
    const std::optional<int> price =
        location.GetCargoTrader()->GetSellPrice(*item.cargoClass, unit.GetFaction(), item.RequiredQuantity);
    // The price is per unit. The product is formed in 64 bits, since 3,000,000 times 1,000 would
    // already overflow an int.
    if (price) return SaturateToInt(int64_t{*price} * item.RequiredQuantity);
    Log::Error("Equipment dealer did not give a price for rearm. This is not expected");
    return std::nullopt;
}

void RearmHelper::PerformRearmAndApplyTransaction(Unit& unit, Unit& location, const RearmItem& item, int cost,
                                                  ICreditsSource& creditsSource) {
    unit.GetCargoBayComponent()->AddToCargo(*item.cargoClass, item.RequiredQuantity, true);
    // The cost comes in as a positive number and is negated, so a cost of 500 is registered as
    // -500 for the buyer.
    unit.GetFaction()->RegisterNormalTradeWithFaction(location, location.GetFaction(), static_cast<float>(-cost),
                                                      FactionTransactionType::Trade, item.cargoClass, {},
                                                      item.RequiredQuantity, &creditsSource);
}
