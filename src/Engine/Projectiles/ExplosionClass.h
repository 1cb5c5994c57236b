#pragma once

#include "Common/Units/ShieldDamageType.h"
#include "Platform/Scene/Component.h"

class ActiveEffectBase;
class AudioSource;
class ExplosionModifier;
class Faction;
class Light;
class Sector;
class Unit;

// Defines an explosion: what it looks and sounds like, and what it does to the units that it reaches.
class ExplosionClass : public Component {
    COMPONENT(ExplosionClass, Component)

public:
    // Where an explosion goes off and who caused it.
    struct Blast {
        Ref<Sector> sector;
        Vector3 WorldPosition{};
        Ref<Faction> SourceFaction;
        Ref<Unit> SourceUnit;
        Ref<Unit> TargettedUnit;  // the only victim that counts as attacked on purpose
    };

    Ref<Light> LightPrefab;
    Ref<AudioSource> AudioSourcePrefab;
    std::vector<Ref<SceneObject>> ParticlePrefabs;

    bool DamageEnabled = true;
    float MaxDamage = 100;
    float MaxDistance = 100;
    ShieldDamageType shieldDamageType = ShieldDamageType::Spread;
    float ExplosiveForceMultiplier = 1;
    float ForceFalloutPower = 1;
    std::vector<Ref<ActiveEffectBase>> ActiveEffects;
    std::vector<Ref<ExplosionModifier>> ExplosionModifiers;

    // Only shows the explosion.
    void CreateExplosionEffect(const Vector3& worldPosition, Ref<SceneObject> parent = {}) const;
    // Only hurts and affects the units in reach.
    void ApplyToAllSectorUnits(const Blast& blast, Ref<Unit> exclusionUnit) const;
    // Hurts one unit and shows the explosion.
    void ApplyToUnit(const Blast& blast, Unit& targetUnit) const;

private:
    LayerMask GetLayerMask() const;
    float GetSearchRadius(const Blast& blast) const;
    void Affect(const Blast& blast, Unit& unit) const;
    void ApplyConventionalDamage(const Blast& blast, Unit& unit) const;
};
