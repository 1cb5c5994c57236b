/*
 * Runs an installed turret from charging to the shot. RechargeTick moves energy from the capacitor
 * into the turret, SetChargedEnergy turns the level into flags, and IsReadyToFire reads them along
 * with the state of the unit, ammunition and target. Fire then hands the shot to the active turret
 * if CreateActiveGameObject has made one, or else spends the charge and calls InactiveFire.
 * Attaching and detaching keep the holder's turret list, counts and ranges in step, and
 * UpdateAutoFire drives automatic fire.
 */
#include "Engine/UnitComponents/Turrets/TurretComponent.h"

#include "Common/Units/AutoTurretFireMode.h"
#include "Common/Units/DamageDirectType.h"
#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitComponents.h"
#include "Engine/AutoTurrets/AutoTurret.h"
#include "Engine/AutoTurrets/PointDefenceAutoTurret.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Utils/LogWrapper.h"

DESCRIBE(TurretComponent) {}

Ref<TurretClass> TurretComponent::GetTurretClass() const { return GetClassAs<TurretClass>(); }

bool TurretComponent::IsWeapon() const { return GetTurretClass()->IsWeapon(); }

bool TurretComponent::IsMiningLaser() const { return GetTurretClass()->IsMiningLaser(); }

bool TurretComponent::IsMineDropper() const { return GetTurretClass()->DefaultTurretGroup == TurretGroups::Mine; }

bool TurretComponent::ShouldShowFiringArcSprite() const { return !GetTurretClass()->IgnoreFiringArc; }

// Does not test readiness, so callers ask IsReadyToFire or IsReadyToFireIgnoringTarget first. The
// result is the active turret's answer; without one it is true.
bool TurretComponent::Fire(Ref<Unit> target) {
    if (GetTurretClass()->AIConventionalWeapon) GetUnitComponents()->RegisterWeaponsFire();
    RequestRecharge();
    OnFired(target);
    if (activeTurret) return activeTurret->Fire(target);

    RemoveCharge();
    InactiveFire(target);
    return true;
}

// The hit carries this turret's position, faction and unit, and lands on a random shield facing.
// With damage switched off, or on a target without a destructable part, it ends after the trace
// line.
void TurretComponent::ApplyInactiveHit(Unit& target, const DamageType& hit) const {
    LogWrapper::Trace("Applying damage {0} to {1}", hit.Damage, target);
    if (!GameSettings::Current().debugSettings->DamageEnabled || !target.GetDestructable()) return;
    const int facing = Random::Range(0, ShieldClass::FacingCount);
    target.GetDestructable()->ApplyDamage(GetObject().GetPosition(), GetFaction(), GetUnit(), hit,
                                          DamageDirectType::Direct, facing);
}

void TurretComponent::CancelFiring() {
    if (IsFiring()) OnFiringCancelled();
}

void TurretComponent::OnFiringCancelled() {
    if (activeTurret) activeTurret->CancelFiring();
}

void TurretComponent::OnUserPoweredChanged() {
    ComponentBase::OnUserPoweredChanged();
    if (!IsPoweredAndEnergySupplied() && CanCancelFire()) CancelFiring();
}

bool TurretComponent::IsFiring() const { return activeTurret && activeTurret->IsFiring(); }

bool TurretComponent::IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc) const {
    if (!IsPoweredAndCharged()) return false;
    // The firing arc is left to the active turret. Without one it is not tested here, and
    // ignoreFiringArc has no effect.
    if (activeTurret && !activeTurret->IsReadyToFire(target, ignoreFiringArc)) return false;
    if (IsOutOfAmmo()) return false;
    return !GetTurretClass()->RequiresTarget ||
           (target && target->IsValidAndNotDestroyed() && IsTargetInFiringRange(*target));
}

bool TurretComponent::IsReadyToFireIgnoringTarget() const {
    // The qualified call skips overrides of IsFiring, so a tractor beam that merely holds a unit
    // does not fail this test.
    return IsPoweredAndCharged() && !TurretComponent::IsFiring() && !IsOutOfAmmo();
}

bool TurretComponent::IsPoweredAndCharged() const {
    return hasMinimumEnergyCharge && IsEnabled() && IsPoweredAndEnergySupplied() && IsUnitReadyToFire();
}

bool TurretComponent::IsUnitReadyToFire() const {
    const UnitComponentHolder& holder = *GetUnitComponents();
    return !holder.IsDocked() && holder.IsFullyDecloaked() && !holder.IsUnderConstructionOrDismantling();
}

