/*
 * Steers a pilot away from missiles, mines and units that ask for room. Each of these starts an
 * avoidance in one shared set of fields (target, distance, timeout and type), which
 * UpdateAvoidTarget turns into an escape navpoint until time or distance ends it. A missile lock
 * replaces whatever is running, while the mine check and a unit's request stand back as long as a
 * target is being avoided. The escape overwrites the pilot's target navpoint, so a navpoint set
 * later in the same frame would undo it.
 */
#include "Engine/Npcs/NpcPilot.h"

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Settings/AI/ActiveSectorPathfindingSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Math/Maths.h"
#include "Math/Random.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Platform/Physics/Rigidbody.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr float MinMissileAvoidCheckInterval = 0.25f;
constexpr float MaxMissileAvoidCheckInterval = 2;
constexpr float MissileAvoidDistance = 3500;
constexpr float MissileAvoidDuration = 20;
constexpr float MineAvoidDuration = 6;
constexpr float GiveWayBearing = 35;  // degrees off the nose
constexpr float EscapeDistance = 1000;
constexpr float EscapeThrottleDot = 0.1f;
constexpr float BystanderSearchRadius = 300;

// A unit with several colliders can turn up more than once, which does no harm to callers that
// only keep the nearest. The unit must be in a sector.
std::vector<Ref<Collider>> GetCollidersAround(const Unit& unit, float radius, LayerMask mask) {
    return unit.GetSector()->GetPhysicsSpace().OverlapSphere(unit.GetObject().GetPosition(), radius, mask);
}

}  // namespace

// Overwrites any avoidance in progress without asking; callers that should not interrupt one check
// for it first.
void NpcPilot::StartAvoidTarget(Ref<SceneObject> object, float distance, float duration, AIAvoidType type) {
    avoidTarget = object;
    avoidDistance = distance;
    avoidTimeout = Time::Now() + duration;
    avoidType = type;
    LogWrapper::Trace("{0}: Avoiding: {1}", this, object);
}

void NpcPilot::ClearAvoidTarget() {
    avoidTarget = {};
    avoidingMissile = {};
    avoidType = AIAvoidType::None;
}

void NpcPilot::UpdateAvoidTarget() {
    if (avoidType == AIAvoidType::None) return;
    const bool isOwnMine = avoidType == AIAvoidType::OwnMine;
    // An own mine is avoided without a target object; for the other types, an empty target means
    // there is nothing left to flee.
    if (!avoidTarget && !isOwnMine) return ClearAvoidTarget();

    const SceneObject& ship = currentUnit->GetObject();
    // For an own mine this is just the forward direction, of length 1, so with an avoidDistance of
    // 1 or more the timeout alone ends the escape.
    const Vector3 escape = isOwnMine ? ship.GetForward() : ship.GetPosition() - avoidTarget->GetPosition();
    if (Time::Now() > avoidTimeout || Length(escape) > avoidDistance) return ClearAvoidTarget();

    targetNavpointType = NpcPilotNavpointType::Avoid;
    // Worked out afresh from the ship's position on each call, so the point stays ahead of it: a
    // ship at x 100 fleeing a target at x 60 heads for x 1100. Height is flattened to 0.
    targetNavpoint.SectorPosition = WithY(GetSectorPosition() + Normalized(escape) * EscapeDistance, 0);
    targetNavpoint.Arrive = false;
    targetNavpoint.ThrottleDotThreshold = EscapeThrottleDot;
}

void NpcPilot::UpdateMissileAvoidance() {
    if (Time::Now() < nextMissileAvoidUpdate) return;
    nextMissileAvoidUpdate = Time::Now() + BySkill(MaxMissileAvoidCheckInterval, MinMissileAvoidCheckInterval);

    float distance = 0;
    // While a lock lasts, each check starts the avoidance again and so renews its timeout. Once it
    // is gone, only a missile avoidance is ended; one of another type keeps running and just the
    // missile reference is dropped, since that would hold back the mine check.
    if (const Ref<Missile> missile = currentUnit->GetNearestMissileLock(distance))
        StartAvoidMissile(*missile);
    else if (avoidType == AIAvoidType::MissileAvoid)
        ClearAvoidTarget();
    else
        avoidingMissile = {};
}

void NpcPilot::StartAvoidMissile(Missile& missile) {
    avoidingMissile = missile;
    StartAvoidTarget(missile.GetObject(), MissileAvoidDistance, MissileAvoidDuration, AIAvoidType::MissileAvoid);
}

void NpcPilot::UpdateMineAvoidance() {
    // Returning here leaves the next check time alone, so a check that fell due during another
    // avoidance runs as soon as that ends. The sector's flag spares the physics search where no
    // mine was laid lately.
    if (avoidingMissile || avoidType != AIAvoidType::None || Time::Now() <= nextAvoidMineCheckTime ||
        !GetSector()->HasRecentMineDeployment())
        return;
    // GetAvoidMine passes over mines without an explosion class, so the range can be read here
    // without a test.
    if (const Ref<Projectile> mine = GetAvoidMine())
        StartAvoidTarget(mine->GetObject(), GetMineAvoidDist(mine->GetProjectileClass()->explosionClass->MaxDistance),
                         MineAvoidDuration, AIAvoidType::Quick);
    // The random part keeps pilots of equal skill from searching in step.
    nextAvoidMineCheckTime = Time::Now() + Random::Range(0.0f, 0.2f) + BySkill(1, 0.1f);
}

