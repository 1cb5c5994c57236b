#pragma once

#include "Avatars/AvatarAsset.h"

class RandomGenerator;

// One colour that a portrait channel may take, its weight in the draw and the genders it suits.
struct AvatarSettingsChannelColour {
    RECORD(AvatarSettingsChannelColour);

    Colour Color = Colour::White;
    float Weighting = 1;
    AvatarLayerGenderFlags GenderFlags = AvatarLayerGenderFlags::Both;

    float GetWeight() const { return Weighting; }
};

struct AvatarChannelColours {
    RECORD(AvatarChannelColours);

    Ref<AvatarAssetColourChannel> ColourChannel;
    std::vector<AvatarSettingsChannelColour> WeightedColours;
};

// The colours that each channel of a portrait may take.
class AvatarColourSettings : public Component {
    COMPONENT(AvatarColourSettings, Component)

public:
    std::vector<AvatarChannelColours> ChannelColours2;

    // Throws if the channel has no colour for the gender.
    Colour GetRandomColourChannelColour(const AvatarAssetColourChannel& channel, AvatarLayerGenderFlags genderFlags,
                                        RandomGenerator& random) const;
};

struct AvatarProfileLayer {
    RECORD(AvatarProfileLayer);

    Ref<AvatarLayerType> Layer;
    bool EnabledForMale = true;
    bool EnabledForFemale = true;
    bool OptionalForMale = false;
    bool OptionalForFemale = false;
    float EnabledProbability = 1;                      // where it is optional
    AvatarAssetStyle Styles = AvatarAssetStyle::None;  // none allows any
};

// How one kind of people look: which layers their portraits have, in which styles and colours.
class AvatarProfile : public Component {
    COMPONENT(AvatarProfile, Component)

public:
    int Id = 0;  // stored in saved games
    std::string Name;
    std::vector<AvatarProfileLayer> ProfileLayers;
    Ref<AvatarColourSettings> ColourSettings;
};
