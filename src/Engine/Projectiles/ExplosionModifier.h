#pragma once

#include "Platform/Scene/Component.h"

class Sector;

// Changes how far an explosion reaches.
class ExplosionModifier : public Component {
    COMPONENT(ExplosionModifier, Component)

public:
    virtual float GetMaxDistance(Sector& /*sector*/, Vector3 /*sectorPosition*/, float distance) const {
        return distance;
    }
};

// A gas cloud smothers an explosion as it does scanners.
class GasCloudInfluencedRadiusExplosionModifier : public ExplosionModifier {
    COMPONENT(GasCloudInfluencedRadiusExplosionModifier, ExplosionModifier)

public:
    float MaxInfluence01 = 0.75f;

    float GetMaxDistance(Sector& sector, Vector3 sectorPosition, float distance) const override;
};
