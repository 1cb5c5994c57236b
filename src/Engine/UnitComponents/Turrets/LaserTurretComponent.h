#pragma once

#include "Engine/UnitComponents/Turrets/TurretComponent.h"

class LaserTurretClass;

// An installed laser. Outside the active sector its shot is one immediate hit.
class LaserTurretComponent : public TurretComponent {
    COMPONENT(LaserTurretComponent, TurretComponent)

public:
    Ref<LaserTurretClass> GetLaserTurretClass() const;

protected:
    Ref<ActiveTurret> AddActiveTurretComponent(SceneObject& object) override;
    void InactiveFire(Ref<Unit> target) override;
};