// The mine that will be closest when it goes off, if the ship holds its course.
Ref<Projectile> NpcPilot::GetAvoidMine() const {
    const GameSettings& settings = GameSettings::Current();
    // A ship without a rigidbody is judged as if it stood still.
    const Vector3 velocity = GetUnitRigidBody() ? GetUnitRigidBody()->GetVelocity() : Vector3();
    Ref<Projectile> nearest;
    float nearestDistance = Far;
    for (const Ref<Collider>& collider : GetCollidersAround(*currentUnit, settings.AIMineAvoidanceCheckDistance,
                                                            GameController::Instance()->MineMask)) {
        const Ref<Projectile> mine = collider->GetComponent<Projectile>();
        const Ref<ProjectileClass> mineClass = mine ? mine->GetProjectileClass() : nullptr;
        if (!mineClass || !mineClass->IsWeapon || !mineClass->explosionClass) continue;

        // At 50 units a second with 4 seconds left, the ship is taken to be 200 units further on;
        // the mine is taken to stay put.
        const Vector3 futurePosition = currentUnit->GetObject().GetPosition() +
                                       velocity * mine->GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed();
        const float distance = Maths::GetDistanceIgnoreY(futurePosition, mine->GetObject().GetPosition());
        // A mine must beat both the nearest so far and its own danger range. With a blast of 200
        // and a multiplier of 1.5 the limit is 300; once a mine at 250 is chosen, the next must be
        // nearer than 250.
        if (distance >= std::min(nearestDistance,
                                 mineClass->explosionClass->MaxDistance * settings.AIMineSafeDistanceMinMultiplier))
            continue;
        nearest = mine;
        nearestDistance = distance;
    }
    return nearest;
}

float NpcPilot::GetMineAvoidDist(float explosionRange) {
    const GameSettings& settings = GameSettings::Current();
    // The multiplier rules for small blasts and the fixed margin caps large ones. With a margin of
    // 300 and a multiplier of 3, a range of 100 gives 300, and a range of 200 gives 500 instead of
    // 600.
    return std::min(settings.AIMaxMineAvoidDist + explosionRange,
                    settings.AIMineSafeDistanceMultiplier * explosionRange);
}

void NpcPilot::RequestAvoidUnit(Unit& requestingUnit, float maxDistance) {
    // A leader does not give way to its own fleet's ships.
    if (IsFleetLeader() && UnitIsInFleet(requestingUnit)) return;
    // A request never displaces a target already being avoided, such as a missile.
    if (!IsEnabled() || avoidTarget || !currentUnit || !currentUnit->IsActiveInEngine()) return;
    if (!GameSettings::Current().activeSectorPathfindingSettings->UseCrappyAvoidanceAlgorithm) return;
    if (!TargetBearingRequiresAvoid(requestingUnit.GetObject(), GiveWayBearing)) return;

    const UnitClass& shipClass = *currentUnit->GetUnitClass();
    // A turn rate of 45 gives 4 seconds; a rate of 10 would give 18 and is cut to 10, and a rate
    // of 120 is raised to 2.
    const float timeToTurnAbout = Clamp(180 / shipClass.turnRate, 2, 10);
    StartAvoidTarget(requestingUnit.GetObject(), shipClass.GetShieldRingRadius() + maxDistance, timeToTurnAbout,
                     AIAvoidType::Leisurely);
}

bool NpcPilot::TargetBearingRequiresAvoid(const SceneObject& target, float bearingThreshold) const {
    // The bearing is signed, so the absolute value treats both sides of the nose alike.
    return std::abs(currentUnit->GetLocalYBearingToWorldPosition(target.GetPosition())) < bearingThreshold;
}

float NpcPilot::GetNearestNonHostileDist() const {
    const Ref<Faction> owner = currentUnit->GetFaction();
    // Far is also the answer when nobody is found, so callers need no separate test.
    float nearest = Far;
    for (const Ref<Collider>& collider :
         GetCollidersAround(*currentUnit, BystanderSearchRadius, GameController::Instance()->ShipsAndStationsMask)) {
        const Ref<Unit> other = collider->GetComponent<Unit>();
        // A ship without a faction has no enemies here, so every other live unit counts as a
        // bystander.
        if (!other || !other->IsValidAndNotDestroyed() || other == currentUnit || (owner && owner->IsHostileTo(*other)))
            continue;
        // Measured between unit positions, so a large hull whose collider reaches into the search
        // sphere can give more than the search radius.
        nearest = std::min(nearest, Distance(other->GetSectorPosition(), GetSectorPosition()));
    }
    return nearest;
}
