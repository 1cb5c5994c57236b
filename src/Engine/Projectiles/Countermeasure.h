#pragma once

#include "Platform/Scene/Component.h"

class CountermeasureClass;
class Missile;
class ParticleEmitter;
class Projectile;

// A decoy. It drifts away from its ship and, several times a second, may lure a hostile missile that heads its way.
class Countermeasure : public Component {
    COMPONENT(Countermeasure, Component)

public:
    Ref<CountermeasureClass> countermeasureClass;
    std::vector<Ref<ParticleEmitter>> ParticleSystems;

    void Init();
    void PerformDisruptionCheck();
    Ref<Missile> GetDisruptedMissile() const;

    Ref<Projectile> GetProjectile() const { return projectile; }
    const Vector3& GetVelocity() const { return velocity; }
    void SetVelocity(const Vector3& value) { velocity = value; }
    float GetEffectiveness() const { return effectiveness; }
    void SetEffectiveness(float value) { effectiveness = value; }
    bool IsExpended() const { return expended; }
    void SetExpended(bool value) { expended = value; }

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

private:
    void RestartFlares();

    Ref<Projectile> projectile;
    Vector3 velocity{};
    float effectiveness = 0;
    float nextCheck = 0;  // game clock
    bool expended = false;
};
