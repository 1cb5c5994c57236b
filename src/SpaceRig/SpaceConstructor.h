#pragma once

#include "Platform/Scene/Component.h"
#include "SpaceRig/SpaceConstructorParams.h"

class RandomGenerator;
class SpaceConstructorSettings;
class StarField;

// Builds a sector's sky from nebulas and stars. The order of its draws is fixed, so a seed always gives the same sky.
class SpaceConstructor : public Component {
    COMPONENT(SpaceConstructor, Component)

public:
    Ref<SceneObject> NebulaPrefab;
    Ref<SceneObject> NebulasTransform;
    Ref<StarField> starField;

    static SpaceConstructorParams GenerateParams(const SpaceConstructorSettings& settings, RandomGenerator& random);
    void Generate(int seed, const SpaceConstructorSettings& settings);
    void Generate(RandomGenerator& random, const SpaceConstructorParams& constructorParams);
};

namespace NebulaConstructor {

// Throws if a material cannot be loaded.
void InstantiateNebulas(const std::vector<std::string>& nebulaAssetPaths, SceneObject& nebulaParent,
                        const SceneObject& nebulaPrefab, int nebulaCount, int maxPossibleTextureCount,
                        RandomGenerator& random);

}  // namespace NebulaConstructor

namespace StarsConstructor {

void InstantiateStars(const std::vector<std::string>& starsTexturePaths, StarField& starField, RandomGenerator& random);

}  // namespace StarsConstructor
