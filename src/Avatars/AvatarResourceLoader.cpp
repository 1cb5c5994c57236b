/*
 * Indexes the layer types by id, then loads the sprites under SpritesPath, reads what each one
 * shows from its name and files it under its layer. A bad name costs only that picture, while a
 * repeated layer id stops the whole load. Load has to run before a name is parsed or pictures are
 * asked for, since both look in the maps that it fills.
 */
#include "Avatars/AvatarResourceLoader.h"

#include "Platform/Content/Content.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

// The places of the words in a picture's name.
enum AvatarNameToken { LayerToken = 0, GenderToken = 1, IdToken = 3, StylesToken = 5 };

int ParseAvatarNumber(const std::string& text) {
    if (const std::optional<int> number = Strings::ParseInt(text)) return *number;
    throw ContentError(Format("\"{0}\" is not a number", text));
}

AvatarLayerGenderFlags ParseAvatarGender(const std::string& letter) {
    if (letter == "M") return AvatarLayerGenderFlags::Male;
    if (letter == "F") return AvatarLayerGenderFlags::Female;
    if (letter == "B") return AvatarLayerGenderFlags::Both;
    throw ContentError(Format("Unknown avatar layer gender flag: \"{0}\"", letter));
}

AvatarAssetStyle ParseAvatarStyles(const std::string& text) {
    AvatarAssetStyle styles = AvatarAssetStyle::None;
    for (AvatarAssetStyle style : EnumValues<AvatarAssetStyle>()) {
        // A style counts wherever its name stands in the word, so one word can carry several:
        // "NormalPunk" gives both.
        if (Strings::ContainsIgnoreCase(text, EnumName(style))) styles |= style;
    }
    // A missing or unknown style word counts as Normal, so a layer limited to Punk leaves such a
    // picture out.
    return styles == AvatarAssetStyle::None ? AvatarAssetStyle::Normal : styles;
}

}  // namespace

DESCRIBE(AvatarResourceLoader) { schema.Fields(FIELD(SpritesPath), FIELD(LayerTypes), FIELD(ColourChannels)); }

void AvatarResourceLoader::Load() {
    // Without this a second load would find every layer id already taken.
    layerTypesById.clear();
    assetsByLayerId.clear();
    for (const Ref<AvatarLayerType>& layer : LayerTypes) {
        if (!layerTypesById.emplace(layer->Id, layer).second)
            throw ContentError(Format("Two avatar layer types have the id {0}", layer->Id));
    }
    for (const Ref<Sprite>& sprite : Content::LoadAll<Sprite>(SpritesPath)) {
        try {
            AvatarAsset asset = ParseAssetName(sprite->GetName());
            asset.sprite = sprite;
            assetsByLayerId[asset.LayerType->Id].push_back(asset);
        } catch (const ContentError& failure) {
            Log::Error("Failed to load avatar asset from sprite {0}: {1}", sprite->GetName(), failure.what());
        }
    }
}

// The reference points into the loader's map, so it must not be kept across another Load. A layer
// without pictures gives a shared empty list.
const std::vector<AvatarAsset>& AvatarResourceLoader::GetAssetsByLayerId(int layerId) const {
    static const std::vector<AvatarAsset> none;
    const auto found = assetsByLayerId.find(layerId);
    return found == assetsByLayerId.end() ? none : found->second;
}

AvatarAsset AvatarResourceLoader::ParseAssetName(const std::string& name) const {
    const std::vector<std::string> tokens = Strings::Split(name, ' ');
    // IdToken is the last word that a name must have, so four words are enough and the styles may
    // be missing.
    if (tokens.size() <= IdToken || tokens[LayerToken].empty()) throw ContentError("its name is too short");

    // The first character is dropped whatever it is, and the rest counts hundreds: "L12" gives
    // layer 1200. Multiplying in 64 bits and then saturating keeps a huge number from overflowing
    // an int.
    const int layerId = SaturateToInt(int64_t{100} * ParseAvatarNumber(tokens[LayerToken].substr(1)));
    const Ref<AvatarLayerType> layer = CollectionExtensions::GetItemOrDefault(layerTypesById, layerId);
    if (!layer) throw ContentError(Format("there is no layer {0}", layerId));
    return {.Id = ParseAvatarNumber(tokens[IdToken]),
            .LayerType = layer,
            .sprite = {},
            .GenderFlags = ParseAvatarGender(tokens[GenderToken]),
            .Styles = ParseAvatarStyles(CollectionExtensions::ItemOrDefault(tokens, StylesToken))};
}
