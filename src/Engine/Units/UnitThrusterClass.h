#pragma once

#include "Platform/Scene/Component.h"

class ParticleEmitter;

// One particle effect of an engine flame.
struct UnitThrusterParticleSystem {
    RECORD(UnitThrusterParticleSystem);

    Ref<ParticleEmitter> ParticleSystemPrefab;
    float MinEmissionRate = 0;
    float DrawDistanceMultiplier = 1;
};

// The particle effects that make up one kind of engine flame.
class UnitThrusterClass : public Component {
    COMPONENT(UnitThrusterClass, Component)

public:
    std::vector<UnitThrusterParticleSystem> UnitThrusterParticleSystems;
};