void TurretComponent::SetChargedEnergy(float value) {
    if (value == chargedEnergy) return;
    const TurretClass& turretClass = *GetTurretClass();
    // With an EnergyCost of 100 and a required minimum of 20, a value of 30 sets
    // hasMinimumEnergyCharge but not isCharged: the turret may fire and still goes on charging. A
    // value of 130 is cut to 100.
    chargedEnergy = Clamp(value, 0, turretClass.EnergyCost);
    isCharged = chargedEnergy >= turretClass.EnergyCost;
    hasMinimumEnergyCharge = chargedEnergy >= turretClass.GetMinFireRequiredEnergy();
    if (isCharged) return;
    RequestRecharge();
    if (const Ref<UnitComponentHolder> holder = GetUnitComponents()) holder->SetAnyTurretRequiresRecharge(true);
}

float TurretComponent::GetChargedEnergyNormalized() const { return chargedEnergy / GetTurretClass()->EnergyCost; }

float TurretComponent::GetChargeMultiplierFromDamage() const {
    return GetEfficiency(GameSettings::Current().componentDamageEffectSettings->DamagedTurretChargeRateEffect);
}

// A turret without ammunition draws nothing from the capacitor, and one that is firing waits until
// it has stopped.
bool TurretComponent::CanChargeTurret() const { return !IsOutOfAmmo() && !IsFiring(); }

void TurretComponent::RechargeTick(float elapsedTime) {
    if (!isCharged && CanChargeTurret()) ChargeTurret(elapsedTime);
}

void TurretComponent::ChargeTurret(float elapsedTime) {
    // A damaged turret gains only a share of what it lacks, and would never quite fill without this.
    constexpr float leastGain = 0.0001f;

    const TurretClass& turretClass = *GetTurretClass();
    // The least of what is missing, what the rate allows and what the capacitor holds. At 95 of
    // 100, with 10 allowed in this tick and 3 in the capacitor, the amount is 3.
    const float amount = std::min({turretClass.EnergyCost - chargedEnergy,
                                   turretClass.EnergyChargeRate * GetEnergySupply() * elapsedTime,
                                   GetUnitComponents()->GetCapacitorCharge()});
    // Must come before the minimum gain is applied, or an empty capacitor would still fill the
    // turret little by little.
    if (amount <= 0) return;
    SetChargedEnergy(chargedEnergy + std::max(amount * GetChargeMultiplierFromDamage(), leastGain));
    // The capacitor pays the whole amount while damage reduces what is stored: at a multiplier of
    // 0.5, drawing 3 adds 1.5.
    DrawEnergy(amount);
}

void TurretComponent::RechargeFull() { SetChargedEnergy(GetTurretClass()->EnergyCost); }

// Height is dropped, so units above one another are at distance 0 and ranges are measured on the
// plane.
float TurretComponent::GetDistance2D(const Vector3& a, const Vector3& b) { return Length(WithY(a - b, 0)); }

float TurretComponent::GetDistanceTo(const Unit& target) const {
    return GetDistance2D(target.GetObject().GetPosition(), GetObject().GetPosition());
}

bool TurretComponent::IsTargetInFiringRange(const Unit& target) const {
    return IsTargetInFiringRange(GetDistanceTo(target));
}

bool TurretComponent::IsTargetInFiringRange(float distance, bool ignoreMinFiringRange) const {
    const TurretClass& turretClass = *GetTurretClass();
    // The minimum range holds just for a unit that is active in the engine. Both bounds are
    // exclusive: with 20 and 100, distances of exactly 20 and 100 are out of range.
    const bool hasMinimum = !ignoreMinFiringRange && turretClass.MinFiringRange > 0 && GetUnit()->IsActiveInEngine();
    if (hasMinimum && distance <= turretClass.MinFiringRange) return false;
    return distance < turretClass.MaxFiringRange;
}

bool TurretComponent::IsPositionInFiringArc(const Vector3& worldPosition) const {
    return GetTurretClass()->IgnoreFiringArc ||
           IsLocalPositionInFiringArc(GetObject().InverseTransformPoint(worldPosition));
}

bool TurretComponent::IsLocalPositionInFiringArc(const Vector3& localPosition) const {
    return IsLocalDirectionInFiringArc(Normalized(localPosition));
}

bool TurretComponent::IsLocalDirectionInFiringArc(const Vector3& localDirection) const {
    const ComponentBay& mount = *GetBay();
    // The arc is centred on yaw 0 of the turret's own object, so a width of 90 admits yaws from
    // -45 to 45.
    return mount.HasFullArc() || std::abs(Yaw(localDirection)) <= mount.GetArcWidth() * 0.5f;
}

