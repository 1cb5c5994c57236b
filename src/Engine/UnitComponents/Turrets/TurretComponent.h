#pragma once

#include "Common/RequestLine.h"
#include "Engine/AutoTurrets/IAutoTurret.h"
#include "Engine/UnitComponents/ComponentBase.h"

class ActiveTurret;
class TurretClass;
struct DamageType;

// An installed turret. It charges from the capacitor and decides whether it may fire. In the active sector its
// ActiveTurret plays the shot out over time; anywhere else the shot is resolved at once.
class TurretComponent : public ComponentBase {
    COMPONENT(TurretComponent, ComponentBase)

public:
    float AiNextRestrictedWeaponsFireTime = 0;  // game clock; kept by the NPC pilot

    Ref<TurretClass> GetTurretClass() const;
    Ref<ActiveTurret> GetActiveTurret() const { return activeTurret; }
    bool IsWeapon() const;
    bool IsMiningLaser() const;
    bool IsMineDropper() const;
    bool ShouldShowFiringArcSprite() const override;

    // Firing. Fire checks no readiness: callers ask first.
    bool Fire(Ref<Unit> target);
    void CancelFiring();
    virtual void OnFiringCancelled();
    virtual bool IsFiring() const;
    virtual bool CanCancelFire() const { return false; }
    virtual bool IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc = false) const;
    virtual bool IsReadyToFireIgnoringTarget() const;
    bool IsUnitReadyToFire() const;

    // Charge
    float GetChargedEnergy() const { return chargedEnergy; }
    void SetChargedEnergy(float value);
    float GetChargedEnergyNormalized() const;
    bool HasFullEnergyCharge() const { return isCharged; }
    bool HasMinimumEnergyCharge() const { return hasMinimumEnergyCharge; }
    float GetChargeMultiplierFromDamage() const;
    virtual bool CanChargeTurret() const;
    bool CanRequireRecharge() const override { return true; }
    bool RequiresRecharge() const override { return !isCharged; }
    void RechargeTick(float elapsedTime) override;
    void RechargeFull() override;
    void RemoveCharge() override { SetChargedEnergy(0); }

    // Ammunition
    virtual bool UsesAmmo() const { return false; }
    virtual int GetAvailableAmmoCount() const { return 0; }
    virtual bool HasRequiredAmmo() const { return false; }
    virtual void RemoveAmmoForFiring() {}
    bool IsOutOfAmmo() const { return UsesAmmo() && !HasRequiredAmmo(); }

    // Range and arc, both in the horizontal plane
    static float GetDistance2D(const Vector3& a, const Vector3& b);
    float GetDistanceTo(const Unit& target) const;
    bool IsTargetInFiringRange(const Unit& target) const;
    bool IsTargetInFiringRange(float distance, bool ignoreMinFiringRange = false) const;
    bool IsPositionInFiringArc(const Vector3& worldPosition) const;
    bool IsLocalPositionInFiringArc(const Vector3& localPosition) const;
    bool IsLocalDirectionInFiringArc(const Vector3& localDirection) const;
    // A random point to aim at on the unit's hull, in the unit's own frame.
    static Vector3 GetUnitSubTargetLocalPosition(const Unit& unit);

    // Automatic fire
    bool GetAutoFire() const { return autoFire; }
    // Asks for what a holder's pass over its turrets reads of this one, without waiting for it.
    void RequestTurretState() const {
        RequestRechargeState();
        RequestLine(&autoTurret);
        RequestLine(&autoFire);
    }
    void SetAutoFire(bool value);
    bool IsAlwaysAutoFire() const;
    bool CanAutoFire() const;
    bool IsAutoFireActive() const;
    void UpdateAutoFire(float elapsedTime);
    // Whether its next UpdateAutoFire would change nothing, unless its unit's modules change first.
    bool IsAutoFireIdle() const { return autoTurret && autoTurret->IsIdle(); }

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
    void OnUserPoweredChanged() override;
    Ref<SceneObject> CreateActiveGameObject() override;
    void LeaveScene() override;

    virtual Ref<ActiveTurret> AddActiveTurretComponent(SceneObject&) { return {}; }
    virtual void OnFired(Ref<Unit> /*target*/) {}
    virtual void InactiveFire(Ref<Unit> /*target*/) {}

    // Lands a shot that was never played out in the scene on a random shield facing.
    void ApplyInactiveHit(Unit& target, const DamageType& hit) const;

private:
    bool IsPoweredAndCharged() const;
    void ChargeTurret(float elapsedTime);
    std::unique_ptr<IAutoTurret> CreateAutoTurret();

    Ref<ActiveTurret> activeTurret;
    std::unique_ptr<IAutoTurret> autoTurret;
    float chargedEnergy = 0;
    bool hasMinimumEnergyCharge = false;
    bool isCharged = false;
    bool autoFire = false;
};
