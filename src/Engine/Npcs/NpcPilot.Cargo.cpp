/*
 * Scores cargo for a pilot to collect and works the mining lasers of its ship. A score passes the
 * reserved flag, then the fleet's own score and collection preference, and last the pilot's need
 * of ammunition and its greed. Mining takes one of two paths: near the camera in the active sector
 * the turrets fire at the target, elsewhere the hit, the yield and the loading of ore are settled
 * at once. The list of compatible ammunition is shared state, renewed when a score asks for it.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Common/Fleets/ActiveMineOrderState.h"
#include "Common/Fleets/FleetCargoCollectionPreference.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/People/Person.h"
#include "Engine/People/PersonExtensions.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Maths.h"
#include "Math/Random.h"

namespace {

constexpr float MaxAgeOfCachedCompatibleAmmoTypes = 20;  // seconds
constexpr float AmmunitionScore = 10000;                 // outbids any goods
constexpr float VisibleMiningCameraDistance = 1000;
// Taken off the measured distance out of sight: a rock 1000 away is tested against the laser's
// range as if it were 700 away.
constexpr float UnseenMiningExtraReach = 300;

FleetCargoCollectionPreference GetPreferenceNeededFor(const CargoClass& cargoClass, bool isOurAmmunition) {
    using enum FleetCargoCollectionPreference;
    // Equipment is judged before IsTraded, so a traded piece of equipment still needs one of the
    // two equipment preferences.
    if (cargoClass.IsEquipment) return isOurAmmunition ? CompatibleEquipment : IncompatibleEquipment;
    return cargoClass.IsTraded ? TradableCargo : Nothing;
}

// Fills the holds in turn, from a random one on. What fits nowhere is lost.
void ShareOreAmongFleet(const Fleet& fleet, CargoClass& ore, int quantity) {
    const std::vector<Ref<UnitComponentHolder>>& ships = fleet.GetShips();
    const int first = Random::Range(0, static_cast<int>(ships.size()));
    for (std::size_t i = 0; i < ships.size() && quantity > 0; ++i) {
        const Ref<UnitComponentHolder> ship = ships[(first + i) % ships.size()];
        if (!ship || !ship->GetCargoBayComponent()) continue;
        const int share = std::min(quantity, ship->GetCargoBayComponent()->GetFreeSpaceFor(ore));
        if (share > 0) ship->GetCargoBayComponent()->AddToCargo(ore, share, true);
        quantity -= share;
    }
}

}  // namespace

void NpcPilot::CacheCompatibleAmmoTypes(Unit& unit, std::vector<int>& cargoClassIds) {
    // Cleared before the components are checked, so that a unit without them ends with an empty
    // list and not with its former one.
    cargoClassIds.clear();
    if (!unit.GetComponents()) return;
    for (const Ref<CargoClass>& ammo : unit.GetComponents()->YieldAllCompatibleAmmoCargoClasses())
        if (std::ranges::count(cargoClassIds, ammo->UniqueId) == 0) cargoClassIds.push_back(ammo->UniqueId);
}

void NpcPilot::RecacheCompatibleAmmoTypesIfRequired() {
    // The time is stamped even when the list comes out empty, so a ship that takes no ammunition
    // is not searched again at every question. At exactly 20 seconds the list still holds; beyond
    // that it is rebuilt.
    if (!currentUnit || (lastCachedCompatibleAmmoTypes &&
                         Time::Now() - *lastCachedCompatibleAmmoTypes <= MaxAgeOfCachedCompatibleAmmoTypes))
        return;
    CacheCompatibleAmmoTypes(*currentUnit, compatibleAmmoTypes);
    lastCachedCompatibleAmmoTypes = Time::Now();
}

bool NpcPilot::IsCargoClassCompatible(const CargoClass& cargoClass) {
    RecacheCompatibleAmmoTypesIfRequired();
    return std::ranges::count(compatibleAmmoTypes, cargoClass.UniqueId) > 0;
}

float NpcPilot::ScoreCargoToCollect(Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                                    CargoOwnership cargoOwnership) {
    if (cargoClass.IsReserved) return Fleet::NpcCargoCollectScore_Never;
    const bool isOurAmmunition = cargoClass.IsEquipment && IsCargoClassCompatible(cargoClass);
    if (fleet) {
        // The fleet's score is final unless it is DontCare. Cargo owned by others is also left to
        // the fleet here; the pilot's own refusal of it below applies only without one.
        const float fleetScore =
            fleet->ScoreCargoToCollect(this, cargoUnit, cargoClass, availableQuantity, cargoOwnership);
        if (fleetScore != Fleet::NpcCargoCollectScore_DontCare) return fleetScore;
        if (!HasAll(fleet->Settings->CargoCollectionPreference, GetPreferenceNeededFor(cargoClass, isOurAmmunition)))
            return Fleet::NpcCargoCollectScore_Never;
    } else if (cargoOwnership == CargoOwnership::OwnedByOther) {
        return 0;
    }
    if (isOurAmmunition) return AmmunitionScore + static_cast<float>(availableQuantity);

    const float value = ActiveFleetOrder::ScoreCargoToCollectBasedOnValue(cargoClass, availableQuantity);
    // Greed lowers the bar in a straight line: at 0.25 goods must be worth more than 750 and
    // equipment more than 7500, at 1 more than 0. Pilots of the local faction skip the bar.
    // Equipment that passes counts for a tenth, so 12000 scores 1200.
    const float worthStoppingFor = Lerp(cargoClass.IsEquipment ? 10000.0f : 1000.0f, 0.0f, person->Greed);
    if (value <= worthStoppingFor && !PersonExtensions::IsLocalFaction(*person)) return 0;
    return cargoClass.IsEquipment ? value * 0.1f : value;
}

bool NpcPilot::UseActiveMining() const {
    return currentUnit->IsInActiveSector() && currentUnit->IsNearCamera(VisibleMiningCameraDistance);
}

void NpcPilot::UpdateMining(ActiveMineOrder& mineOrder) {
    if (!mineOrder.IsMineTargetValid() || mineOrder.GetState() != ActiveMineOrderState::Mining) return;
    if (UseActiveMining())
        UpdateMiningWhenActive(*mineOrder.GetMineTarget(), mineOrder);
    else
        UpdateMiningWhenInactive(*mineOrder.GetMineTarget(), mineOrder);
}

void NpcPilot::UpdateMiningWhenActive(Unit& mineTarget, ActiveMineOrder& mineOrder) {
    // Fires at most one laser a call: the first that is ready ends the loop, and the cooldown it
    // sets spaces out the next shot.
    if (!HasComponentUseCooldownTimeExpired()) return;
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets) {
        if (!turret->IsMiningLaser() || !turret->IsReadyToFire(mineTarget)) continue;
        turret->Fire(mineTarget);
        mineOrder.SetIsIdle(false);
        UpdateNextComponentUseCooldownTimeForWeaponsFire();
        return;
    }
}

void NpcPilot::UpdateMiningWhenInactive(Unit& mineTarget, ActiveMineOrder& mineOrder) {
    const float distance =
        Maths::GetDistanceIgnoreY(mineTarget.GetSectorPosition(), GetSectorPosition()) - UnseenMiningExtraReach;
    for (const Ref<TurretComponent>& turret : currentUnitComponents->Turrets) {
        // Checked again before each laser, because the one before may have used up the rock and
        // destroyed it.
        if (!mineTarget.IsValidAndNotDestroyed()) return;
        const auto laser = turret.As<LaserTurretComponent>();
        if (!laser || !laser->IsMiningLaser() || !laser->IsReadyToFireIgnoringTarget() ||
            !laser->IsTargetInFiringRange(distance, true))
            continue;
        mineOrder.SetIsIdle(false);
        if (laser->GetTurretClass()->AIConventionalWeapon) currentUnitComponents->RegisterWeaponsFire();
        laser->RemoveCharge();

        Asteroid& rock = *mineTarget.GetAsteroid();
        const Ref<CargoClass> ore =
            rock.RegisterDamage(CalculateMineTurretDamage(*laser)) ? rock.GetRandomCargoYieldType() : nullptr;
        if (!ore) continue;
        const int quantity = rock.GetRandomYieldQuantity();
        // The whole quantity leaves the rock before it is shared out, so ore that no hold has room
        // for is used up as well.
        rock.DecreaseYieldAndDestroyIfDepleted(*ore, quantity);
        ShareOreAmongFleet(*fleet, *ore, quantity);
    }
}

float NpcPilot::CalculateMineTurretDamage(const LaserTurretComponent& mineTurret) {
    const LaserTurretClass& laser = *mineTurret.GetLaserTurretClass();
    return laser.GetRandomDamageFromEnergy() * laser.MiningDamageMultiplier;
}

// Rests on a single random draw, so two calls for one laser can differ: a draw of 30 with a
// multiplier of 2 and an interval of 4 gives 15.
float NpcPilot::CalculateMineTurretDamagePerSecond(const LaserTurretComponent& mineTurret) {
    return CalculateMineTurretDamage(mineTurret) / mineTurret.GetTurretClass()->GetFireInterval();
}
