/*
 * Fires a laser in one of two ways. Where there is an active turret, the beam component added here
 * does the work; otherwise InactiveFire settles the shot as one hit.
 */
#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"

#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/ActiveLaserTurret.h"
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/Unit.h"

DESCRIBE(LaserTurretComponent) {}

Ref<LaserTurretClass> LaserTurretComponent::GetLaserTurretClass() const { return GetClassAs<LaserTurretClass>(); }

Ref<ActiveTurret> LaserTurretComponent::AddActiveTurretComponent(SceneObject& object) {
    return object.AddComponent<ActiveLaserTurret>();
}

void LaserTurretComponent::InactiveFire(Ref<Unit> target) {
    if (!target) return;
    const LaserTurretClass& laser = *GetLaserTurretClass();
    // With an EnergyCost of 100, a conversion of 1 and a MinAppliedDamage of 0.8, the roll gives
    // 80 to 100 before the global multiplier.
    ApplyInactiveHit(*target,
                     {.Damage = laser.GetRandomDamageFromEnergy() * GameSettings::Current().InactiveFireMultiplier,
                      .MiningDamage = laser.MiningDamageMultiplier,
                      .shieldDamageType = laser.shieldDamageType});
}
