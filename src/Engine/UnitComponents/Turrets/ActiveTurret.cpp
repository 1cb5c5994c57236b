/*
 * Runs a turret's fire sequence as a small state machine. Fire stores the target and the burst
 * count and enters Prewarm; OnUpdate then moves the state on, and SetFireState does the work of
 * each new state, so entering Firing is what fires a round. Shoot, supplied by the subclass,
 * either calls FinishFiring at once or leaves the shot running for UpdateShot. Init has to come
 * before Fire, since the sequence works on the component and unit it stores. Updates rest while
 * the turret is quiet, and each change of state wakes them.
 */
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"

#include "Engine/ActiveUnits/ActiveUnitComponents.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/FadeOutAudioSource.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Random.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Resting.h"

DESCRIBE(ActiveTurret) {}

void ActiveTurret::Init(TurretComponent& component, Ref<ActiveUnitComponents> link) {
    turretComponent = component;
    unit = component.GetUnit();
    // The link needs the unit and the component to find the pilot, and OnInit comes last because a
    // subclass may start a shot from it.
    SetActiveUnitComponents(link);
    OnInit();
}

void ActiveTurret::SafeDestroy() {
    Cleanup();
    DestroyImmediate(*this);
}

// After SafeDestroy this pass finds the turret idle, unlinked and silent, and has nothing left to
// do.
void ActiveTurret::OnDestroyed() { Cleanup(); }

void ActiveTurret::Cleanup() {
    CancelFiring();
    SetActiveUnitComponents({});
    CleanupFireAudioSource();
    CleanupFireLoopAudioSource();
}

void ActiveTurret::SetActiveUnitComponents(Ref<ActiveUnitComponents> link) {
    // Without this, linking again to the same object would tell the pilot of a removal and an
    // addition that never took place.
    if (link == activeUnitComponents) return;
    const Ref<NpcPilot> pilot = unit && turretComponent ? unit->GetNpcPilot() : nullptr;
    if (const Ref<ActiveUnitComponents> old = std::exchange(activeUnitComponents, link)) {
        std::erase(old->ActiveTurrets, this);
        if (pilot) pilot->NotifyTurretRemoved(*turretComponent);
    }
    if (link) {
        link->ActiveTurrets.push_back(this);
        if (pilot) pilot->NotifyTurretAdded(*turretComponent);
    }
}

Ref<TurretClass> ActiveTurret::GetTurretClass() const {
    return turretComponent ? turretComponent->GetTurretClass() : nullptr;
}

Ref<UnitComponentHolder> ActiveTurret::GetUnitComponents() const { return unit ? unit->GetComponents() : nullptr; }

// Needs a unit, unlike GetUnitComponents and GetFaction, which answer null without one.
Ref<Sector> ActiveTurret::GetSector() const { return unit->GetSector(); }

Ref<Faction> ActiveTurret::GetFaction() const { return unit ? unit->GetFaction() : nullptr; }

Vector3 ActiveTurret::GetSectorPosition() const { return GetSector()->ToLocalPosition(GetObject().GetPosition()); }

bool ActiveTurret::ParentUnitIsAlive() const { return unit && !unit->IsDestroyed(); }

bool ActiveTurret::Fire(Ref<Unit> target) {
    if (IsFiring()) return false;
    // Neither the target nor the ammunition is checked here; that waits for CanLeavePrewarm at the
    // end of the prewarm.
    lastFireTarget = target;
    lastFireEnergy = GetTurretClass()->EnergyCost;
    burstRoundsRemaining = GetFireBurstRounds();
    SetFireState(TurretFireState::Prewarm);
    return true;
}

void ActiveTurret::CancelFiring() { SetFireState(TurretFireState::NotFiring); }

void ActiveTurret::FinishFiring() {
    if (fireState != TurretFireState::Firing) return;
    // With 3 rounds ordered, FireRound leaves 2, then 1, then 0, so the turret passes through
    // BurstCharge twice before it stops.
    SetFireState(burstRoundsRemaining >= 1 ? TurretFireState::BurstCharge : TurretFireState::NotFiring);
}

