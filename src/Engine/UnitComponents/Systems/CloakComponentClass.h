#pragma once

#include "Engine/UnitComponents/Turrets/TurretClass.h"

// Defines a cloak. It charges and is switched on like a turret, but is no weapon.
class CloakComponentClass : public TurretClass {
    COMPONENT(CloakComponentClass, TurretClass)

public:
    float CloakTime = 3;               // seconds
    float DecloakTime = 2;             // seconds
    float DetectionMultiplier = 0.2f;  // on the ship's detection range while fully cloaked

    bool IsWeapon() const override { return false; }

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
