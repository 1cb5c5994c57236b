#pragma once

#include "Platform/Scene/Component.h"

class Renderer;
class Unit;

// One flash on a shield. It rides on its unit.
class ShieldHitInfo : public Component {
    COMPONENT(ShieldHitInfo, Component)

public:
    Ref<Renderer> renderer;
    Ref<Unit> TargetUnit;
    Vector3 LocalTranslation;
    Quaternion LocalRotation;
    float StartTime = 0;
    float StartExpiryTime = 0;
    float MaxScale = 0;

    void SetShieldHitOrientation(Vector3 damageSourceWorldPosition);
};

// Shows where shots strike shields, with a fixed stock of flashes: when all are in use, a hit shows nothing.
class ShieldHitRenderer : public Component {
    COMPONENT(ShieldHitRenderer, Component)

public:
    Ref<ShieldHitInfo> ShieldHitPrefab;
    int InitialPoolSize = 25;
    float ShieldHitDuration = 2;
    float ShieldScaleDuration = 0.5f;  // the share of that in which a flash shrinks away
    float MinShieldHitScale = 1;
    float MaxShieldHitScale = 5;
    float DamageScaleMultiplier = 5;

    Ref<ShieldHitInfo> RequestShieldHit(Unit& unit, Vector3 damageSourceWorldPosition, float shieldDamage);
    Ref<ShieldHitInfo> GetPooledShieldHit() const;
    void Clear();

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    void Animate(ShieldHitInfo& hit) const;

    std::vector<Ref<ShieldHitInfo>> pooledObjects;
};
