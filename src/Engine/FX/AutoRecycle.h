#pragma once

#include "Platform/Scene/Component.h"

// Components that clear their object away once its sound or its particles are over: pooled objects go back to the
// pool, and others are destroyed.

class AutoRecycleAudioSource : public Component {
    COMPONENT(AutoRecycleAudioSource, Component)

protected:
    void OnUpdate() override;

private:
    Ref<AudioSource> source;  // found on the first update, and again if it goes
};

class AutoRecycleParticleSystem : public Component {
    COMPONENT(AutoRecycleParticleSystem, Component)

protected:
    void OnUpdate() override;

private:
    Ref<ParticleEmitter> emitter;  // found on the first update, and again if it goes
};

class AutoDestroyAudioSource : public Component {
    COMPONENT(AutoDestroyAudioSource, Component)

protected:
    void OnUpdate() override;

private:
    Ref<AudioSource> source;  // found on the first update, and again if it goes
};

class AutoDestroyParticles : public Component {
    COMPONENT(AutoDestroyParticles, Component)

protected:
    void OnUpdate() override;

private:
    Ref<ParticleEmitter> emitter;  // found on the first update, and again if it goes
};
