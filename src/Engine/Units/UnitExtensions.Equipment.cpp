/*
 * Reads the state of a unit's hull, shields, turrets, power and cargo without changing it.
 * Everything fitted hangs off the unit's component holder, which may be absent, and the hull state
 * comes from its destructable part. Shield queries go through ShieldOf, which folds a missing
 * holder and a missing shield into one null. The yes-or-no queries then answer false, while the
 * calls that compare all six facings expect a shield to be there.
 */
#include "Engine/Units/UnitExtensions.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/Units/Unit.h"

namespace UnitExtensions {
namespace {

constexpr std::array AllFacings{0, 1, 2, 3, 4, 5};
// The order decides ties: of equally charged facings, the one listed first is returned.
constexpr std::array ForwardFacings{5, 0, 1};

Ref<ShieldComponent> ShieldOf(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->shieldComponent : nullptr;
}

// Looks the shield up once and keeps it in the returned function. The shield is dereferenced only
// on a call, so the function may be built for a unit without one but not used.
auto ChargeOfFacing(const Unit& unit) {
    return [shield = ShieldOf(unit)](int facing) { return shield->GetShieldPointNormalized(facing); };
}

bool IsShieldBelow(const Unit& unit, float threshold) {
    return ShieldOf(unit) && ShieldOf(unit)->GetNormalizedShieldCharge() < threshold;
}

// The first forward facing whose charge no other comes before.
template <class Order>
int FirstForwardFacingBy(const Unit& unit, Order order, float valueWithoutShield, float& normalizedValue) {
    if (!ShieldOf(unit)) {
        // Facing 0 is only a placeholder here. The value tells the cases apart: the caller's
        // extreme for a unit that has a holder but no shield, and 0 for one without a holder.
        normalizedValue = unit.GetComponents() ? valueWithoutShield : 0;
        return 0;
    }
    const int facing = std::ranges::min(ForwardFacings, order, ChargeOfFacing(unit));
    normalizedValue = ChargeOfFacing(unit)(facing);
    return facing;
}

}  // namespace

bool IsHullDamaged(const Unit& unit) { return unit.GetDestructable() && unit.GetDestructable()->IsHullDamaged(); }

bool IsShieldDamaged(const Unit& unit) { return ShieldOf(unit) && ShieldOf(unit)->IsAnyShieldDamaged(); }

bool IsShieldDisabled(const Unit& unit) { return unit.GetComponents() && unit.GetComponents()->HasDisabledShield(); }

bool RequiresRearm(const Unit& unit, float requiredEquipmentLoad) {
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    // At least one unit of space must be free, so a hold filled with other goods does not ask for
    // ammunition it could not take.
    return hold && hold->GetFreeSpace() >= 1 && hold->GetEquipmentLoad01() < requiredEquipmentLoad;
}

bool RequiresRepair(const Unit& unit, bool considerShields, bool considerComponents, float threshold) {
    // The argument types select the overload with three thresholds, whose order is hull,
    // components, shields. A threshold of 0 switches the shield test off, since no charge is below
    // it.
    return RequiresRepair(unit, threshold, considerComponents ? threshold : 0, considerShields ? threshold : 0);
}

bool RequiresRepair(const Unit& unit, float hullConditionThreshold, float componentsConditionThreshold,
                    float shieldConditionThreshold) {
    // A unit that cannot be destroyed never needs repair, whatever the state of its shields or
    // components.
    if (!unit.GetDestructable()) return false;
    // Comparisons are strict, so a hull exactly at its threshold passes. Components are tested by
    // damage, not condition: a threshold of 0.75 becomes a damage limit of 0.25.
    return unit.GetDestructable()->GetHealthNormalized() < hullConditionThreshold ||
           IsShieldBelow(unit, shieldConditionThreshold) ||
           (unit.GetComponents() && UnitComponentHolderExtensions::AnyComponentDamaged(
                                        *unit.GetComponents(), 1 - componentsConditionThreshold));
}

float GetForwardShieldNormallized(const Unit& unit) {
    return ShieldOf(unit) ? ChargeOfFacing(unit)(ShieldComponent::ForwardShieldIndex) : 0;
}

// The unit must have a shield. Returns the charge as a fraction, not the facing that holds it.
float GetHighestShieldNormalized(const Unit& unit) {
    const auto charge = ChargeOfFacing(unit);
    return charge(std::ranges::max(AllFacings, {}, charge));
}

float GetLowestShieldNormalized(const Unit& unit) {
    const auto charge = ChargeOfFacing(unit);
    return charge(std::ranges::min(AllFacings, {}, charge));
}

// Compares absolute points and returns the facing, with the lowest index winning a tie. The unit
// must have a shield.
int GetStrongestShield(const Unit& unit) {
    return std::ranges::max(AllFacings, {}, [&](int facing) { return ShieldOf(unit)->GetShieldPoints(facing); });
}

// Without a shield but with a holder the value is MaxFloat, so such a unit never looks weak to a
// caller comparing values.
int GetWeakestOfForwardShield(const Unit& unit, float& normalizedValue) {
    return FirstForwardFacingBy(unit, std::less(), MaxFloat, normalizedValue);
}

int GetStrongestOfForwardShields(const Unit& unit, float& normalizedValue) {
    return FirstForwardFacingBy(unit, std::greater(), -MaxFloat, normalizedValue);
}

bool HasMiningLaser(const Unit& unit) {
    return unit.GetComponents() && std::ranges::any_of(unit.GetComponents()->Turrets, [](Ref<TurretComponent> turret) {
               return turret->IsMiningLaser();
           });
}

bool HasTractorBeam(const Unit& unit) { return static_cast<bool>(GetTractorTurret(unit)); }

Ref<TractorTurretComponent> GetTractorTurret(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->GetTractorTurret() : nullptr;
}

bool IsPullingUnit(const Unit& unit) { return HasTractorBeam(unit) && GetTractorTurret(unit)->IsPullingUnit(); }

Ref<CapacitorComponent> GetCapacitor(const Unit& unit) {
    return unit.GetComponents() ? unit.GetComponents()->Capacitor : nullptr;
}

// Returns the first matching bay in the holder's order, or null if there is none.
Ref<ComponentBay> GetPowerGeneratorBay(const Unit& unit) {
    if (!unit.GetComponents()) return {};
    for (const Ref<ComponentBay>& bay : unit.GetComponents()->GetBays())
        if (bay->bayType->bayType == BayType::PowerGenerator) return bay;
    return {};
}

bool HasAnyCargo(const Unit& unit) { return unit.GetCargoBayComponent() && unit.GetCargoBayComponent()->HasCargo(); }

// Counts through the component holder, whereas HasAnyCargo asks the cargo bay.
int GetCargoCountOf(const Unit& unit, const CargoClass& cargoClass) {
    return unit.GetComponents() ? unit.GetComponents()->GetCargoCountOf(cargoClass) : 0;
}

}  // namespace UnitExtensions