void ActiveTurret::SetFireState(TurretFireState value) {
    // The new state is in place before its work starts, because that work may change the state
    // again: a round that ends inside FireRound calls this method from within. Listeners then hear
    // of the later change first, so they should read GetFireState and not infer the new state from
    // the old one.
    const TurretFireState old = std::exchange(fireState, value);
    if (old == value) return;
    Resting::Set(*this, ComponentKind::Update, false);
    switch (value) {
        case TurretFireState::NotFiring: burstRoundsRemaining = 0; break;
        case TurretFireState::Prewarm: BeginPrewarm(); break;
        case TurretFireState::Firing: FireRound(); break;
        case TurretFireState::BurstCharge: break;
    }
    OnFireStateChanged(old);
    FireStateChanged(*this, old);
}

void ActiveTurret::BeginPrewarm() {
    firePrewarmStartTime = Time::Now();
    if (const Ref<SceneObject> sound = GetTurretClass()->FireChargeAudioPrefab)
        EngineKVO::Instance()->PlayPooledAudioSource(*sound, GetObject().GetPosition());
}

void ActiveTurret::FireRound() {
    const TurretClass& turretClass = *GetTurretClass();
    // The charge is spent even when the check below calls the shot off.
    ResetRecharge();
    if (turretClass.RequiresTarget && (!lastFireTarget || lastFireTarget->GetSector() != GetSector())) {
        CancelFiring();
        return;
    }

    lastFireTime = Time::Now();
    if (unit->IsActiveInEngine()) {
        CleanupFireLoopAudioSource();  // a loop left over from the last shot would otherwise play for ever
        fireAudioSource = PlayAttachedSound(turretClass.FireAudioPrefab);
        fireLoopAudioSource = PlayAttachedSound(turretClass.FireLoopAudioSource);
        Resting::Set(*this, ComponentKind::Update, false);
    }
    // The aiming error is drawn before Shoot so that the shot can read it, and the count drops
    // before Shoot because FinishFiring depends on it.
    lastFireInaccuracy = GenerateInaccuracy();
    --burstRoundsRemaining;
    if (turretComponent->UsesAmmo()) turretComponent->RemoveAmmoForFiring();
    Shoot(lastFireTarget);
    Fired(*this);
}

void ActiveTurret::OnUpdate() {
    constexpr float loopSoundLinger = 1;  // seconds after the shot
    if (fireState != TurretFireState::Firing && Time::Now() - lastFireTime > loopSoundLinger)
        CleanupFireLoopAudioSource();
    // This may start or end a shot, so IsFiring is asked afterwards. UpdateShot also runs during
    // Prewarm and BurstCharge.
    UpdateFiring(Time::Delta());
    if (IsFiring()) UpdateShot();
    // Most of a fleet's guns are quiet at any moment: one that neither fires nor holds a fading loop has nothing to do
    // until its state changes.
    if (!IsFiring() && !fireLoopAudioSource) Resting::Set(*this, ComponentKind::Update, true);
}

void ActiveTurret::UpdateFiring(float elapsedTime) {
    switch (fireState) {
        case TurretFireState::NotFiring: break;
        case TurretFireState::Prewarm:
            // The comparison is strict, so even a prewarm time of 0 lasts until the clock has
            // moved on.
            if (Time::Now() > firePrewarmStartTime + GetTurretClass()->FirePrewarmTime)
                SetFireState(CanLeavePrewarm() ? TurretFireState::Firing : TurretFireState::NotFiring);
            break;
        case TurretFireState::Firing:
            if (GetTurretClass()->EnergyCostPerSecond > 0) ApplyEnergyCostPerSecond(elapsedTime);
            break;
        case TurretFireState::BurstCharge: UpdateBurstCharge(); break;
    }
}

bool ActiveTurret::CanLeavePrewarm() const {
    // A target that was named must still be valid, even for a turret that could fire without one.
    const bool hasWhatItNeeds = lastFireTarget ? IsTargetValid(lastFireTarget) : !GetTurretClass()->RequiresTarget;
    return hasWhatItNeeds && !turretComponent->IsOutOfAmmo();
}

void ActiveTurret::ApplyEnergyCostPerSecond(float elapsedTime) {
    UnitComponentHolder& holder = *GetUnitComponents();
    // With a charge of 5 and a cost of 20 per second, a step of 0.1 leaves 3.
    const float remaining = holder.GetCapacitorCharge() - GetTurretClass()->EnergyCostPerSecond * elapsedTime;
    holder.SetCapacitorCharge(remaining);
    if (remaining <= 0) CancelFiring();
}

