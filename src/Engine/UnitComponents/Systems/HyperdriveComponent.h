/*
 * Declares a turret-like drive with a three-state cycle. Firing starts the charge, and the
 * recharge tick carries it to activation, where it stays until cancelled.
 */
#pragma once

#include "Engine/UnitComponents/Turrets/TurretComponent.h"

class HyperdriveClass;

// Spools up for a while after it is fired, then holds its ship in the hyperdrive movement state until cancelled.
class HyperdriveComponent : public TurretComponent {
    COMPONENT(HyperdriveComponent, TurretComponent)

public:
    enum class HyperDriveState { Deactivated = 0, Charging = 1, Activated = 2 };

    Ref<HyperdriveClass> GetHyperdriveClass() const;

    HyperDriveState GetState() const { return state; }
    void SetState(HyperDriveState value);
    float GetChargeProgress() const { return chargeProgress; }
    // Neither clamps nor changes the state; a value of 1 or more activates a charging drive at its
    // next tick.
    void SetChargeProgress(float value) { chargeProgress = value; }
    bool IsActivated() const { return state == HyperDriveState::Activated; }

    // Charging already counts as firing.
    bool IsFiring() const override { return state != HyperDriveState::Deactivated; }
    // Gives false while the drive is still charging.
    bool CanCancelFire() const override { return IsActivated(); }
    void OnFiringCancelled() override;
    void RechargeTick(float elapsedTime) override;

protected:
    void OnFired(Ref<Unit> target) override;
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    HyperDriveState state = HyperDriveState::Deactivated;
    // Runs from 0 to 1 and advances only while charging.
    float chargeProgress = 0;
    Vector3 velocity{};
};
