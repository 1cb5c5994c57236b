/*
 * Carries a shot from launch to its end. Initialise readies a possibly reused object, and then a
 * plain shot is moved by OnPhysicsStep while missiles and countermeasures move by themselves.
 * OnUpdate watches the target and the lifetime for all of them. A hit, spent fuel, old age and
 * being shot down all lead to FinalizeProjectile, which acts once per launch: it may explode, then
 * cleans up the unit and returns the object to its pool. The target can vanish in flight, so code
 * that reads its position needs a target checked beforehand.
 */
#include "Engine/Projectiles/Projectile.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/Projectiles/Countermeasure.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Math/Geometry.h"
#include "Math/Random.h"
#include "Math/Ray.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Utils/LogWrapper.h"

// The template names its class for the projectiles of a saved game, which no turret launches.
DESCRIBE(Projectile) { schema.Fields(REQUIRED(projectileClass)); }

void Projectile::OnCreated() {
    unit = GetComponent<Unit>();
    rBody = GetComponent<Rigidbody>();
    missile = GetComponent<Missile>();
    countermeasure = GetComponent<Countermeasure>();
    unit->Killed.Subscribe(*this, &Projectile::OnShotDown);
}

void Projectile::Initialise(Sector& sector, ProjectileClass& launchedClass, ActiveTurret& sourceActiveTurret,
                            Ref<Unit> newTarget, const Vector3& aimLocalPosition) {
    const TurretClass& turretClass = *sourceActiveTurret.GetTurretClass();
    // The order matters: the class is set before damage, aim and motion, which read it, the target
    // before Aim, and the source unit before StartMoving, which may inherit its velocity.
    EnterSector(sector);
    projectileClass = launchedClass;
    fireTime = EngineKVO::Instance()->ScenarioElapsedTime;
    remainingMovement = launchedClass.MaxMoveRange;
    sourceUnit = sourceActiveTurret.GetUnit();
    unit->SetFaction(sourceActiveTurret.GetFaction());
    SetDamageFrom(turretClass);

    targetLocalPosition = aimLocalPosition;
    SetTarget(newTarget);
    Aim(sourceActiveTurret);
    StartMoving(turretClass);
}

void Projectile::EnterSector(Sector& sector) {
    // A reused object still carries the flag from its last end, and with it set FinalizeProjectile
    // would do nothing.
    isEnding = false;
    GetObject().SetParent(sector.GetObject());
    unit->ResetForReuse();
    unit->Init(false);
    unit->SetSector(sector);
    if (const Ref<DestructableUnit> health = unit->GetDestructable()) {
        health->SetIsDestroyed(false);
        health->RestoreHealth();
    }
}

void Projectile::SetDamageFrom(const TurretClass& turretClass) {
    damageType.shieldDamageType = projectileClass->shieldDamageType;
    // Damage drawn from the energy cost is shared by the burst: 90 over 3 rounds gives 30 each.
    // The max keeps a BurstRounds of 0 from dividing by zero.
    damageType.Damage =
        projectileClass->SetDamageUsingEnergyCost
            ? turretClass.GetRandomDamageFromEnergy() / static_cast<float>(std::max(projectileClass->BurstRounds, 1))
            : projectileClass->GetFuzzyDamage();
    damageType.MiningDamage = damageType.Damage * projectileClass->MiningDamageMultiplier;
}

void Projectile::Aim(const ActiveTurret& turret) {
    Quaternion heading = turret.GetObject().GetRotation();
    // Decoys and homing missiles leave along the turret's heading, and their range is not cut to
    // the target's distance. A missile that does not home is aimed like a plain shot.
    const bool findsItsOwnWay = countermeasure || (missile && projectileClass->IsHoming);
    if (target && !findsItsOwnWay) {
        const bool leadsTarget = projectileClass->RotateTowardsTarget && !projectileClass->IsHoming;
        const Vector3 aimPoint = leadsTarget ? GetAdjustedTargetPosition() : GetAimPosition();
        // A mine keeps the turret's heading, yet its timed range below still uses the lead point.
        if (leadsTarget && !projectileClass->IsMine) heading = LookRotation(aimPoint - GetObject().GetPosition());
        if (projectileClass->TimedDestruction) ApplyTimedExplosion(aimPoint);
    }
    // The turret's inaccuracy is applied on top of whichever heading was chosen, so even a led
    // shot can stray.
    GetObject().SetRotation(heading * turret.GetLastFireInaccuracy());
}

