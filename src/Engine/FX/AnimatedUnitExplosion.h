#pragma once

#include "Platform/Scene/Component.h"

class DebrisMaker;
class ExplosionClass;
class Unit;

// A unit's death throes: small explosions over its hull for a while, then one that scatters it. It is pooled.
class AnimatedUnitExplosion : public Component {
    COMPONENT(AnimatedUnitExplosion, Component)

public:
    Ref<Unit> unit;  // none unless it is playing
    std::vector<Ref<ExplosionClass>> ExplosionClasses;
    Ref<ExplosionClass> FinalExplosionClass;
    Ref<DebrisMaker> DebrisPrefab;
    float MinDuration = 1;
    float MaxDuration = 10;
    float ExplosionMinInterval = 2;
    float ExplosionMaxInterval = 5;
    float InstaDeathProbability = 0.25f;
    float HighDetailMaxDistance = 500;  // beyond this the final explosion comes at once
    float NextExplosionTime = 0;

    void Play();
    bool IsPlaying() const { return GetObject().IsActiveSelf() && unit; }
    void CreateSmallExplosion(const ExplosionClass& explosionClass);
    void CreateFinalExplosion();
    static void CreateExplosion(const ExplosionClass& explosionClass, Vector3 position);
    Vector3 GetSmallExplosionPosition() const;
    void Cleanup();

protected:
    void OnUpdate() override;

private:
    bool RollInstaDeath() const;

    float expireTime = 0;
};

// Keeps an effect on a destroyed unit as it drifts.
class ActiveUnitExplosion : public Component {
    COMPONENT(ActiveUnitExplosion, Component)

public:
    Ref<Unit> DestroyedUnit;

protected:
    void OnUpdate() override;
};
