#pragma once

#include "Engine/UnitComponents/Turrets/ActiveTurret.h"

class Projectile;
class ProjectileClass;
class ProjectileTurretClass;
class ProjectileTurretComponent;

// A gun or launcher in the scene. It launches one projectile for each round of a burst.
class ActiveProjectileTurret : public ActiveTurret {
    COMPONENT(ActiveProjectileTurret, ActiveTurret)

public:
    Ref<ProjectileTurretComponent> GetProjectileTurret() const;
    Ref<ProjectileTurretClass> GetProjectileTurretClass() const;
    Ref<ProjectileClass> GetCurProjectileClass() const;
    void SetCurProjectileClass(Ref<ProjectileClass> value);
    Ref<Projectile> GetLastFiredProjectile() const { return lastFiredProjectile; }

protected:
    int GetFireBurstRounds() const override;
    void Shoot(Ref<Unit> target) override;
    void UpdateBurstCharge() override;
    void OnFireStateChanged(TurretFireState oldFireState) override;
    Quaternion GenerateInaccuracy() const override;

private:
    Vector3 GetSubTargetLocalPosition() const;
    void Launch(ProjectileClass& projectileClass, Ref<Unit> target);

    Ref<Projectile> lastFiredProjectile;
    Vector3 targetFireLocalPosition{};  // the aim point of the whole burst, in the target's own frame
};
