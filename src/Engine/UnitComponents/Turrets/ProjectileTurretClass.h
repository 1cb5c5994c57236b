#pragma once

#include "Common/Enum.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"

class ProjectileClass;

// What a projectile turret fires: shells, mines, countermeasures or missiles.
enum class TurretType { Default = 0, Mine = 1, Countermeasure = 2, Missiles = 3 };
ENUM_NAMES(TurretType, Default, Mine, Countermeasure, Missiles)

// Defines a gun or a launcher of missiles, mines or decoys.
class ProjectileTurretClass : public TurretClass {
    COMPONENT(ProjectileTurretClass, TurretClass)

public:
    std::vector<Ref<ProjectileClass>> CompatibleProjectiles;
    TurretType ProjectileTurretType = TurretType::Default;
    bool UseSubTargetPositions = false;  // aim at a random point of the hull instead of its centre

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
