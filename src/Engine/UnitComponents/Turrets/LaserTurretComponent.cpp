#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"

DESCRIBE(LaserTurretComponent) {}

Ref<LaserTurretClass> LaserTurretComponent::GetLaserTurretClass() const { return GetClassAs<LaserTurretClass>(); }

Ref<ActiveTurret> LaserTurretComponent::AddActiveTurretComponent(SceneObject& object) { return object.AddComponent<ActiveLaserTurret>(); }

void LaserTurretComponent::InactiveFire(Ref<Unit> target) {
    if (!target) return;
    const LaserTurretClass& laser = *GetLaserTurretClass();
    ApplyInactiveHit(*target, {.Damage = laser.GetRandomDamageFromEnergy() * GameSettings::Current().InactiveFireMultiplier, .MiningDamage = laser.MiningDamageMultiplier, .shieldDamageType = laser.shieldDamageType});
}
