/*
 * Makes a face from a profile by walking the loader's layers in order and then its colour
 * channels, all on one random generator. Each draw moves the sequence on, so adding, dropping or
 * reordering a draw changes the faces that seeds give.
 */
#include "Avatars/AvatarGenerator.h"

#include <algorithm>

#include "Avatars/AvatarProfile.h"
#include "Avatars/AvatarResourceLoader.h"
#include "Utils/CollectionExtensions.h"

namespace {

// Only an optional layer takes a draw.
bool RollAvatarLayer(const AvatarProfileLayer& rule, bool isMale, RandomGenerator& random) {
    if (!(isMale ? rule.EnabledForMale : rule.EnabledForFemale)) return false;
    // The comparison is strict: with a probability of 0.25, a draw of 0.2 shows the layer and a
    // draw of 0.25 does not.
    return !(isMale ? rule.OptionalForMale : rule.OptionalForFemale) || random.NextFloat() < rule.EnabledProbability;
}

}  // namespace

Colour AvatarData::GetColour(const AvatarAssetColourChannel& channel) const {
    const auto found = ColourData.find(channel.Id);
    return found == ColourData.end() ? Colour::White : found->second;
}

DESCRIBE(AvatarGenerator) { schema.Fields(REQUIRED(ResourceLoader)); }

AvatarData AvatarGenerator::GenerateRandom(Ref<AvatarProfile> profile, bool isMale, RandomGenerator& random) const {
    if (!profile) throw std::invalid_argument("profile is required");
    const AvatarLayerGenderFlags gender = isMale ? AvatarLayerGenderFlags::Male : AvatarLayerGenderFlags::Female;

    AvatarData face;
    for (const Ref<AvatarLayerType>& layer : ResourceLoader->LayerTypes) {
        const auto rule =
            std::ranges::find(profile->ProfileLayers, layer->Id, [](const auto& entry) { return entry.Layer->Id; });
        if (rule == profile->ProfileLayers.end() || !RollAvatarLayer(*rule, isMale, random)) continue;

        // A copy, so that the filter below does not remove pictures from the loader's own list.
        std::vector<AvatarAsset> candidates = ResourceLoader->GetAssetsByLayerId(layer->Id);
        std::erase_if(candidates, [&](const AvatarAsset& asset) {
            return !asset.MatchesGender(gender) || !asset.MatchesStyles(rule->Styles);
        });
        // A layer with no suitable picture is left out of the face and makes no choice, rather
        // than failing the portrait.
        if (!candidates.empty()) face.DataItems.push_back(CollectionExtensions::GetRandom(candidates, random));
    }
    // Every channel gets a colour, even one that no chosen layer uses, so a missing layer does not
    // leave a later channel without its draw.
    for (const Ref<AvatarAssetColourChannel>& channel : ResourceLoader->ColourChannels) {
        face.SetColour(*channel, profile->ColourSettings->GetRandomColourChannelColour(*channel, gender, random));
    }
    return face;
}
