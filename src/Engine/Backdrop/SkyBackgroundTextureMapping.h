#pragma once

#include "Platform/Scene/Component.h"

// The picture for one backdrop scene, by the scene's name.
struct SkyBackgroundTextureMappingItem {
    RECORD(SkyBackgroundTextureMappingItem);

    std::string SectorName;
    std::string TextureName;
};

// Which picture stands for each kind of sector backdrop.
class SkyBackgroundTextureMapping : public Component {
    COMPONENT(SkyBackgroundTextureMapping, Component)

public:
    std::vector<SkyBackgroundTextureMappingItem> Items;

    std::optional<std::string> GetTextureName(const std::string& activeSceneResourceName) const;
};
