/*
 * Steers and drives a missile. The projectile owns the target, and this component keeps what it
 * knows about it: the last distance and angle, whether it is acquired and whether a decoy took
 * over. Each update first brings the lock register in line with the target, then steers and sets
 * the throttle, then pushes the body and looks for a hit just ahead. A target changed elsewhere
 * therefore reaches the register at the next UpdateTarget. Init must run at each launch, as it
 * clears the state of the previous flight.
 */
#include "Engine/Projectiles/Missile.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Units/Unit.h"
#include "Math/Random.h"
#include "Platform/Physics/Rigidbody.h"

DESCRIBE(Missile) { schema.Fields(FIELD(LoseTargetDistance)); }

void Missile::OnCreated() { projectile = GetComponent<Projectile>(); }

void Missile::Init() {
    const ProjectileClass& missileClass = *GetProjectileClass();
    // With no old target, the first update sees the launch target as new and registers its lock.
    oldTarget = nullptr;
    lastTargetDist = lastDotToTarget = 0;
    disrupted = hasAquiredTarget = isGuidanceActive = false;
    thrust = missileClass.MinThrust;
    projectile->GetUnit()->SetRBody();
    timeWhenGuidanceActivates = Time::Now() + Random::Range(missileClass.MinTimeBeforeGuidanceActivation,
                                                            missileClass.MaxTimeBeforeGuidanceActivation);
    if (GetTarget()) MeasureTarget();
}

Ref<ProjectileClass> Missile::GetProjectileClass() const { return projectile->GetProjectileClass(); }

Ref<Rigidbody> Missile::GetRBody() const { return projectile ? projectile->GetRBody() : nullptr; }

void Missile::SetThrust(float value) { thrust = std::max(value, GetMinThrust()); }

float Missile::GetMinThrust() const { return GetProjectileClass()->MinThrust; }

Ref<Unit> Missile::GetTarget() const { return projectile->GetTarget(); }

bool Missile::IsTargetValid() const {
    const Ref<Unit> target = GetTarget();
    return target && !target->IsFullyCloaked() && !target->IsDocked();
}

// A disrupted missile counts as locked on to nothing, not even its decoy.
bool Missile::IsLockedOnTo(Ref<Unit> unit) const { return hasAquiredTarget && !disrupted && GetTarget() == unit; }

void Missile::LoseTargetPermanently() {
    LoseTarget();
    projectile->SetTarget({});
}

void Missile::Disrupt(Ref<Unit> decoy) {
    // The decoy counts as acquired at once, without passing the angle test in UpdateLock.
    // oldTarget still names the former target, so the next update moves the lock over.
    disrupted = true;
    projectile->SetTarget(decoy);
    hasAquiredTarget = true;
}

void Missile::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;  // steers by the engine, which may be gone or still loading its world
    const ProjectileClass& missileClass = *GetProjectileClass();
    Rigidbody& body = *GetRBody();
    UpdateTarget();
    UpdateGuidance();
    body.AddRelativeForce(Axis::Forward * (thrust * missileClass.ThrustPower * Time::Delta()), ForceMode::Impulse);

    const float speed = Length(body.GetVelocity());
    // Fuel is spent only when nothing was hit, because a hit already ends the projectile.
    if (!TryHitTarget(speed) && missileClass.TimedDestruction) projectile->FinalizeWhenNoFuel(speed * Time::Delta());
}

void Missile::OnDisabled() {
    projectile->SetTarget({});
    // A disabled missile gets no further update, so its lock is released here and now.
    UpdateTarget();
}

void Missile::UpdateTarget() {
    const Ref<Unit> target = GetTarget();
    // oldTarget is replaced even when the early return below leaves the register alone.
    const Ref<Unit> previous = std::exchange(oldTarget, target);
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (previous == target || !engine || !GetProjectileClass()->IsHoming) return;
    if (previous) engine->GetMissileLockController().RemoveMissileLock(*this, *previous);
    if (target) engine->GetMissileLockController().AddMissileLock(*this, *target);
}

void Missile::UpdateGuidance() {
    if (!GetProjectileClass()->IsHoming) {
        thrust = 1;
        return;
    }
    if (!GetTarget()) return;

    // Cloaking or docking shakes off only a missile that has acquired its target; before that it
    // keeps the target.
    if (hasAquiredTarget && !IsTargetValid()) {
        LoseTargetPermanently();
    } else if (isGuidanceActive) {
        UpdateHoming();
        // The dot product is 1 dead ahead and negative behind. With a MinThrust of 0.2, a target
        // 60 degrees off gives 0.5 and one behind gives 0.2.
        SetThrust(lastDotToTarget);
    } else {
        isGuidanceActive = Time::Now() > timeWhenGuidanceActivates;
    }
}

void Missile::UpdateHoming() {
    if (!MeasureTarget()) {
        // Only the acquired flag goes. The target stays, so the missile steers again if it comes
        // back within reach.
        LoseTarget();
        return;
    }
    RotateTowardsTarget();
    if (GetProjectileClass()->HomingCanLoseTarget) UpdateLock();
}

bool Missile::MeasureTarget() {
    const Vector3 toTarget = GetTarget()->GetObject().GetPosition() - GetObject().GetPosition();
    lastTargetDist = Length(toTarget);
    if (lastTargetDist > LoseTargetDistance) return false;
    lastDotToTarget = Dot(Normalized(toTarget), GetObject().GetForward());
    return true;
}

void Missile::RotateTowardsTarget() {
    const ProjectileClass& missileClass = *GetProjectileClass();
    const Vector3 position = GetObject().GetPosition();
    std::optional<Vector3> aimPoint = projectile->GetAimPosition();
    // Close in, the missile aims at the meeting point instead. If there is none, it holds its
    // heading for this frame.
    if (missileClass.MissileIntelligentGuidance && lastTargetDist < missileClass.MissileIntelligentGuidanceMaxDist)
        aimPoint = projectile->FindInterception(missileClass.GetMissileMaxSpd());
    if (aimPoint)
        GetObject().SetRotation(RotateTowards(GetObject().GetRotation(), LookRotation(*aimPoint - position),
                                              missileClass.TurnRate * Time::Delta()));
}

void Missile::UpdateLock() {
    const ProjectileClass& missileClass = *GetProjectileClass();
    // Gaining and losing use separate thresholds. With 0.9 to gain and 0.2 to lose, a dot of 0.5
    // keeps an existing lock but does not start one.
    if (!hasAquiredTarget)
        hasAquiredTarget = lastDotToTarget > missileClass.HomingAquiredTargetThreshold;
    else if (lastDotToTarget < missileClass.HomingLostTargetDotThreshold)
        projectile->SetTarget({});
}

bool Missile::TryHitTarget(float speed) {
    constexpr float lookAheadTime = 0.1f;
    constexpr float collisionRequiredDistance = 1;
    if (speed <= 0) return false;
    // At a speed of 200 the ray is 200 * 0.1 + 1 = 21 long.
    const std::optional<Vector3> impact =
        projectile->CastAtTarget(GetObject().GetPosition(), speed * lookAheadTime + collisionRequiredDistance);
    if (impact) projectile->OnHitTarget(GetTarget(), *impact);
    return impact.has_value();
}
