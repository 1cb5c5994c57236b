/*
 * Builds a random sky of nebulas and stars under the rig's objects. A seed starts one generator,
 * which first draws the parameters, then the nebula materials and rotations, and last the star
 * texture. As all steps share that generator, adding, dropping or reordering a draw changes
 * everything drawn after it for the same seed. The assets on offer matter too, since entries are
 * drawn from lists of those that match.
 */
#include "SpaceRig/SpaceConstructor.h"

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Material.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Rendering/Skybox.h"
#include "Platform/Rendering/Texture.h"
#include "SpaceRig/SkyAssets.h"
#include "SpaceRig/SpaceConstructorSettings.h"
#include "Utils/CollectionExtensions.h"

namespace {

constexpr int MostDrawsForANewEntry = 10002;

// Stricter than the tests for style and brightness, where one common flag is enough: an asset of
// two colours is turned down when only one of them is wanted. Flags outside All are masked off
// first, so they cannot rule an asset out.
bool HasMatchingNebulaColour(NebulaColour assetColours, NebulaColour requiredColours) {
    return HasAll(requiredColours, assetColours & NebulaColours::All);
}

std::vector<std::string> FindNebulaMaterials(const SpaceConstructorParams& wanted) {
    std::vector<std::string> paths;
    for (const Ref<NebulaAsset>& asset : Content::LoadAll<NebulaAsset>("SpaceRig/Prefabs/NebulaAssets")) {
        if (HasMatchingNebulaColour(asset->Colour, wanted.NebulaColors) && HasAny(asset->Style, wanted.NebulaStyles) &&
            HasAny(asset->Brightness, wanted.nebulaBrightness)) {
            // The path is put together from the template's name and not checked here; a missing
            // material shows up only when InstantiateNebulas loads it.
            paths.push_back("SpaceRig/Materials/Nebulas/" + asset->GetObject().GetName());
        }
    }
    return paths;
}

std::vector<std::string> FindStarTextures(StarsCount wanted) {
    std::vector<std::string> paths;
    for (const Ref<StarsAsset>& asset : Content::LoadAll<StarsAsset>("SpaceRig/Prefabs/StarsAssets")) {
        if (HasAny(asset->Count, wanted)) paths.push_back("SpaceRig/Textures/Stars/" + asset->GetObject().GetName());
    }
    return paths;
}

// Up to `maxEntries` different entries, in the order drawn.
std::vector<std::string> LimitedRandomList(const std::vector<std::string>& list, int maxEntries,
                                           RandomGenerator& random) {
    std::vector<std::string> chosen;
    // The smaller number wins: 3 paths with a limit of 10 give 3 entries, and a limit of 0 gives
    // none.
    while (std::ssize(chosen) < std::min<std::ptrdiff_t>(std::ssize(list), maxEntries)) {
        std::string entry;
        // The cap keeps the loop finite when nothing new is left to draw, as with a list that
        // repeats a path. The last entry drawn is then added all the same, so the outer loop still
        // ends. Rejected draws also advance the generator.
        for (int draw = 0; draw < MostDrawsForANewEntry; ++draw) {
            entry = CollectionExtensions::GetRandom(list, random);
            if (!entry.empty() && !CollectionExtensions::Contains(chosen, entry)) break;
        }
        chosen.push_back(entry);
    }
    return chosen;
}

}  // namespace

// Generate uses all three without a null check, so they have to be set.
DESCRIBE(SpaceConstructor) { schema.Fields(REQUIRED(NebulaPrefab), REQUIRED(NebulasTransform), REQUIRED(starField)); }

SpaceConstructorParams SpaceConstructor::GenerateParams(const SpaceConstructorSettings& settings,
                                                        RandomGenerator& random) {
    SpaceConstructorParams params;
    params.StarsIntensity = Maths::RandomFloatWithPower(random, settings.MinStarsIntensity, settings.MaxStarsIntensity,
                                                        settings.StarsIntensityPower);
    // Without colour settings, NebulaColors keeps its default, as do the parameters that are not
    // drawn here, such as the star count and the nebula styles.
    if (!settings.NebulaColourSettings.empty()) {
        params.NebulaColors =
            CollectionExtensions::GetRandomWeighted(settings.NebulaColourSettings, random).NebulaColours;
    }
    params.NebulaCount =
        Maths::RandomIntWithPower(random, settings.MinNebulaCount, settings.MaxNebulaCount, settings.NebulaCountPower);
    return params;
}

void SpaceConstructor::Generate(int seed, const SpaceConstructorSettings& settings) {
    RandomGenerator random(seed);
    // The generator goes in by reference, so the overload carries on the sequence where
    // GenerateParams left it.
    Generate(random, GenerateParams(settings, random));
}

void SpaceConstructor::Generate(RandomGenerator& random, const SpaceConstructorParams& constructorParams) {
    // Clears the nebulas of an earlier call, which would otherwise pile up with the new ones.
    NebulasTransform->DestroyChildrenImmediate();
    NebulaConstructor::InstantiateNebulas(FindNebulaMaterials(constructorParams), *NebulasTransform, *NebulaPrefab,
                                          constructorParams.NebulaCount, constructorParams.NebulaTextureCount, random);
    // Has to come before InstantiateStars, which ends by updating the star field's material.
    starField->StarsIntensity = constructorParams.StarsIntensity;
    StarsConstructor::InstantiateStars(FindStarTextures(constructorParams.starsCount), *starField, random);
}

void NebulaConstructor::InstantiateNebulas(const std::vector<std::string>& nebulaAssetPaths, SceneObject& nebulaParent,
                                           const SceneObject& nebulaPrefab, int nebulaCount,
                                           int maxPossibleTextureCount, RandomGenerator& random) {
    const std::vector<std::string> paths = LimitedRandomList(nebulaAssetPaths, maxPossibleTextureCount, random);
    // No matching material, or a texture limit of 0, gives a sky without nebulas and is not an
    // error.
    if (paths.empty()) return;
    for (int i = 0; i < nebulaCount; ++i) {
        // Paths may repeat from here on: 28 nebulas drawn from 10 paths must share materials.
        const std::string path = CollectionExtensions::GetRandom(paths, random);
        const Ref<Material> material = Content::Load<Material>(path);
        if (!material) throw ContentError("Could not load nebula material at path: " + path);

        const Ref<SceneObject> nebula = Instantiate(nebulaPrefab, nebulaParent);
        // The prefab needs a Renderer on itself or below, as the result is used unchecked.
        nebula->GetComponentInChildren<Renderer>()->material = material;
        nebula->SetRotation(random.RandomQuaternion());
    }
}

void StarsConstructor::InstantiateStars(const std::vector<std::string>& starsTexturePaths, StarField& starField,
                                        RandomGenerator& random) {
    const std::string path = CollectionExtensions::GetRandom(starsTexturePaths, random);
    starField.StarsTexture = path.empty() ? Ref<Texture>() : Content::Load<Texture>(path);
    // Unlike a missing nebula material, which throws, a missing star texture is only logged, and
    // the material is still updated with a null texture.
    if (!starField.StarsTexture) Log::Warning("Missing stars texture.. no resource found at path \"{0}\"", path);
    starField.UpdateMaterial();
}
