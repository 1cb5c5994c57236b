/*
 * Declares a timed effect that is drawn only when it has been asked for and the base class's range
 * and visibility tests also pass.
 */
#pragma once

#include "Engine/ActiveUnits/Effects/UnitFX.h"

class ParticleEmitter;

// A place on a hull where smoke and fire break out for a while.
class UnitDamageParticlesInfo : public UnitFX {
    COMPONENT(UnitDamageParticlesInfo, UnitFX)

public:
    float Duration = 12;

    void Play();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    bool ShouldBeActive() const override { return isPlaying && UnitFX::ShouldBeActive(); }
    void OnFxActive() override;
    void RecycleObjects() override;

private:
    void RestIfIdle();
    Ref<ParticleEmitter> Attach(const std::vector<Ref<SceneObject>>& prefabs);

    Ref<ParticleEmitter> plumeParticleSystem;
    Ref<ParticleEmitter> flameParticleSystem;
    // Set on activation, not by Play.
    float expiryTime = 0;
    // Means that a burst was requested, while IsActive tells whether it is being shown.
    bool isPlaying = false;
};
