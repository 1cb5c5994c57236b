/*
 * Keeps the hold of a tractor beam on one unit. Target and turret point at each other, and
 * SetTractorTarget changes both ends: pulling, letting go, cancelling and detaching all go through
 * it. A held unit other than cargo makes the turret count as firing.
 */
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/UnitComponents/Turrets/ActiveTractorTurret.h"
#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

DESCRIBE(TractorTurretComponent) {}

Ref<TractorTurretClass> TractorTurretComponent::GetTractorTurretClass() const {
    return GetClassAs<TractorTurretClass>();
}

void TractorTurretComponent::SetTractorTarget(Ref<Unit> target) {
    const Ref<Unit> old = std::exchange(tractorTarget, target);
    if (old == target) return;
    // Another turret may have taken the unit over by now, and its claim must not be wiped when
    // this one lets go.
    if (old && old->GetTractorer() == this) old->SetTractorer({});
    if (target) target->SetTractorer(this);
}

void TractorTurretComponent::PullUnit(Ref<Unit> target) {
    StopPullingUnit();
    SetTractorTarget(target);
}

bool TractorTurretComponent::IsPullingUnit() const {
    return tractorTarget && tractorTarget->GetUnitType() != UnitType::Cargo;
}

bool TractorTurretComponent::CanPullUnitThroughWormhole(const Unit& target) {
    const bool isPiloted = target.GetComponents() && target.GetComponents()->GetPilotPerson();
    return HasAny(UnitType::Cargo | UnitType::Debris | UnitType::Ship, target.GetUnitType()) && !isPiloted;
}

void TractorTurretComponent::TractorInCargo(Cargo& cargo) {
    // An emptied container gives up its owner as it goes.
    const Ref<Faction> owner = cargo.GetUnit()->GetFaction();
    // Read before collecting, which may lower the quantity: a container of 30 with room for 10
    // aboard reports 30 desired and 10 transferred.
    const int desiredQuantity = cargo.Quantity;
    Unit& collector = *GetUnit();

    const int transferred = cargo.CollectAndDestroyIfEmpty(collector.GetCargoBayComponent());
    if (const Ref<CargoClass> cargoClass = cargo.GetCargoClass())
        GetEngine()->HandleCargoTractoredByUnit(cargo, owner, *cargoClass, collector, desiredQuantity, transferred);
    StopPullingUnit();
}

// A tow counts as firing even when no beam is running, so the turret does not recharge during it
// and CancelFiring can end it.
bool TractorTurretComponent::IsFiring() const { return LaserTurretComponent::IsFiring() || IsPullingUnit(); }

void TractorTurretComponent::OnFiringCancelled() {
    LaserTurretComponent::OnFiringCancelled();
    StopPullingUnit();
}

void TractorTurretComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    LaserTurretComponent::OnAttachedToUnit(holder);
    holder.SetTractorTurret(this);
}

void TractorTurretComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    LaserTurretComponent::OnDetachedFromUnit(holder);
    StopPullingUnit();
    if (holder.GetTractorTurret() == this) holder.SetTractorTurret({});
}

Ref<ActiveTurret> TractorTurretComponent::AddActiveTurretComponent(SceneObject& object) {
    return object.AddComponent<ActiveTractorTurret>();
}

void TractorTurretComponent::InactiveFire(Ref<Unit> target) {
    // The base call deals the laser hit first; then cargo is taken aboard at once, with no pulling
    // phase.
    LaserTurretComponent::InactiveFire(target);
    if (target && target->CargoComponent) TractorInCargo(*target->CargoComponent);
}