Vector3 Projectile::GetAdjustedTargetPosition() const {
    // If the shot is too slow to meet the target, it aims at where the target is now.
    return FindInterception(projectileClass->MoveSpeed).value_or(target->GetObject().GetPosition());
}

void Projectile::ApplyTimedExplosion(const Vector3& aimPoint) {
    // Replaces the full range, so the shot runs out near the aim point. At a distance of 400 with
    // an inaccuracy of 50, a random value of 0.5 gives 425.
    remainingMovement =
        Distance(GetObject().GetPosition(), aimPoint) + Random::Value() * projectileClass->TimedExplosionInaccuracy;
}

void Projectile::StartMoving(const TurretClass& turretClass) {
    // Being shot down set the body tumbling on its last flight.
    rBody->Constraints = BodyConstraints::FreezeRotation;
    rBody->SetAngularVelocity({});
    rBody->SetVelocity(GetInheritedVelocity());

    if (missile) {
        constexpr float lockRangeMultiplier = 1.1f;
        missile->Init();
        // The margin lets a target fired at from full range draw off a little before it is lost: a
        // range of 1000 gives 1100.
        missile->LoseTargetDistance = turretClass.MaxFiringRange * lockRangeMultiplier;
    }
    if (countermeasure) {
        countermeasure->Init();
        // Uses the forward direction, so Aim must have set the rotation already.
        countermeasure->SetVelocity(GetInheritedVelocity() + GetObject().GetForward() * projectileClass->MoveSpeed);
    }
}

Vector3 Projectile::GetInheritedVelocity() const {
    // A shot whose source unit is gone inherits nothing.
    if (!projectileClass->InheritParentVelocity || !sourceUnit) return {};
    return sourceUnit->GetVelocity() * GameSettings::Current().ProjectileVelocityInheritanceFactor *
           projectileClass->InheritParentVelocityMultiplier;
}

bool Projectile::IsMine() const { return projectileClass->IsMine; }

Ref<Faction> Projectile::GetSourceFaction() const { return unit->GetFaction(); }

bool Projectile::IsTargetValid(Ref<Unit> candidate) {
    return candidate && candidate->GetObject().IsActive() && !candidate->IsDocked();
}

// The offset is kept in the target's own space, so the aim point follows the target as it moves
// and turns. Needs a target.
Vector3 Projectile::GetAimPosition() const { return target->GetObject().TransformPoint(targetLocalPosition); }

std::optional<Vector3> Projectile::FindInterception(float speed) const {
    Vector3 interception;
    const bool canMeet = Geometry::GetInteceptPosition(GetObject().GetPosition(), speed, GetAimPosition(),
                                                       target->GetVelocity(), interception);
    return canMeet ? std::optional(interception) : std::nullopt;
}

std::optional<Vector3> Projectile::CastAtTarget(const Vector3& origin, float length) const {
    if (!projectileClass->CollisionEnabled || !CollisionDelayExpired()) return std::nullopt;
    if (!target || !target->GetActiveUnit() || !target->DamageCollider) return std::nullopt;
    // Only the target's own collider is tested, so a shot passes through whatever else lies in its
    // way.
    const std::optional<RaycastHit> hit =
        target->DamageCollider->Raycast(Ray(origin, GetObject().GetForward()), length);
    return hit ? std::optional(hit->Point) : std::nullopt;
}

void Projectile::CheckTargetHasCollider() const {
    if (target && target->GetActiveUnit() && projectileClass->CollisionEnabled && !target->DamageCollider)
        LogWrapper::Trace(
            "Projectile {0} fired against target which has no collider. Will not be able to collide. Target:{1}", *this,
            target);
}

double Projectile::GetLifeTime() const { return EngineKVO::Instance()->ScenarioElapsedTime - fireTime; }

bool Projectile::CollisionDelayExpired() const { return GetLifeTime() > projectileClass->DestroyOnCollideDelayTime; }

float Projectile::GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed() const {
    return remainingMovement / projectileClass->MoveSpeed;
}

