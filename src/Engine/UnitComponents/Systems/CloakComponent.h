/*
 * Declares a cloak that works as a turret: firing it starts cloaking, and cancelling it starts
 * decloaking. The state says which phase it is in, and the progress says how far a transition has
 * come. UpdateCloak has to be called with the elapsed time for a transition to move.
 */
#pragma once

#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"

class CloakComponentClass;

// Hides its ship: the range at which it is detected shrinks, and its guns fall silent until it has decloaked.
class CloakComponent : public TurretComponent {
    COMPONENT(CloakComponent, TurretComponent)

public:
    Ref<CloakComponentClass> GetCloakComponentClass() const;

    CloakState GetState() const { return state; }
    void SetState(CloakState value);
    float GetCloakProgress() const { return cloakProgress; }  // 0 visible, 1 hidden
    void SetCloakProgress(float value);                       // throws unless cloaking or decloaking

    bool CanCloak() const;
    void StartCloak();
    void StartDecloak();
    void UpdateCloak(float elapsedTime);

    float GetDetectionRangeMultiplier() const;
    float GetCloakMinAlpha() const;
    void PlayCloakAudio();
    void PlayDecloakAudio();

    // Counts as firing during both transitions too, until the ship is fully visible again.
    bool IsFiring() const override { return state != CloakState::Decloaked; }
    bool IsReadyToFire(Ref<Unit> target, bool ignoreFiringArc = false) const override;
    // Matches OnFiringCancelled, which acts only in this state.
    bool CanCancelFire() const override { return state == CloakState::Cloaked; }
    bool CanChargeTurret() const override { return true; }
    void OnFiringCancelled() override;

protected:
    void OnFired(Ref<Unit> target) override;
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;

private:
    bool IsChangingState() const { return state == CloakState::Cloaking || state == CloakState::Decloaking; }
    void ApplyState();
    void SilenceTurrets();

    CloakState state = CloakState::Decloaked;
    // ApplyState sets it to exactly 0 or 1 when a transition ends.
    float cloakProgress = 0;
};
