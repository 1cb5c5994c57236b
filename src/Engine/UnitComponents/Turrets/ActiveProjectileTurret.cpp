/*
 * Fires projectiles in bursts on top of the base turret's fire states. The loaded projectile type
 * sets the burst length, the aiming error and the pause between rounds; it is looked up again for
 * each round, but the number of rounds is fixed when the order is given. Prewarm picks the aim
 * point, Shoot launches one round and ends it at once, and UpdateBurstCharge starts the next.
 */
#include "Engine/UnitComponents/Turrets/ActiveProjectileTurret.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Unit.h"

DESCRIBE(ActiveProjectileTurret) {}

Ref<ProjectileTurretComponent> ActiveProjectileTurret::GetProjectileTurret() const {
    return GetTurretComponent().As<ProjectileTurretComponent>();
}

Ref<ProjectileTurretClass> ActiveProjectileTurret::GetProjectileTurretClass() const {
    return GetProjectileTurret()->GetProjectileTurretClass();
}

Ref<ProjectileClass> ActiveProjectileTurret::GetCurProjectileClass() const {
    return GetProjectileTurret()->GetCurProjectileClass();
}

void ActiveProjectileTurret::SetCurProjectileClass(Ref<ProjectileClass> value) {
    GetProjectileTurret()->SetCurProjectileClass(value);
}

int ActiveProjectileTurret::GetFireBurstRounds() const {
    const Ref<ProjectileClass> loaded = GetCurProjectileClass();
    return loaded ? loaded->BurstRounds : 1;
}

Quaternion ActiveProjectileTurret::GenerateInaccuracy() const {
    const Ref<ProjectileClass> loaded = GetCurProjectileClass();
    return GenerateInaccuracyInternal(loaded ? loaded->InaccuracyMultiplier : 1);
}

void ActiveProjectileTurret::OnFireStateChanged(TurretFireState) {
    // Later rounds go from BurstCharge straight back to Firing, so this runs once per order and
    // not once per round.
    if (GetFireState() == TurretFireState::Prewarm) targetFireLocalPosition = GetSubTargetLocalPosition();
}

Vector3 ActiveProjectileTurret::GetSubTargetLocalPosition() const {
    // Zero in the target's own frame is its origin, so the shot then aims at the middle of its
    // frame.
    if (!GetLastFireTarget() || !GetProjectileTurretClass()->UseSubTargetPositions) return {};
    return TurretComponent::GetUnitSubTargetLocalPosition(*GetLastFireTarget());
}

void ActiveProjectileTurret::Shoot(Ref<Unit> target) {
    const Ref<ProjectileClass> loaded = GetCurProjectileClass();
    if (loaded && loaded->ProjectilePrefab)
        Launch(*loaded, target);
    else
        Log::Warning(
            "Projectile turret fired but doesn't have an assigned projectile type or the projectile type has no "
            "prefab. ProjectileType: {0}",
            loaded ? loaded->GetDebugName() : "");
    // Runs even when nothing was launched, since the turret would otherwise stay in Firing.
    FinishFiring();
}

void ActiveProjectileTurret::Launch(ProjectileClass& projectileClass, Ref<Unit> target) {
    lastFiredProjectile = EngineKVO::Instance()->GetPooledObject<Projectile>(*projectileClass.ProjectilePrefab);
    if (!lastFiredProjectile) return;
    lastFiredProjectile->GetObject().SetPosition(GetObject().GetPosition());
    lastFiredProjectile->Initialise(*GetSector(), projectileClass, *this, target, targetFireLocalPosition);
}

void ActiveProjectileTurret::UpdateBurstCharge() {
    const Ref<ProjectileClass> loaded = GetCurProjectileClass();
    // CanLeavePrewarm checks the ammunition for the first round only, so later rounds are checked
    // here. With a gap of 0.2 and the last round at 10.0, the next one goes off on the first
    // update after 10.2.
    if (!loaded || GetTurretComponent()->IsOutOfAmmo())
        CancelFiring();
    else if (Time::Now() > GetLastFireTime() + loaded->BurstTimeBetweenRounds)
        SetFireState(TurretFireState::Firing);
}
