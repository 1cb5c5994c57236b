/*
 * Supplies the field list of a projectile type and two numbers worked out from its tuning: the
 * damage of a shot with its random spread, and the top speed of a missile. Both are computed
 * afresh at each call and nothing is stored.
 */
#include "Engine/Projectiles/ProjectileClass.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Projectiles/ExplosionClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Math/Random.h"
#include "Platform/Physics/Rigidbody.h"

DESCRIBE(ProjectileClass) {
    schema.Fields(FIELD(Name), FIELD(ProjectilePrefab), FIELD(IsWeapon), FIELD(IsConventionalWeapon), FIELD(IsMine),
                  FIELD(EffectiveFiringRangeAgainstMobile), FIELD(AmmoClass), FIELD(AmmoRequirement),
                  FIELD(DefaultAmmoComplement), FIELD(BurstRounds), FIELD(BurstTimeBetweenRounds),
                  FIELD(SetDamageUsingEnergyCost), FIELD(Damage), FIELD(DamageFuzziness), FIELD(MiningDamageMultiplier),
                  FIELD(shieldDamageType), FIELD(CollisionEnabled), FIELD(DestroyOnCollideDelayTime),
                  FIELD(explosionClass), FIELD(CreateExplosionWhenExpired), FIELD(MoveSpeed), FIELD(MaxMoveRange),
                  FIELD(MaxDuration), FIELD(RotateTowardsTarget), FIELD(InaccuracyMultiplier),
                  FIELD(InheritParentVelocity), FIELD(InheritParentVelocityMultiplier), FIELD(TimedDestruction),
                  FIELD(TimedExplosionInaccuracy), FIELD(ThrustPower), FIELD(MinThrust), FIELD(TurnRate),
                  FIELD(IsHoming), FIELD(HomingCanLoseTarget), FIELD(HomingAquiredTargetThreshold),
                  FIELD(HomingLostTargetDotThreshold), FIELD(MissileIntelligentGuidance),
                  FIELD(MissileIntelligentGuidanceMaxDist), FIELD(MinTimeBeforeGuidanceActivation),
                  FIELD(MaxTimeBeforeGuidanceActivation));
}

float ProjectileClass::GetFuzzyDamage() const {
    // Picks a point between the two ends of the spread. With the default Damage of 10 and
    // DamageFuzziness of 0.1 the ends are 9 and 11, and a random value of 0.5 gives 10.
    return Lerp(Damage * (1 - DamageFuzziness), Damage * (1 + DamageFuzziness), Random::Value());
}

float ProjectileClass::GetMissileMaxSpd() const {
    // Drag and mass come from the Rigidbody of the prefab, not from a missile in flight, so the
    // class must have a prefab that carries one.
    const Rigidbody& body = *ProjectilePrefab->GetComponent<Rigidbody>();
    return UnitEngineClass::CalculateMaxSpeed(ThrustPower, body.Drag, body.Mass);
}
