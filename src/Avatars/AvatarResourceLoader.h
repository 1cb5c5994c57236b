#pragma once

#include <map>

#include "Avatars/AvatarAsset.h"

// Finds the portrait pictures. Their names say what they are: "L3 M Round 12 x Punk" is picture 12 of layer 300, for
// men, in the punk style.
class AvatarResourceLoader : public Component {
    COMPONENT(AvatarResourceLoader, Component)

public:
    std::string SpritesPath = "Avatars/Textures";
    // The order of both lists is the order of the draws, so changing it changes every face.
    std::vector<Ref<AvatarLayerType>> LayerTypes;
    std::vector<Ref<AvatarAssetColourChannel>> ColourChannels;

    void Load();
    const std::vector<AvatarAsset>& GetAssetsByLayerId(int layerId) const;
    AvatarAsset ParseAssetName(const std::string& name) const;  // throws

private:
    std::map<int, Ref<AvatarLayerType>> layerTypesById;
    std::map<int, std::vector<AvatarAsset>> assetsByLayerId;
};
