#pragma once

#include "Platform/Scene/Component.h"

class EngineKVO;
class ParticleEmitter;

// Base of the particle fields that surround the camera. A field is hidden until the world is ready, and is filled
// again at once when the camera jumps.
class CustomParticles : public Component {
    COMPONENT(CustomParticles, Component)

public:
    Ref<ParticleEmitter> ParticleSystem;

protected:
    void OnCreated() override;
    void OnUpdate() override;

    virtual void UpdateField() {}  // each frame while the world is ready

private:
    Ref<EngineKVO> engine;
};

// Keeps a particle effect with the camera.
class AutoRepositionParticles : public Component {
    COMPONENT(AutoRepositionParticles, Component)

public:
    Ref<ParticleEmitter> ParticleSystem;

protected:
    void OnStarted() override;
    void OnUpdate() override;
};

namespace CameraParticles {

// With `prewarm`, the effect is at once as if it had been running here for some time.
void Play(ParticleEmitter& particles, bool prewarm);

}  // namespace CameraParticles
