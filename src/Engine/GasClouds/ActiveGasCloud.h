#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnitGasCloud;
class ParticleEmitter;

// The light and fog inside a kind of cloud.
class GasCloudData : public Component {
    COMPONENT(GasCloudData, Component)

public:
    Colour AmbientLightColor = Colour::Black;
    Colour DirectionLightColor = Colour::Black;
    Colour SkyTintColor = Colour::Grey;
    float SkyExposure = 0.8f;
    bool FogOn = true;
    float FogStartDistance = 50;
    float FogEndDistance = 300;
    Colour FogColor = Colour::Grey;
};

// The wisps around a camera that is inside a cloud. Once it has left, they drift on for a while.
class ActiveGasCloud : public Component {
    COMPONENT(ActiveGasCloud, Component)

public:
    Ref<GasCloudData> gasCloudData;  // clouds that share it look the same, and merge without a blend
    Ref<ActiveUnitGasCloud> activeUnitGasCloud;

    void PhaseIn();
    void PhaseInCompletely();
    void StartPhaseOut();

    void PlayParticleSystems(bool prewarm);
    void StopParticleSystems();
    void PositionParticleSystems(Vector3 position);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void PhaseIn(bool completely);

    std::vector<Ref<ParticleEmitter>> spaceFogParticleSystems;
    std::optional<float> destroyTime;
};
