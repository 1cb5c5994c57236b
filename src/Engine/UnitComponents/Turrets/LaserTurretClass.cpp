/*
 * Lists the laser settings that the schema exposes, sets the least energy for a shot and supplies
 * the component that goes with this class.
 */
#include "Engine/UnitComponents/Turrets/LaserTurretClass.h"

#include "Engine/UnitComponents/Turrets/LaserTurretComponent.h"

DESCRIBE(LaserTurretClass) {
    schema.Fields(FIELD(LaserMoveSpd), FIELD(FiringTimeout), FIELD(Duration), FIELD(FadeOutTime),
                  FIELD(MaxRangeMinDamageMultiplier), FIELD(MaxRangeMaxDamageMultiplier), FIELD(MiningDamageMultiplier),
                  FIELD(LaserLineRendererPrefab), FIELD(LaserTextureRealWorldSize), FIELD(ImpactPrefabs));
}

float LaserTurretClass::GetMinFireRequiredEnergy() const {
    constexpr float leastChargeShare = 0.325f;
    // An energy cost of 200 allows a shot from 65, well before a full charge.
    return EnergyCost * leastChargeShare;
}

Ref<ComponentBase> LaserTurretClass::AddComponentTo(SceneObject& target) const {
    return target.AddComponent<LaserTurretComponent>();
}