Quaternion ActiveTurret::GenerateInaccuracyInternal(float customInaccuracyMultiplier) const {
    const GameSettings& settings = GameSettings::Current();
    const TurretClass& turretClass = *GetTurretClass();
    if (!settings.TurretInaccuracyEnabled || turretClass.InaccuracyMultiplier <= 0) return {};

    // Damage widens the error: weights of 0.5 and 1 with damage of 0.4 give 0.9.
    const float weight = settings.TurretInaccuracyNormalWeight +
                         turretComponent->GetNormalizedDamage() * settings.TurretInaccuracyDmgWeight;
    // A power above 1 draws the random share toward 0, which makes wide misses rarer: 0.5 to the
    // power of 3 is 0.125.
    const float spread = std::pow(Random::Value(), turretClass.InaccuracyPower);
    const float sign = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    const float pitchShare = Random::Value();
    const float angle = sign * turretClass.InaccuracyMultiplier * customInaccuracyMultiplier * weight * spread *
                        settings.TurretMaxInaccuracyDegrees;
    // The angle is split between pitch and yaw: 4 degrees with a share of 0.25 gives 1 and 3.
    return Euler(pitchShare * angle, (1 - pitchShare) * angle, 0);
}

bool ActiveTurret::IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc) const {
    if (IsFiring()) return false;
    // A turret that needs no target is ready whenever it is idle. Ammunition and charge play no
    // part in the answer.
    return !GetTurretClass()->RequiresTarget || (target && CanFireAt(*target, ignoreFiringArc));
}

bool ActiveTurret::IsTargetValid(Ref<Unit> target) const {
    // Asks only whether an order still makes sense; the firing arc is left to CanFireAt.
    return target && target != unit && target->GetSector() == GetSector() && target->IsTargettable(GetFaction());
}

bool ActiveTurret::CanFireAt(const Unit& target, bool ignoreFiringArc) const {
    return target.GetSector() == GetSector() && target.GetUnitClass()->CanFireAt &&
           GetTurretClass()->CanFireAt(target) &&
           (ignoreFiringArc || IsPositionInFiringArc(target.GetObject().GetPosition()));
}

bool ActiveTurret::IsPositionInFiringArc(const Vector3& worldPosition) const {
    return turretComponent->IsPositionInFiringArc(worldPosition);
}

// A range of 1000 gives 900, which leaves a target some room to move before it is out of reach.
float ActiveTurret::GetMaxTargettingRange() const { return GetTurretClass()->MaxFiringRange * 0.9f; }

float ActiveTurret::GetChargedEnergyNormalized() const { return turretComponent->GetChargedEnergyNormalized(); }

void ActiveTurret::ResetRecharge() { turretComponent->RemoveCharge(); }

bool ActiveTurret::GetAutoFire() const { return turretComponent->GetAutoFire(); }

void ActiveTurret::SetAutoFire(bool value) { turretComponent->SetAutoFire(value); }

Ref<AudioSource> ActiveTurret::PlayAttachedSound(Ref<SceneObject> sound) {
    if (!sound) return {};
    const Ref<AudioSource> source = EngineKVO::Instance()->PlayPooledAudioSource(*sound, GetObject().GetPosition());
    // Besides moving the sound along with the turret, the parent is the mark by which IsAttached
    // knows it.
    if (source) source->GetObject().SetParent(GetObject());
    return source;
}

// A pooled sound that has ended may already be playing for somebody else.
bool ActiveTurret::IsAttached(Ref<AudioSource> source) const {
    return source && source->GetObject().GetParent() == GetObject();
}

void ActiveTurret::CleanupFireAudioSource() {
    // The field is emptied first, so a source that now plays for somebody else is forgotten but
    // left untouched.
    const Ref<AudioSource> source = std::exchange(fireAudioSource, {});
    if (!IsAttached(source)) return;
    source->SetVolume(0);
    source->GetObject().SetParent({});
}

void ActiveTurret::CleanupFireLoopAudioSource() {
    const Ref<AudioSource> source = std::exchange(fireLoopAudioSource, {});
    if (!IsAttached(source)) return;
    // The loop fades where the shot sound is cut to silence. A pooled object may still carry the
    // fader from an earlier use.
    source->GetObject().GetOrAddComponent<FadeOutAudioSource>()->SetEnabled(true);
    source->GetObject().SetParent({});
}
