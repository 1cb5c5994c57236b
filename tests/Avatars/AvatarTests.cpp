/*
 * Tests that generated faces are repeatable by seed, distinct and true to gender and style, that
 * picture names are parsed strictly, and that missing data throws. The fixture loads the picture
 * resources before each test, and each face is drawn from a fresh random generator, so equal seeds
 * can be compared.
 */
#include <set>

#include "Avatars/AvatarGenerator.h"
#include "Avatars/AvatarProfile.h"
#include "Avatars/AvatarResourceLoader.h"
#include "Math/Random.h"
#include "Platform/Rendering/Sprite.h"
#include "Support/SceneTest.h"

namespace {

class AvatarTest : public SceneTest {
protected:
    void SetUp() override { generator->ResourceLoader->Load(); }

    AvatarData Generate(int seed, bool isMale) const {
        RandomGenerator random(seed);
        return generator->GenerateRandom(human, isMale, random);
    }

    // Joins sprite names and colours into one text, so that faces can be compared and kept in a
    // set.
    static std::string Describe(const AvatarData& face) {
        std::string text;
        for (const AvatarAsset& asset : face.DataItems) text += asset.sprite->GetName();
        for (const auto& [channel, colour] : face.ColourData) text += colour.ToHex();
        return text;
    }

    Ref<AvatarGenerator> generator = Instantiate(*Content::Require<AvatarGenerator>("Prefabs/Presentation/Avatars"));
    Ref<AvatarProfile> human = Content::Require<AvatarProfile>("Avatars/Profiles/Human");
};

TEST_F(AvatarTest, EachSeedHasAFaceOfItsOwnThatSuitsItsGenderAndProfile) {
    std::set<std::string> faces;
    for (int seed = 0; seed < 40; ++seed) {
        const bool isMale = seed % 2 == 0;
        const AvatarData face = Generate(seed, isMale);
        EXPECT_EQ(Describe(face), Describe(Generate(seed, isMale)));
        // The insertion reports false for a text already present, so this fails if two of the 40
        // seeds share a face.
        EXPECT_TRUE(faces.insert(Describe(face)).second);
        EXPECT_GE(face.DataItems.size(), 8u);
        for (const AvatarAsset& asset : face.DataItems) {
            // Rules out only the opposite gender's flag; a picture with another value passes.
            EXPECT_NE(asset.GenderFlags, isMale ? AvatarLayerGenderFlags::Female : AvatarLayerGenderFlags::Male);
            EXPECT_EQ(asset.Styles, AvatarAssetStyle::Normal);
        }
    }
}

TEST_F(AvatarTest, ReadsPictureNames) {
    const AvatarResourceLoader& loader = *generator->ResourceLoader;
    const AvatarAsset asset = loader.ParseAssetName("L3 M x 12 x normalPUNK");
    // L3 leads to the layer whose Id is 300, while 12 is the picture's own Id.
    EXPECT_EQ(asset.LayerType->Id, 300);
    EXPECT_EQ(asset.Id, 12);
    EXPECT_EQ(asset.Styles, AvatarAssetStyle::Normal | AvatarAssetStyle::Punk);
    // Carrying the Punk flag is not enough to match Punk alone when Normal is set as well.
    EXPECT_FALSE(asset.MatchesStyles(AvatarAssetStyle::Punk));
    EXPECT_EQ(loader.ParseAssetName("L3 B x 1").Styles, AvatarAssetStyle::Normal);

    for (const char* name : {"L3 M x", "L99 M x 1", "L3 m x 1", "Lx M x 1", "L3 M x y", " M x 1"}) {
        EXPECT_THROW(loader.ParseAssetName(name), ContentError) << name;
    }
}

TEST_F(AvatarTest, FailsWithoutAProfileOrAColour) {
    // Leaves the first channel one colour, for females only, so a female face still succeeds and a
    // male one finds none.
    human->ColourSettings->ChannelColours2.front().WeightedColours = {{.GenderFlags = AvatarLayerGenderFlags::Female}};
    EXPECT_NO_THROW(Generate(1, false));
    EXPECT_THROW(Generate(1, true), ContentError);
    human = {};
    EXPECT_THROW(Generate(1, true), std::invalid_argument);
}

}  // namespace
