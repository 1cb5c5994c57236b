#pragma once

#include "Platform/Scene/Component.h"

class Sprite;

// Which genders a portrait layer or colour suits.
enum class AvatarLayerGenderFlags { None = 0, Male = 1, Female = 2, Both = 3 };
ENUM_NAMES(AvatarLayerGenderFlags, None, Male, Female, Both)
ENUM_FLAGS(AvatarLayerGenderFlags)

enum class AvatarAssetStyle { None = 0, Normal = 1, Punk = 2 };
ENUM_NAMES(AvatarAssetStyle, None, Normal, Punk)
ENUM_FLAGS(AvatarAssetStyle)

// A colour that several layers of a portrait share, as hair, brows and beard do.
class AvatarAssetColourChannel : public Component {
    COMPONENT(AvatarAssetColourChannel, Component)

public:
    int Id = 0;
};

// One of the layers that portraits are stacked from.
class AvatarLayerType : public Component {
    COMPONENT(AvatarLayerType, Component)

public:
    int Id = 0;  // a multiple of 100
    std::string Name;
    Ref<AvatarAssetColourChannel> ColourChannel;  // none for a layer that is not tinted
};

// One picture that a layer can show.
struct AvatarAsset {
    int Id = 0;
    Ref<AvatarLayerType> LayerType;
    Ref<Sprite> sprite;
    AvatarLayerGenderFlags GenderFlags = AvatarLayerGenderFlags::Both;
    AvatarAssetStyle Styles = AvatarAssetStyle::None;

    bool MatchesGender(AvatarLayerGenderFlags gender) const { return HasAny(GenderFlags, gender); }
    bool MatchesStyles(AvatarAssetStyle allowed) const {
        return allowed == AvatarAssetStyle::None || HasAll(allowed, Styles);
    }
};
