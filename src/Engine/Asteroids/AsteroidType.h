#pragma once

#include "Platform/Scene/Component.h"

class Asteroid;
class AsteroidCluster;
class AsteroidFieldPrefabSettings;
class Sprite;
class Unit;

// A kind of asteroid field: what a new universe fills it with, and how it is shown.
class AsteroidType : public Component {
    COMPONENT(AsteroidType, Component)

public:
    std::vector<Ref<Asteroid>> AsteroidUnitPrefabs;
    std::vector<Ref<AsteroidCluster>> AsteroidClusterPrefabs;
    std::vector<Ref<Unit>> GasCloudPrefabs;
    float PreferredWeighting = 1;
    Ref<AsteroidFieldPrefabSettings> asteroidFieldPrefabSettings;
    Ref<Sprite> AsteroidTypeSprite;
    Ref<Sprite> UniverseMapSectorTypeSprite;
};
