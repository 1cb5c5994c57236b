#pragma once

#include "Engine/Asteroids/AsteroidFieldSettings.h"

class AsteroidCluster;
class RandomGenerator;

// Scatters scenery asteroids over a cluster. The order of the draws is fixed, so a seed always gives the same field.
namespace AsteroidFieldInstantiator {

struct Placement {
    Vector3 Position;
    Vector3 Scale;
};

void Instantiate(const AsteroidCluster& asteroidCluster, Vector3 position, SceneObject& parent,
                 const AsteroidFieldPrefabSettings& prefabSettings,
                 const AsteroidFieldPlacementSettings& placementSettings, RandomGenerator& random);

// Clear of the others if that can be had in a few tries.
Placement GetSafeSpawnPosition(float fieldRadius, Vector3 basePosition, const AsteroidFieldPlacementSettings& settings,
                               const std::vector<Placement>& others, RandomGenerator& random);
Ref<SceneObject> InstantiateAsteroid(const AsteroidFieldPrefabSettings& prefabSettings, Vector3 position,
                                     Quaternion rotation, SceneObject& parent, RandomGenerator& random);
Vector3 GetRandomScale(const AsteroidFieldPlacementSettings& settings, float fieldRadius, RandomGenerator& random);

}  // namespace AsteroidFieldInstantiator
