#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class ParticleEmitter;

// Stops the emitters below it while the camera is far off.
class ActiveUnitParticleController : public Component {
    COMPONENT(ActiveUnitParticleController, Component)

public:
    float StopEmittingDistance = 280;  // templates set it beyond the start distance
    float StartEmittingDistance = 300;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<ActiveUnit> activeUnit;
    std::vector<Ref<ParticleEmitter>> particleSystems;
};
