#pragma once

#include "Platform/Scene/Component.h"

class ActiveUnit;
class ParticleEmitter;
class UnitThrusterClass;

// The flame at one nozzle. Its strength follows the throttle and its size its object's scale.
class UnitThruster : public Component {
    COMPONENT(UnitThruster, Component)

public:
    Ref<UnitThrusterClass> unitThrusterClass;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value);
    bool InDrawRange() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override { SetIsActive(false); }

private:
    // A pooled flame, and how strong it is at full throttle.
    struct ActiveUnitThruster {
        Ref<ParticleEmitter> Flame;
        float MinEmissionRate;
        float InitialEmissionRate;
        Colour InitialStartColor;
    };

    void CreateParticles();
    void RecycleParticles();
    void SetParticleEmissionRates();

    Ref<ActiveUnit> activeUnit;
    std::vector<ActiveUnitThruster> activeParticleSystems;
    bool isActive = false;
};
