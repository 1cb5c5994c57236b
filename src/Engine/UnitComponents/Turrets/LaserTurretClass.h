#pragma once

#include "Engine/UnitComponents/Turrets/TurretClass.h"

// Defines a beam weapon or a mining laser.
class LaserTurretClass : public TurretClass {
    COMPONENT(LaserTurretClass, TurretClass)

public:
    float LaserMoveSpd = 20;  // how fast the beam grows, units per second
    float FiringTimeout = 5;  // seconds that it may grow without hitting
    float Duration = 2;       // seconds after the shot until a beam that hit lets go
    float FadeOutTime = 1;    // seconds
    float MaxRangeMinDamageMultiplier = 0.2f;
    float MaxRangeMaxDamageMultiplier = 0.25f;
    float MiningDamageMultiplier = 0.1f;

    Ref<SceneObject> LaserLineRendererPrefab;
    float LaserTextureRealWorldSize = 1;  // beam length per repeat of its texture
    std::vector<Ref<SceneObject>> ImpactPrefabs;

    float GetMinFireRequiredEnergy() const override;

protected:
    Ref<ComponentBase> AddComponentTo(SceneObject& target) const override;
};
