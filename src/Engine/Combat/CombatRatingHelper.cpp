#include "Engine/Combat/CombatRatingHelper.h"

#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/ShieldClass.h"
#include "Engine/UnitComponents/Systems/UnitEngineClass.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/Units/UnitClass.h"

namespace CombatRatingHelper {
namespace {

float GetArcWeight(const ComponentBay& bay) {
    if (bay.HasFullArc()) return 1;
    return bay.GetArcWidth() < 180 ? 0.5f : 0.75f;
}

float RateDesign(const UnitClass& unitClass, const CustomUnitVariant* variant) {
    float turrets = 0;
    float shield = 0;
    float speed = 0;
    for (const Ref<ComponentBay>& bay : CustomUnitVariantHelper::GetTemplateBays(unitClass)) {
        const Ref<ComponentClass> fitted =
            variant ? CustomUnitVariantHelper::GetBayComponentClass(*variant, *bay) : bay->InitialComponentClass;
        if (const Ref<TurretClass> turretClass = fitted.As<TurretClass>())
            turrets += turretClass->CalculatedCombatRating * (variant ? GetArcWeight(*bay) : 1);
        else if (const Ref<ShieldClass> shieldClass = fitted.As<ShieldClass>())
            shield = shieldClass->Capacities.front();
        else if (const Ref<UnitEngineClass> engineClass = fitted.As<UnitEngineClass>())
            speed = engineClass->GetDefaultMaxSpeed(unitClass);
    }
    return CalculateCombatRating(turrets, unitClass.maxHealth, shield, speed);
}

}  // namespace

float CalculateCombatRating(float turretCombatRating, float maxHull, float maxShield, float maxSpeed) {
    const float hullFactor = 1 + 2 * InverseLerp(200, 4000, maxHull);
    const float shieldFactor = 1 + InverseLerp(25, 2000, maxShield);
    const float speedFactor = 1 + 0.5f * InverseLerp(40, 150, maxSpeed);
    return turretCombatRating * hullFactor * shieldFactor * speedFactor / 100;
}

float CalculateCustomVariantCombatRating(const CustomUnitVariant& variant) {
    return RateDesign(*variant.unitClass, &variant);
}

float CalculateVanillaUnitClassCombatRating(const UnitClass& unitClass) { return RateDesign(unitClass, nullptr); }

}  // namespace CombatRatingHelper
