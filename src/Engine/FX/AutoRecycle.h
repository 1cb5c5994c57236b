#pragma once

#include "Platform/Scene/Component.h"

// Components that clear their object away once its sound or its particles are over: pooled objects go back to the
// pool, and others are destroyed.

class AutoRecycleAudioSource : public Component {
    COMPONENT(AutoRecycleAudioSource, Component)

protected:
    void OnUpdate() override;
};

class AutoRecycleParticleSystem : public Component {
    COMPONENT(AutoRecycleParticleSystem, Component)

protected:
    void OnUpdate() override;
};

class AutoDestroyAudioSource : public Component {
    COMPONENT(AutoDestroyAudioSource, Component)

protected:
    void OnUpdate() override;
};

class AutoDestroyParticles : public Component {
    COMPONENT(AutoDestroyParticles, Component)

protected:
    void OnUpdate() override;
};
