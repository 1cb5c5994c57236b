/*
 * Registers the definition fields that turrets share and derives damage from them. The component
 * added here is the plain TurretComponent; laser, projectile and tractor classes override
 * AddComponentTo to add their own.
 */
#include "Engine/UnitComponents/Turrets/TurretClass.h"

#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Math/Random.h"

DESCRIBE(TurretClass) {
    schema.Fields(FIELD(EnergyCost), FIELD(EnergyCostPerSecond), FIELD(EnergyToDamageConversion),
                  FIELD(MinAppliedDamage), FIELD(shieldDamageType), FIELD(UsesAmmo), FIELD(RequiresTarget),
                  FIELD(MinFiringRange), FIELD(MaxFiringRange), FIELD(FirePrewarmTime), FIELD(InaccuracyMultiplier),
                  FIELD(InaccuracyPower), FIELD(DefaultTurretGroup), FIELD(AIConventionalWeapon),
                  FIELD(RestrictAIUsage), FIELD(AIMinTimeBeforeFire), FIELD(AIMaxTimeBeforeFire),
                  FIELD(AiFireProbabilityPower), FIELD(IsPointDefence), FIELD(AIPointDefenseEffectiveness),
                  FIELD(AutoTurretFireCooldown), FIELD(CalculatedCombatRating), FIELD(TurretPrefab),
                  FIELD(FireAudioPrefab), FIELD(FireChargeAudioPrefab), FIELD(FireLoopAudioSource));
}

// The bay type that the class fits decides this, so a laser for another type of bay does not
// count.
bool TurretClass::IsMiningLaser() const { return componentBayType->bayType == BayType::Mining; }

float TurretClass::GetRandomDamageFromEnergy() const {
    // An EnergyCost of 50 at a conversion of 2 gives at most 100; a MinAppliedDamage of 0.8 makes
    // the result 80 to 100.
    return GetMaxDamageFromEnergyCost() * Random::Range(MinAppliedDamage, 1.f);
}

Ref<ComponentBase> TurretClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<TurretComponent>();
}
