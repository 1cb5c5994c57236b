#pragma once

#include "Platform/Scene/Component.h"

// How many scenery asteroids a field has, how large they are and how they are spread.
class AsteroidFieldPlacementSettings : public Component {
    COMPONENT(AsteroidFieldPlacementSettings, Component)

public:
    int Count = 20;  // in a field of CountReferenceRadius
    float CountReferenceRadius = 1000;
    float MinSize = 20;
    float MaxSize = 200;  // in a field of MaxSizeReferenceAsteroidFieldRadius
    float MaxSizeReferenceAsteroidFieldRadius = 4000;
    float SizePower = 0.8f;
    float MinSpacing = 400;
    float MinYPosition = 75;  // keeps them out of the plane that ships fly in
    float MaxPlacementRadiusMultiplier = 0.9f;
};

// The models of a field's scenery asteroids, each one unit across.
class AsteroidFieldPrefabSettings : public Component {
    COMPONENT(AsteroidFieldPrefabSettings, Component)

public:
    std::vector<Ref<SceneObject>> Prefabs;
};

// Names the settings of a field. Fields are placed around clusters only, so spawning from it is an error.
class AsteroidFieldSpawner : public Component {
    COMPONENT(AsteroidFieldSpawner, Component)

public:
    Ref<AsteroidFieldPrefabSettings> PrefabSettings;
    Ref<AsteroidFieldPlacementSettings> Settings;

    [[noreturn]] void Spawn() const;
};
