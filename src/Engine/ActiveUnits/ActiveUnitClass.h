#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;

// How the units that share a model look, sound and sit in the physics. Each pair of distances has a near one to
// appear within and a far one to disappear beyond, so that nothing flickers at the border.
class ActiveUnitClass : public Component {
    COMPONENT(ActiveUnitClass, Component)

public:
    // Distances from the camera
    float DrawDistNear = 800;
    float DrawDistFar = 1000;
    float DamageParticlesDrawNear = 300;
    float DamageParticlesDrawFar = 350;
    float AmbientSoundPlayNear = 150;
    float AmbientSoundPlayFar = 200;
    float ThrusterDrawDistanceMultiplier = 1;
    float DestructionAnimMaxPlayDistance = 8000;

    // Effects
    std::vector<Ref<SceneObject>> DamageFlameParticlePrefabs;
    std::vector<Ref<SceneObject>> DamageSmokeParticlePrefabs;
    Ref<SceneObject> DestructionPrefab;
    Ref<SceneObject> ShieldHitPrefab;

    // Sounds
    std::vector<Ref<AudioSource>> AmbientSounds;
    std::vector<Ref<AudioSource>> DockedAmbientSounds;
    Ref<AudioSource> HullHitAudioSource;
    Ref<AudioSource> ShieldDownAudioSource;
    Ref<AudioSource> ShieldHitAudioSource;
    Ref<AudioSource> ShieldUpAudioSource;

    // Limits of the flight camera
    float MinCameraDistance = 20;
    float MaxCameraDistance = 20;
    float MinCameraHeight = 20;
    float MaxCameraHeight = 20;

    // Physics
    bool RigidBodyCreate = true;
    bool RigidBodyApplyConstraints = true;
    bool RigidBodyFreezeY = true;
    float RigidBodyAngularDrag = 0;

    // At the graphics quality level in force.
    float GetThrusterDrawNear() const;
    float GetThrusterDrawFar() const;
};