void Projectile::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;  // a saved game's shots wait for the world that holds them
    // Dropping the target here also serves missiles, whose next UpdateTarget then releases the
    // lock.
    if (!IsTargetValid(target)) target = nullptr;
    // A MaxDuration of 0 means no time limit. A shot that outlives its limit ends without an
    // explosion.
    if (projectileClass->MaxDuration > 0 && GetLifeTime() > projectileClass->MaxDuration)
        FinalizeProjectile(false, target, GetObject().GetPosition());
}

void Projectile::OnPhysicsStep() {
    if (missile || countermeasure || !EngineKVO::LoadedAndReady()) return;

    const Vector3 start = GetObject().GetPosition();
    const float move = projectileClass->MoveSpeed * Time::Delta();
    GetObject().Translate(GetObject().GetForward() * move);
    // Fuel comes before the hit test, so a shot that runs out in this step can no longer hit. A
    // MaxMoveRange of 0 skips the fuel count.
    if (projectileClass->MaxMoveRange > 0 && FinalizeWhenNoFuel(move)) return;

    constexpr float stepsAhead = 1.5f;
    // The ray starts where the step began, so a fast shot cannot jump over a hull. At a speed of
    // 600 and a step of 0.02 s it moves 12 and checks 18.
    if (const std::optional<Vector3> impact = CastAtTarget(start, move * stepsAhead)) OnHitTarget(target, *impact);
}

void Projectile::OnHitTarget(Ref<Unit> hitUnit, const Vector3& hitPosition) {
    // Only the damage depends on these tests; the shot ends either way. Any blast comes on top of
    // this direct damage.
    if (hitUnit && hitUnit->IsValid() && hitUnit->GetDestructable() &&
        GameSettings::Current().debugSettings->DamageEnabled)
        hitUnit->GetDestructable()->ApplyDamage(hitPosition, GetSourceFaction(), sourceUnit, DamageDirectType::Direct,
                                                damageType);
    FinalizeProjectile(true, hitUnit, hitPosition);
}

bool Projectile::FinalizeWhenNoFuel(float fuelReduction) {
    remainingMovement -= fuelReduction;
    // Reaching exactly 0 does not end the flight: with 10 left, a move of 10 passes and the next
    // one ends it.
    if (remainingMovement >= 0) return false;
    FinalizeProjectile(projectileClass->CreateExplosionWhenExpired, target, GetObject().GetPosition());
    return true;
}

void Projectile::OnShotDown() { FinalizeProjectile(true, target, GetObject().GetPosition()); }

void Projectile::FinalizeProjectile(bool createExplosion, Ref<Unit> hitUnit, const Vector3& hitPosition) {
    // Its blast can set off another missile, whose own blast then reaches back to this one.
    if (std::exchange(isEnding, true)) return;
    // The blast reads the unit's sector and faction, so it must go off before the unit is cleaned
    // up.
    if (createExplosion) Explode(hitUnit, hitPosition);

    EngineKVO::Instance()->DeregisterDestroyedUnit(unit);
    unit->CleanupUnit();
    ReturnToPool();
}

void Projectile::Explode(Ref<Unit> hitUnit, const Vector3& position) {
    const Ref<ExplosionClass> explosion = projectileClass->explosionClass;
    const Ref<Sector> sector = unit->GetSector();
    if (!explosion || !sector) return;
    // Only an active sector shows the explosion, but the harm below is done in any sector.
    if (sector->IsActive()) explosion->CreateExplosionEffect(position);
    // Passing its own unit as the exclusion keeps the projectile out of its own blast, and the
    // unit it hit counts as the direct target.
    explosion->ApplyToAllSectorUnits({.sector = sector,
                                      .WorldPosition = position,
                                      .SourceFaction = GetSourceFaction(),
                                      .SourceUnit = sourceUnit,
                                      .TargettedUnit = hitUnit},
                                     unit);
}

void Projectile::ReturnToPool() {
    // A trail left uncleared could stretch from here to the next launch point when the object is
    // reused.
    for (const Ref<TrailRenderer>& trail : GetComponentsInChildren<TrailRenderer>()) trail->Clear();
    const Ref<EnginePooler> pooler = EngineKVO::Instance()->Pooler;
    if (pooler && pooler->Owns(GetObject()))
        pooler->RecyclePoolObject(GetObject());
    else
        Destroy(GetObject());  // it came from a saved game
}
