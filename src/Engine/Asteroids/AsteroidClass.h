#pragma once

#include "Platform/Scene/Component.h"

class AsteroidType;
class CargoClass;
class ExplosionClass;

// One ore that an asteroid can yield, weighted against the others of its class.
struct AsteroidYieldItem {
    RECORD(AsteroidYieldItem);

    Ref<CargoClass> cargoClass;
    float Weight = 0;

    float GetWeight() const { return Weight; }
};

// A kind of asteroid: which ores it holds, how much, and how readily it gives them up.
class AsteroidClass : public Component {
    COMPONENT(AsteroidClass, Component)

public:
    Ref<AsteroidType> asteroidType;
    std::vector<AsteroidYieldItem> AsteroidYieldItems;
    float ProbabilityOfYield = 0.2f;
    int MinYieldQuantity = 1;
    int MaxYieldQuantity = 1;
    int MinTotalYield = 1000;
    int MaxTotalYield = 2000;                            // never reached
    std::vector<Ref<SceneObject>> RandomYieldPositions;  // where pieces appear without a hit
    Ref<ExplosionClass> YieldExplosionClass;
};
