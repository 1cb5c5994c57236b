/*
 * Registers the fields of a projectile turret's definition with its schema and adds the component
 * that an installed turret of this class runs on.
 */
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"

#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"

DESCRIBE(ProjectileTurretClass) {
    schema.Fields(FIELD(CompatibleProjectiles), FIELD(ProjectileTurretType), FIELD(UseSubTargetPositions));
}

Ref<ComponentBase> ProjectileTurretClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<ProjectileTurretComponent>();
}
