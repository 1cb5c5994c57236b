/*
 * Fills a cluster's surroundings with rocks, their number growing with the radius of its unit.
 * Each rock gets a size and position, then a rotation, then a prefab, and its placement is
 * remembered so that later rocks can keep their distance. The random draws share the generator
 * passed in, so adding or reordering one changes the rest of the field for a given seed.
 */
#include "Engine/Asteroids/AsteroidFieldInstantiator.h"

#include <algorithm>

#include "Engine/Asteroids/AsteroidCluster.h"
#include "Engine/Units/Unit.h"
#include "Utils/CollectionExtensions.h"

namespace AsteroidFieldInstantiator {

namespace {

constexpr int PlacementAttempts = 20;

Placement DrawPlacement(float fieldRadius, Vector3 basePosition, const AsteroidFieldPlacementSettings& settings,
                        RandomGenerator& random) {
    const Vector3 scale = GetRandomScale(settings, fieldRadius, random);
    const Vector3 direction = random.RandomQuaternion() * Axis::Forward;
    // Half the rock's size comes off the reach, so its edge stays within the limit: radius 100,
    // multiplier 1 and size 10 allow 95.
    Vector3 position = basePosition + direction * (random.NextFloat() *
                                                   (fieldRadius * settings.MaxPlacementRadiusMultiplier - scale.x / 2));
    // Keeps rocks away from height 0 by pushing them further out on their own side. With a minimum
    // of 5 and a size of 4, a rock at -6 moves to -9.
    if (std::abs(position.y) - scale.y < settings.MinYPosition)
        position.y = Sign(position.y) * (settings.MinYPosition + std::abs(scale.y));
    return {position, scale};
}

}  // namespace

void Instantiate(const AsteroidCluster& asteroidCluster, Vector3 position, SceneObject& parent,
                 const AsteroidFieldPrefabSettings& prefabSettings,
                 const AsteroidFieldPlacementSettings& placementSettings, RandomGenerator& random) {
    const float radius = asteroidCluster.GetUnit()->Radius;
    // Grows in proportion to the radius and rounds up: 10 rocks per 100 give 16 for a radius of
    // 155.
    const int count =
        CeilToInt(radius / placementSettings.CountReferenceRadius * static_cast<float>(placementSettings.Count));
    std::vector<Placement> placed;
    for (int i = 0; i < count; ++i) {
        const Placement placement = GetSafeSpawnPosition(radius, position, placementSettings, placed, random);
        const Quaternion rotation = random.RandomQuaternion();
        InstantiateAsteroid(prefabSettings, placement.Position, rotation, parent, random)
            ->SetLocalScale(placement.Scale);
        placed.push_back(placement);
    }
}

Placement GetSafeSpawnPosition(float fieldRadius, Vector3 basePosition, const AsteroidFieldPlacementSettings& settings,
                               const std::vector<Placement>& others, RandomGenerator& random) {
    Placement candidate;
    const auto isCrowdedBy = [&](const Placement& other) {
        // Compares centres, so half of each size is added to the gap: sizes 4 and 6 with a spacing
        // of 2 need 7.
        return Distance(candidate.Position, other.Position) <
               settings.MinSpacing + (candidate.Scale.x + other.Scale.x) / 2;
    };
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        candidate = DrawPlacement(fieldRadius, basePosition, settings, random);
        if (std::ranges::none_of(others, isCrowdedBy)) break;
    }
    // If each attempt was crowded, the last one is used anyway, so the field keeps its full count
    // and rocks may overlap.
    return candidate;
}

Ref<SceneObject> InstantiateAsteroid(const AsteroidFieldPrefabSettings& prefabSettings, Vector3 position,
                                     Quaternion rotation, SceneObject& parent, RandomGenerator& random) {
    // The leading colons select the global function over the one of the same name in this
    // namespace.
    return ::Instantiate(*CollectionExtensions::GetRandom(prefabSettings.Prefabs, random), position, rotation, parent);
}

Vector3 GetRandomScale(const AsteroidFieldPlacementSettings& settings, float fieldRadius, RandomGenerator& random) {
    // Larger fields get larger rocks: a maximum of 10 at reference radius 100 becomes 5 at radius
    // 50.
    const float largest = settings.MaxSize * fieldRadius / settings.MaxSizeReferenceAsteroidFieldRadius;
    return Vector3(Maths::RandomFloatWithPower(random, settings.MinSize, largest, settings.SizePower));
}

}  // namespace AsteroidFieldInstantiator
