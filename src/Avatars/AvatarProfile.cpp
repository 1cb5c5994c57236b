/*
 * Describes the stored fields of a profile and picks the colour of a channel: the channel's entry
 * is found by id, the colours that do not suit the gender are dropped, and one of the rest is
 * drawn by weight.
 */
#include "Avatars/AvatarProfile.h"

#include <algorithm>

#include "Utils/CollectionExtensions.h"

DESCRIBE_RECORD(AvatarSettingsChannelColour) { schema.Fields(FIELD(Color), FIELD(Weighting), FIELD(GenderFlags)); }
DESCRIBE_RECORD(AvatarChannelColours) { schema.Fields(REQUIRED(ColourChannel), FIELD(WeightedColours)); }
DESCRIBE(AvatarColourSettings) { schema.Fields(FIELD(ChannelColours2)); }

DESCRIBE_RECORD(AvatarProfileLayer) {
    schema.Fields(REQUIRED(Layer), FIELD(EnabledForMale), FIELD(EnabledForFemale), FIELD(OptionalForMale),
                  FIELD(OptionalForFemale), FIELD(EnabledProbability), FIELD(Styles));
}

DESCRIBE(AvatarProfile) { schema.Fields(FIELD(Id), FIELD(Name), FIELD(ProfileLayers), REQUIRED(ColourSettings)); }

Colour AvatarColourSettings::GetRandomColourChannelColour(const AvatarAssetColourChannel& channel,
                                                          AvatarLayerGenderFlags genderFlags,
                                                          RandomGenerator& random) const {
    const auto entry =
        std::ranges::find(ChannelColours2, channel.Id, [](const auto& colours) { return colours.ColourChannel->Id; });
    // A copy, so that dropping colours leaves the settings whole. It stays empty if the channel
    // has no entry, which then fails just like a channel whose colours all suit the other gender.
    std::vector<AvatarSettingsChannelColour> candidates;
    if (entry != ChannelColours2.end()) candidates = entry->WeightedColours;
    std::erase_if(candidates, [&](const auto& colour) { return !HasAny(colour.GenderFlags, genderFlags); });
    if (candidates.empty())
        throw ContentError(Format("Avatar colour channel {0} has no colour for gender {1}", channel.Id, genderFlags));
    // Only colours that passed the filter compete here, so the weight of a dropped one does not
    // count.
    return CollectionExtensions::GetRandomWeighted(candidates, random).Color;
}
