#pragma once

#include "Engine/UnitComponents/Turrets/TurretClass.h"

// Defines a hyperdrive, which charges and is switched on like a turret.
class HyperdriveClass : public TurretClass {
    COMPONENT(HyperdriveClass, TurretClass)

public:
    float ChargeTime = 8;  // seconds from firing to activation

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
