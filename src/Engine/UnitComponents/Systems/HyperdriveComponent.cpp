/*
 * Takes the hyperdrive from firing through charging to activation. OnFired starts the charge,
 * RechargeTick advances it, and a cancel returns the drive to Deactivated. The holder is told of
 * the drive on attaching and detaching.
 */
#include "Engine/UnitComponents/Systems/HyperdriveComponent.h"

#include "Engine/UnitComponents/Systems/HyperdriveClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"

DESCRIBE(HyperdriveComponent) {}

Ref<HyperdriveClass> HyperdriveComponent::GetHyperdriveClass() const { return GetClassAs<HyperdriveClass>(); }

void HyperdriveComponent::SetState(HyperDriveState value) {
    if (std::exchange(state, value) == value) return;
    // Charging keeps the present progress, so a partly charged drive can be restored; the other
    // states force it to 0 or 1.
    if (value != HyperDriveState::Charging) chargeProgress = IsActivated() ? 1 : 0;
}

void HyperdriveComponent::OnFired(Ref<Unit>) {
    // Bypasses SetState, which would leave old progress in place.
    state = HyperDriveState::Charging;
    chargeProgress = 0;
}

void HyperdriveComponent::OnFiringCancelled() {
    TurretComponent::OnFiringCancelled();
    SetState(HyperDriveState::Deactivated);
}

void HyperdriveComponent::RechargeTick(float elapsedTime) {
    TurretComponent::RechargeTick(elapsedTime);
    if (IsActivated()) {
        GetUnit()->GetObject().Translate(velocity * elapsedTime);
    } else if (state == HyperDriveState::Charging) {
        // With a ChargeTime of 8, a tick of 0.5 seconds adds 0.0625, so 16 ticks activate the
        // drive.
        chargeProgress += elapsedTime / GetHyperdriveClass()->ChargeTime;
        if (chargeProgress >= 1) SetState(HyperDriveState::Activated);
    }
}

void HyperdriveComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    TurretComponent::OnAttachedToUnit(holder);
    holder.SetHyperdrive(this);
}

void HyperdriveComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    TurretComponent::OnDetachedFromUnit(holder);
    holder.SetHyperdrive({});
}
