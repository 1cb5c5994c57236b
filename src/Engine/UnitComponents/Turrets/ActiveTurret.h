/*
 * Splits turret fire between a fixed sequence and the hooks that subclasses fill in: the private
 * steps decide when something happens, the virtual methods what. A subclass supplies Shoot and,
 * for a shot that lasts, UpdateShot. It must also see that FinishFiring or CancelFiring is called,
 * because the base class leaves Firing by itself only when the target is missing or a running
 * energy cost empties the capacitor.
 */
#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnitComponents;
class AudioSource;
class EngineKVO;
class Faction;
class Sector;
class TurretClass;
class TurretComponent;
class Unit;
class UnitComponentHolder;

// The stages of a turret's fire sequence.
enum class TurretFireState { NotFiring = 0, Prewarm = 1, Firing = 2, BurstCharge = 3 };

// The in-scene side of a turret. It turns a fire order into a timed sequence: the prewarm, the shot, and any further
// rounds of a burst, with their sounds and aiming error.
class ActiveTurret : public Component {
    COMPONENT(ActiveTurret, Component)

public:
    // Raised after OnFireStateChanged, so the subclass has dealt with the change before listeners
    // hear of it.
    Event<ActiveTurret&, TurretFireState> FireStateChanged;  // carries the old state
    // Raised for each round of a burst, but not for a round called off for want of a target.
    Event<ActiveTurret&> Fired;

    void Init(TurretComponent& component, Ref<ActiveUnitComponents> link);
    void SafeDestroy();

    Ref<TurretComponent> GetTurretComponent() const { return turretComponent; }
    Ref<TurretClass> GetTurretClass() const;
    Ref<ActiveUnitComponents> GetActiveUnitComponents() const { return activeUnitComponents; }
    void SetActiveUnitComponents(Ref<ActiveUnitComponents> link);
    Ref<Unit> GetUnit() const { return unit; }
    Ref<UnitComponentHolder> GetUnitComponents() const;
    Ref<Sector> GetSector() const;
    Ref<Faction> GetFaction() const;
    Vector3 GetSectorPosition() const;
    bool ParentUnitIsAlive() const;

    // Firing
    bool Fire(Ref<Unit> target);  // false while an earlier order is still being carried out
    void CancelFiring();
    // Ends one round and lets the burst go on, whereas CancelFiring drops the remaining rounds
    // too.
    void FinishFiring();
    TurretFireState GetFireState() const { return fireState; }
    bool IsFiring() const { return fireState != TurretFireState::NotFiring; }
    Ref<Unit> GetLastFireTarget() const { return lastFireTarget; }
    float GetLastFireTime() const { return lastFireTime; }
    void SetLastFireTime(float value) { lastFireTime = value; }
    float GetLastFireEnergy() const { return lastFireEnergy; }
    const Quaternion& GetLastFireInaccuracy() const { return lastFireInaccuracy; }
    Ref<AudioSource> GetLastFireAudioGameObject() const { return fireAudioSource; }

    // Targets
    bool IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc = false) const;
    bool IsTargetValid(Ref<Unit> target) const;
    virtual bool CanFireAt(const Unit& target, bool ignoreFiringArc) const;
    bool IsPositionInFiringArc(const Vector3& worldPosition) const;
    float GetMaxTargettingRange() const;

    // Passed on to the turret component
    float GetChargedEnergyNormalized() const;
    void ResetRecharge();
    bool GetAutoFire() const;
    void SetAutoFire(bool value);

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

    virtual void OnInit() {}
    virtual int GetFireBurstRounds() const { return 1; }
    virtual void Shoot(Ref<Unit> /*target*/) {}
    virtual void UpdateShot() {}
    // Does nothing here, so a subclass that orders more than one round must go on to Firing or
    // cancel in its own version.
    virtual void UpdateBurstCharge() {}
    virtual void ApplyEnergyCostPerSecond(float elapsedTime);
    virtual void OnFireStateChanged(TurretFireState /*oldFireState*/) {}
    virtual Quaternion GenerateInaccuracy() const { return GenerateInaccuracyInternal(1); }

    // Entering Firing fires a round at once, at whatever target was last set.
    void SetFireState(TurretFireState value);
    void SetLastFireTarget(Ref<Unit> target) { lastFireTarget = target; }
    Quaternion GenerateInaccuracyInternal(float customInaccuracyMultiplier) const;

private:
    void UpdateFiring(float elapsedTime);
    bool CanLeavePrewarm() const;
    void BeginPrewarm();
    void FireRound();

    Ref<AudioSource> PlayAttachedSound(Ref<SceneObject> sound);
    bool IsAttached(Ref<AudioSource> source) const;
    void CleanupFireAudioSource();
    void CleanupFireLoopAudioSource();
    void Cleanup();

    Ref<TurretComponent> turretComponent;
    Ref<ActiveUnitComponents> activeUnitComponents;
    Ref<Unit> unit;
    // Kept when the shot ends, so it may name the unit of an earlier order.
    Ref<Unit> lastFireTarget;
    Ref<AudioSource> fireAudioSource;
    Ref<AudioSource> fireLoopAudioSource;
    TurretFireState fireState = TurretFireState::NotFiring;
    Quaternion lastFireInaccuracy;
    int burstRoundsRemaining = 0;
    float lastFireEnergy = 0;
    float firePrewarmStartTime = 0;  // game clock
    // Moves on with each round, which lets a burst time its gaps from it.
    float lastFireTime = 0;          // game clock
};
