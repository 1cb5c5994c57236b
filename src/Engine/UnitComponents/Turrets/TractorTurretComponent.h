#pragma once

#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"

class Cargo;
class TractorTurretClass;

// An installed tractor beam. It remembers what it holds, so that a tow survives gates and saved games.
class TractorTurretComponent : public LaserTurretComponent {
    COMPONENT(TractorTurretComponent, LaserTurretComponent)

public:
    Ref<TractorTurretClass> GetTractorTurretClass() const;

    Ref<Unit> GetTractorTarget() const { return tractorTarget; }
    void SetTractorTarget(Ref<Unit> target);
    void PullUnit(Ref<Unit> target);
    void StopPullingUnit() { SetTractorTarget({}); }
    bool IsPullingUnit() const;  // holds something other than cargo
    static bool CanPullUnitThroughWormhole(const Unit& target);
    void TractorInCargo(Cargo& cargo);

    bool IsFiring() const override;
    bool CanCancelFire() const override { return true; }
    void OnFiringCancelled() override;

protected:
    void OnAttachedToUnit(UnitComponentHolder& holder) override;
    void OnDetachedFromUnit(UnitComponentHolder& holder) override;
    Ref<ActiveTurret> AddActiveTurretComponent(SceneObject& object) override;
    void InactiveFire(Ref<Unit> target) override;

private:
    Ref<Unit> tractorTarget;
};
