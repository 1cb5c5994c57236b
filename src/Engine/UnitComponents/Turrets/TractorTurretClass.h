#pragma once

#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"

// Defines a tractor beam: a laser that takes hold of cargo and of ships that nobody flies.
class TractorTurretClass : public LaserTurretClass {
    COMPONENT(TractorTurretClass, LaserTurretClass)

public:
    bool IsWeapon() const override { return false; }
    bool CanFireAt(const Unit& target) const override;
    float GetMinFireRequiredEnergy() const override { return EnergyCost; }

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
