/*
 * Runs the cloak's cycle from decloaked through cloaking to cloaked and back through decloaking.
 * StartCloak and StartDecloak go through the turret's fire and cancel calls, whose hooks OnFired
 * and OnFiringCancelled change the state. UpdateCloak then moves the progress on until
 * SetCloakProgress ends the transition. SetState is the one place where the state changes, so that
 * the holder is told and ApplyState runs the effects of each new state.
 */
#include "Engine/UnitComponents/Systems/CloakComponent.h"

#include <stdexcept>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/UnitComponents/Systems/CloakComponentClass.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioSource.h"

namespace {

void PlayCloakSound(Ref<AudioSource> sound, SceneObject& cloak) {
    if (!sound) return;
    const Ref<AudioSource> playing = EngineKVO::Instance()->PlayPooledAudioSource(*sound, cloak.GetPosition());
    // Parenting makes the sound travel with the ship.
    if (playing) playing->GetObject().SetParent(cloak);
}

}  // namespace

DESCRIBE(CloakComponent) {}

Ref<CloakComponentClass> CloakComponent::GetCloakComponentClass() const { return GetClassAs<CloakComponentClass>(); }

void CloakComponent::SetState(CloakState value) {
    // Setting the current state again does nothing, so sounds and charge removal do not repeat.
    if (std::exchange(state, value) == value) return;
    // Only the cloak registered in the holder reports to it. The state is already stored by then,
    // even if no unit is attached; OnAttachedToUnit applies it later.
    if (const Ref<UnitComponentHolder> holder = GetUnitComponents(); holder && holder->cloakComponent.Get() == this)
        holder->NoteCloakState(value);
    if (GetUnit())
        ApplyState();
    else if (value == CloakState::Cloaking || value == CloakState::Cloaked)
        Log::Error("Cannot apply cloak state. No unit attached");
}

void CloakComponent::ApplyState() {
    const bool isAudible = GetUnit()->IsActiveInEngine();
    switch (state) {
        case CloakState::Decloaked:
            // Drops the charge gathered while decloaking as well, so recharging starts from
            // nothing once the ship is visible.
            RemoveCharge();
            cloakProgress = 0;
            break;
        case CloakState::Cloaking:
            SilenceTurrets();
            if (isAudible) PlayCloakAudio();
            break;
        // Trims any overshoot from the last step, such as 1.02, back to 1.
        case CloakState::Cloaked: cloakProgress = 1; break;
        case CloakState::Decloaking:
            if (isAudible) PlayDecloakAudio();
            RemoveCharge();
            break;
    }
    GetUnit()->UpdateDetectionRadius();
}

void CloakComponent::SilenceTurrets() {
    // Loops over a copy, so a change to the holder's list during CancelFiring cannot break the
    // loop. The state is already Cloaking, so OnFiringCancelled would ignore a cancel that reached
    // this cloak.
    for (const Ref<TurretComponent>& turret : std::vector(GetUnitComponents()->Turrets)) turret->CancelFiring();
}

void CloakComponent::SetCloakProgress(float value) {
    // An unchanged value returns before the state check, so it does not throw even when cloaked or
    // decloaked.
    if (value == cloakProgress) return;
    if (!IsChangingState())
        throw std::invalid_argument("Cannot manually set cloak state when state is cloaked or decloaked");

    cloakProgress = value;
    if (value <= 0)
        SetState(CloakState::Decloaked);
    else if (value >= 1)
        SetState(CloakState::Cloaked);
    // Needed for the steps between 0 and 1, which change the detection range without a change of
    // state.
    if (const Ref<Unit> unit = GetUnit()) unit->UpdateDetectionRadius();
}

bool CloakComponent::CanCloak() const {
    // Tests the unit's capacitor, not the cloak's own charge, and needs an attached unit.
    return state == CloakState::Decloaked && GetUnitComponents()->GetCapacitorCharge() >= GetTurretClass()->EnergyCost;
}

void CloakComponent::StartCloak() { Fire({}); }

void CloakComponent::StartDecloak() { CancelFiring(); }

void CloakComponent::UpdateCloak(float elapsedTime) {
    // With a CloakTime of 3 seconds, a step of 0.3 seconds adds 0.1.
    if (state == CloakState::Cloaking)
        SetCloakProgress(cloakProgress + elapsedTime / GetCloakComponentClass()->CloakTime);
    else if (state == CloakState::Decloaking)
        SetCloakProgress(cloakProgress - elapsedTime / GetCloakComponentClass()->DecloakTime);
}

float CloakComponent::GetDetectionRangeMultiplier() const {
    if (state == CloakState::Decloaked) return 1;
    const float hidden = GetCloakComponentClass()->DetectionMultiplier;
    // Falls in a straight line from 1: with a multiplier of 0.2, half progress gives 1 - 0.5 * 0.8
    // = 0.6. Full progress gives 0.2, so nothing jumps on reaching Cloaked.
    return state == CloakState::Cloaked ? hidden : 1 - cloakProgress * (1 - hidden);
}

float CloakComponent::GetCloakMinAlpha() const {
    const VideoSettings& video = *GameSettings::Current().videoSettings;
    // The player's own and allied ships have a separate setting for how faint they may become.
    return GetUnit()->IsPlayerOrAllied() ? video.CloakMinAlphaForPlayer : video.CloakMinAlpha;
}

void CloakComponent::PlayCloakAudio() { PlayCloakSound(GetEngine()->DefaultCloakAudioSource, GetObject()); }

void CloakComponent::PlayDecloakAudio() { PlayCloakSound(GetEngine()->DefaultDecloakAudioSource, GetObject()); }

bool CloakComponent::IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc) const {
    return !IsChangingState() && TurretComponent::IsReadyToFire(target, ignoreFiringArc);
}

void CloakComponent::OnFired(Ref<Unit>) {
    // Firing in another state changes nothing.
    if (state == CloakState::Decloaked) SetState(CloakState::Cloaking);
}

void CloakComponent::OnFiringCancelled() {
    // A cancel during Cloaking is ignored, so a started cloak runs to its end first.
    if (state == CloakState::Cloaked) SetState(CloakState::Decloaking);
}

void CloakComponent::OnAttachedToUnit(UnitComponentHolder& holder) {
    TurretComponent::OnAttachedToUnit(holder);
    holder.cloakComponent = this;
    holder.NoteSignatureChanged();
    // Catches up on a state that was set before there was a unit to apply it to.
    if (state != CloakState::Decloaked) ApplyState();
}

void CloakComponent::OnDetachedFromUnit(UnitComponentHolder& holder) {
    // Must come first: while the cloak is still registered, the holder hears of the change and the
    // unit's detection radius is updated.
    SetState(CloakState::Decloaked);
    TurretComponent::OnDetachedFromUnit(holder);
    holder.cloakComponent = nullptr;
    holder.NoteSignatureChanged();
}
