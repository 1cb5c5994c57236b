#pragma once

#include <map>

#include "Avatars/AvatarAsset.h"

class AvatarProfile;
class AvatarResourceLoader;
class RandomGenerator;

// One face: a picture for each of its layers, and a colour for each channel.
struct AvatarData {
    std::vector<AvatarAsset> DataItems;
    std::map<int, Colour> ColourData;

    void SetColour(const AvatarAssetColourChannel& channel, Colour colour) { ColourData[channel.Id] = colour; }
    Colour GetColour(const AvatarAssetColourChannel& channel) const;  // white if it has none
};

// Makes up faces. No portrait is stored: the same seed always gives the same one.
class AvatarGenerator : public Component {
    COMPONENT(AvatarGenerator, Component)

public:
    Ref<AvatarResourceLoader> ResourceLoader;

    AvatarData GenerateRandom(Ref<AvatarProfile> profile, bool isMale, RandomGenerator& random) const;
};
