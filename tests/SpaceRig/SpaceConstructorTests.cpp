/*
 * Generates skies with a constructor instantiated from the stage prefab and compares the nebula
 * renderers that hang under its transform afterwards. A sky comes either from a seed with the
 * shipped settings, or from given parameters with a generator that starts at 1 on each call.
 * Within a test every call goes to the same constructor, so a later sky has to replace the earlier
 * one.
 */
#include <set>

#include "Math/Random.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Rendering/Texture.h"
#include "SpaceRig/SpaceConstructor.h"
#include "SpaceRig/SpaceConstructorSettings.h"
#include "Support/SceneTest.h"

namespace {

class SpaceConstructorTest : public SceneTest {
protected:
    using Sky = std::vector<std::pair<std::string, float>>;  // each nebula's material and yaw

    // Equality of two skies takes in the order of the nebulas and the exact float of each yaw, not
    // just which materials occur.
    Sky Look() const {
        Sky sky;
        for (const Ref<Renderer>& nebula : constructor->NebulasTransform->GetComponentsInChildren<Renderer>()) {
            sky.emplace_back(nebula->material->GetName(), nebula->GetObject().GetEulerAngles().y);
        }
        return sky;
    }

    Sky Generate(int seed) {
        constructor->Generate(seed, *Content::Require<SpaceConstructorSettings>("Prefabs/Presentation/Settings"));
        return Look();
    }

    std::set<std::string> GenerateMaterials(const SpaceConstructorParams& params) {
        RandomGenerator random(1);
        constructor->Generate(random, params);
        std::set<std::string> materials;
        for (const auto& [material, yaw] : Look()) materials.insert(material);
        return materials;
    }

    Ref<SpaceConstructor> constructor = Instantiate(*Content::Require<SceneObject>("Prefabs/Presentation/Stage")
                                                         ->GetComponentInChildren<SpaceConstructor>(Inactive::Include));
};

TEST_F(SpaceConstructorTest, ASeedAlwaysGivesTheSameSky) {
    const Sky first = Generate(5);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(Generate(6), first);
    // The sky of seed 6 was built in between, so this also fails if any of it is left over.
    EXPECT_EQ(Generate(5), first);
}

TEST_F(SpaceConstructorTest, KeepsToTheMasksAndTheTextureLimit) {
    for (const std::string& material : GenerateMaterials({.NebulaColors = NebulaColour::BLUE})) {
        EXPECT_TRUE(material.starts_with("Blue") || material.starts_with("DarkMatter")) << material;
    }
    // The set folds repeats, so a hundred nebulas that share three materials count as 3.
    EXPECT_EQ(GenerateMaterials({.NebulaCount = 100, .NebulaTextureCount = 3}).size(), 3u);
    EXPECT_NE(constructor->starField->GetShown().Stars->GetName(), "StarsLow");
}

TEST_F(SpaceConstructorTest, MasksThatNothingPassesGiveAnEmptySky) {
    // Fills the sky first, so that an empty result below means the old nebulas were removed.
    Generate(5);
    EXPECT_TRUE(GenerateMaterials({.NebulaStyles = NebulaStyle::NONE, .starsCount = StarsCount::NONE}).empty());
    EXPECT_FALSE(constructor->starField->GetShown().Stars);
}

}  // namespace
