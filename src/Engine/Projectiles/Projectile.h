#pragma once

#include "Engine/Units/DamageType.h"
#include "Platform/Scene/Component.h"

class ActiveTurret;
class Countermeasure;
class Faction;
class Missile;
class ProjectileClass;
class Rigidbody;
class Sector;
class TurretClass;
class Unit;

// A shot in flight in the active sector. It is a short-lived unit on a pooled object, and the only thing it can hit
// is its own target. A Missile or a Countermeasure beside it takes over its movement.
class Projectile : public Component {
    COMPONENT(Projectile, Component)

public:
    // Launches the projectile from where it stands. The aim point is given in the target's own frame.
    void Initialise(Sector& sector, ProjectileClass& launchedClass, ActiveTurret& sourceActiveTurret,
                    Ref<Unit> newTarget, const Vector3& aimLocalPosition);

    Ref<ProjectileClass> GetProjectileClass() const { return projectileClass; }
    Ref<Unit> GetUnit() const { return unit; }
    Ref<Rigidbody> GetRBody() const { return rBody; }
    Ref<Missile> GetMissile() const { return missile; }
    bool IsMissile() const { return static_cast<bool>(missile); }
    bool IsMine() const;
    Ref<Unit> GetSourceUnit() const { return sourceUnit; }
    void SetSourceUnit(Ref<Unit> value) { sourceUnit = value; }
    Ref<Faction> GetSourceFaction() const;
    const DamageType& GetDamage() const { return damageType; }
    void SetDamage(const DamageType& value) { damageType = value; }

    // Target
    Ref<Unit> GetTarget() const { return target; }
    void SetTarget(Ref<Unit> value) { target = value; }
    static bool IsTargetValid(Ref<Unit> candidate);
    Vector3 GetAimPosition() const;  // world; needs a target
    // Where it would meet that point at the given speed; none if the target outruns it.
    std::optional<Vector3> FindInterception(float speed) const;
    // Where a ray along the heading meets the target's collider, once the projectile is armed.
    std::optional<Vector3> CastAtTarget(const Vector3& origin, float length) const;
    void CheckTargetHasCollider() const;

    // Time and fuel
    double GetFireTime() const { return fireTime; }
    void SetFireTime(double value) { fireTime = value; }
    double GetLifeTime() const;
    bool CollisionDelayExpired() const;
    float GetRemainingMovement() const { return remainingMovement; }
    void SetRemainingMovement(float value) { remainingMovement = value; }
    float GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed() const;

    // The end of the flight
    void OnHitTarget(Ref<Unit> hitUnit, const Vector3& hitPosition);
    bool FinalizeWhenNoFuel(float fuelReduction);
    void FinalizeProjectile(bool createExplosion, Ref<Unit> hitUnit, const Vector3& hitPosition);

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void EnterSector(Sector& sector);
    void SetDamageFrom(const TurretClass& turretClass);
    void Aim(const ActiveTurret& turret);
    Vector3 GetAdjustedTargetPosition() const;
    void ApplyTimedExplosion(const Vector3& aimPoint);
    void StartMoving(const TurretClass& turretClass);
    Vector3 GetInheritedVelocity() const;
    void OnShotDown();
    void Explode(Ref<Unit> hitUnit, const Vector3& position);
    void ReturnToPool();

    Ref<Unit> unit;
    Ref<Rigidbody> rBody;
    Ref<Missile> missile;
    Ref<Countermeasure> countermeasure;

    Ref<ProjectileClass> projectileClass;
    Ref<Unit> sourceUnit;
    Ref<Unit> target;
    Vector3 targetLocalPosition{};
    DamageType damageType;
    double fireTime = 0;  // scenario time
    float remainingMovement = 0;
    bool isEnding = false;
};
