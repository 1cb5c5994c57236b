#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class ParticleEmitter;

// A pooled piece of wreckage that tumbles away for a while, trailing smoke. It touches nothing.
class DebrisSimple : public Component {
    COMPONENT(DebrisSimple, Component)

public:
    float Duration = 10;
    float MinMoveSpeed = 5;
    float MaxMoveSpeed = 10;
    float MinRotationSpeed = 50;  // degrees a second about each axis
    float MaxRotationSpeed = 100;
    std::vector<Ref<SceneObject>> TrailParticleSystems;

    void Play(EngineKVO& engine);
    void Stop();

protected:
    void OnUpdate() override;

private:
    std::vector<Ref<ParticleEmitter>> trailParticlesSystems;
    Vector3 moveVector = Axis::Forward;
    Vector3 rotateAngles;
    float expireTime = 0;
};

// Scatters a handful of debris.
class DebrisMaker : public Component {
    COMPONENT(DebrisMaker, Component)

public:
    std::vector<Ref<DebrisSimple>> DebrisPrefabs;
    int MinCount = 5;
    int MaxCount = 8;  // never reached

    void CreateDebris(EngineKVO& engine, Vector3 position) const;
};
