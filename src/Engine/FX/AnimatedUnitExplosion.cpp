/*
 * Plays a unit's destruction in stages. The unit must be set before Play, which either goes
 * straight to the final explosion or sets an end time. Until then OnUpdate follows the unit and
 * sets off small explosions at random intervals. Each way out ends in Cleanup, which drops the
 * unit and hands the object back to the pool. A second, simpler component only keeps its object at
 * a unit's position.
 */
#include "Engine/FX/AnimatedUnitExplosion.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/Effects/UnitDamageParticlesInfo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/FX/DebrisSimple.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Utils/CollectionExtensions.h"

namespace {
constexpr float DebrisDistance = 500;
constexpr float ExplosionRadiusShare = 0.75f;
}  // namespace

DESCRIBE(AnimatedUnitExplosion) {
    schema.Fields(FIELD(ExplosionClasses), FIELD(FinalExplosionClass), FIELD(DebrisPrefab), FIELD(MinDuration),
                  FIELD(MaxDuration), FIELD(ExplosionMinInterval), FIELD(ExplosionMaxInterval),
                  FIELD(InstaDeathProbability), FIELD(HighDetailMaxDistance));
}

void AnimatedUnitExplosion::Play() {
    const Ref<ActiveUnit> model = unit->GetActiveUnit();
    // The order matters: the model must exist before its distance is read, and the dice are rolled
    // only for a unit that is near enough to be seen in detail.
    if (!model || model->GetLastDistanceFromCamera() > HighDetailMaxDistance || RollInstaDeath())
        return CreateFinalExplosion();
    expireTime = Time::Now() + Random::Range(MinDuration, MaxDuration);
}

bool AnimatedUnitExplosion::RollInstaDeath() const {
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    // A probability of 0.25 ends about one in four at once, but only where the hull allows it.
    return hull && hull->AllowInstantDestruction() && Random::Value() < InstaDeathProbability;
}

void AnimatedUnitExplosion::OnUpdate() {
    if (!unit) {
        Log::Warning("Cleaning up AnimatedUnitExplosion because it has no unit reference");
        return Cleanup();
    }
    GetObject().SetPosition(unit->GetObject().GetPosition());
    // The end is checked before the next small explosion, so the final one wins when both are due.
    // The return is needed because Cleanup has cleared the unit by then.
    if (Time::Now() > expireTime) return CreateFinalExplosion();
    if (Time::Now() <= NextExplosionTime) return;

    if (const Ref<ExplosionClass> small = CollectionExtensions::GetRandom(ExplosionClasses))
        CreateSmallExplosion(*small);
    // The next time is set even if no small explosion was found, so an empty list is not tried
    // again on every update.
    NextExplosionTime = Time::Now() + Random::Range(ExplosionMinInterval, ExplosionMaxInterval);
}

void AnimatedUnitExplosion::CreateSmallExplosion(const ExplosionClass& explosionClass) {
    explosionClass.CreateExplosionEffect(GetSmallExplosionPosition(), unit->GetObject());
}

void AnimatedUnitExplosion::CreateExplosion(const ExplosionClass& explosionClass, Vector3 position) {
    explosionClass.CreateExplosionEffect(position);
}

// Prefers a random damage point of the model. If there is no model or no such point, it falls back
// on a sphere around the unit.
Vector3 AnimatedUnitExplosion::GetSmallExplosionPosition() const {
    if (const Ref<ActiveUnit> model = unit->GetActiveUnit()) {
        if (const auto point = CollectionExtensions::GetRandom(model->GetDamageParticlesInfo()))
            return point->GetObject().GetPosition();
        Log::Warning("Could not get DamageParticlesInfo from ActiveUnit");
    } else {
        Log::Warning("Positioning explosion using shield ring radius");
    }
    const float radius = unit->GetUnitClass()->GetShieldRingRadius() * ExplosionRadiusShare;
    // Turning the forward axis by a random rotation gives a random direction. A shield ring of
    // radius 40 puts the point 30 away from this object, which OnUpdate has already moved to the
    // unit.
    return GetObject().GetPosition() + Random::Rotation() * Axis::Forward * radius;
}

void AnimatedUnitExplosion::CreateFinalExplosion() {
    // After Cleanup the unit is gone, so a repeated call does nothing and the object is not
    // recycled twice from here.
    if (!unit) return;
    const Vector3 position = unit->GetObject().GetPosition();
    if (FinalExplosionClass) CreateExplosion(*FinalExplosionClass, position);
    if (DebrisPrefab && unit->IsNearCamera(DebrisDistance))
        DebrisPrefab->CreateDebris(*EngineKVO::Instance(), position);
    Cleanup();
}

void AnimatedUnitExplosion::Cleanup() {
    // The unit is cleared before the object goes back, so that IsPlaying is false and the next use
    // does not start with the old unit.
    unit = {};
    EnginePooler::Recycle(GetObject());
}

DESCRIBE(ActiveUnitExplosion) { schema.Fields(FIELD(DestroyedUnit)); }

void ActiveUnitExplosion::OnUpdate() {
    // When the unit is gone, the effect stays where it last was.
    if (DestroyedUnit) GetObject().SetPosition(DestroyedUnit->GetObject().GetPosition());
}
