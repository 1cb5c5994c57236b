#pragma once

#include "Engine/UnitComponents/Turrets/ActiveLaserTurret.h"

class Cargo;
class TractorTurretComponent;

// A tractor beam in the scene. It reels cargo into the hold, and tows anything else with the force of its ship's
// engine.
class ActiveTractorTurret : public ActiveLaserTurret {
    COMPONENT(ActiveTractorTurret, ActiveLaserTurret)

public:
    Ref<TractorTurretComponent> GetTractorTurret() const;
    bool IsRetracting() const;
    bool IsPullingUnit() const;
    bool CanFireAt(const Unit& target, bool ignoreFiringArc) const override;

    // Shows the beam again for a tow that began before this turret entered the scene.
    void RestoreTractorBeam();
    void NotifyJointBroken(float breakForce);

protected:
    void OnPhysicsStep() override;

    void OnInit() override { RestoreTractorBeam(); }
    void UpdateShot() override;
    void ApplyEnergyCostPerSecond(float elapsedTime) override;
    void OnFireStateChanged(TurretFireState oldFireState) override;
    Quaternion GenerateInaccuracy() const override;
    std::optional<BeamHit> DetectTargetUnitCollision(const Unit& target, const Vector3& vectorToTarget) const override;
    void OnLaserHitTarget() override;
    void OnLaserStateChanged(ActiveLaserState oldState) override;

private:
    float GetBreakDistance() const;
    void ReelInCargo();
    void OnCargoTractored();
    void Tow(Unit& target);

    Ref<Cargo> tractorCargo;
};