Vector3 TurretComponent::GetUnitSubTargetLocalPosition(const Unit& unit) {
    return unit.GetActiveUnit() ? unit.GetActiveUnit()->GetRandomHullTargetLocalPosition() : Vector3();
}

// Switching on also sets the holder's flag and wakes its automatic turrets. Switching off changes
// this turret alone and leaves the holder's flag, which others may still need.
void TurretComponent::SetAutoFire(bool value) {
    autoFire = value;
    if (!value || !GetUnitComponents()) return;
    GetUnitComponents()->SetHasAutoFireTurrets(true);
    GetUnitComponents()->WakeAutoFireTurrets();
}

bool TurretComponent::IsAlwaysAutoFire() const { return GetTurretClass()->IsPointDefence; }

bool TurretComponent::CanAutoFire() const { return GetTurretClass()->AIConventionalWeapon; }

bool TurretComponent::IsAutoFireActive() const {
    // Point defence ignores both its own switch and the holder's.
    if (IsAlwaysAutoFire()) return true;
    return autoFire && GetUnitComponents()->AreAutoTurretsOperating();
}

void TurretComponent::UpdateAutoFire(float elapsedTime) {
    if (!autoTurret) autoTurret = CreateAutoTurret();
    autoTurret->Update(elapsedTime);
}

std::unique_ptr<IAutoTurret> TurretComponent::CreateAutoTurret() {
    if (GetTurretClass()->IsPointDefence) return std::make_unique<PointDefenceAutoTurret>(*this);
    return std::make_unique<AutoTurret>(*this);
}

void TurretComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    const TurretClass& turretClass = *GetTurretClass();
    holder.Turrets.push_back(this);
    holder.RefreshLauncherTurrets();
    holder.SetAnyTurretRequiresRecharge(true);
    holder.WakeAutoFireTurrets();
    holder.UpdateTurretRangesWithTurret(*this);
    if (turretClass.UsesAmmo) holder.SetAnyTurretUsesAmmo(true);
    if (turretClass.AIConventionalWeapon) {
        holder.SetIsArmedWithConventionalWeapons(true);
        holder.ChangeConventionalTurretCount(1);
        if (TurretControllerSpawner::ShouldAutomateTurrets(holder.GetUnit())) {
            TurretControllerSpawner::SetupAutoTurretModule(*holder.GetUnit());
            SetAutoFire(true);
        }
    }
    holder.InvalidateCombatRating();
    if (turretClass.IsPointDefence) {
        SetAutoFire(true);
        holder.UpdateEstimatedPointDefenceEffectiveness();
    }
}

void TurretComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    const TurretClass& turretClass = *GetTurretClass();
    if (turretClass.AIConventionalWeapon) holder.ChangeConventionalTurretCount(-1);
    // The turret must be off the list before the recounts below. Its range or ammunition use may
    // have been the deciding one, so these are worked out afresh rather than adjusted.
    std::erase(holder.Turrets, this);
    holder.RefreshLauncherTurrets();
    holder.InvalidateCombatRating();
    holder.UpdateTurretRanges();
    holder.RefreshIsArmed();
    holder.RefreshAnyTurretUsesAmmo();
    if (turretClass.IsPointDefence) holder.UpdateEstimatedPointDefenceEffectiveness();
}

Ref<SceneObject> TurretComponent::CreateActiveGameObject() {
    const TurretClass& turretClass = *GetTurretClass();
    const Ref<SceneObject> object = turretClass.TurretPrefab ? Instantiate(*turretClass.TurretPrefab, GetObject())
                                                             : SceneObject::Create({}, GetObject());
    object->SetName(turretClass.GetObject().GetName());

    activeTurret = AddActiveTurretComponent(*object);
    // A null component leaves the turret without an active part: the object is still returned, and
    // Fire keeps to the inactive path.
    if (activeTurret) {
        object->SetLocalPosition({});
        object->SetLocalRotation({});
        const Ref<ActiveUnit> model = GetUnit()->GetActiveUnit();
        activeTurret->Init(*this, model ? model->GetComponent<ActiveUnitComponents>() : nullptr);
    }
    return object;
}

void TurretComponent::LeaveScene() {
    if (activeTurret) activeTurret->SafeDestroy();
    // Fire and IsFiring branch on this pointer, so clearing it sends later shots down the inactive
    // path.
    activeTurret = nullptr;
    ComponentBase::LeaveScene();
}
