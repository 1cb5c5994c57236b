/*
 * Plays clips through spawned audio sources and steps the application to see when they stop and
 * how loud they are at a distance. The sources are expected to play as soon as they are spawned,
 * with no call to start them.
 */
#include <cstdlib>

#include "Platform/Audio/Audio.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Support/SceneTest.h"

namespace {

class AudioTest : public SceneTest {
protected:
    // With no extra fields the text ends in a comma before the brace, which the scene reader has
    // to accept.
    static Ref<AudioSource> SpawnSound(const std::string& clip, const std::string& fields = "") {
        return Spawn("AudioSource: {Clip: Audio/Clips/" + clip + ", " + fields + "}")->GetComponent<AudioSource>();
    }
};

TEST_F(AudioTest, ClipsEndOnTheRealClockWithNoDevice) {
    const Ref<AudioSource> once = SpawnSound("Weapons/LaserLight");
    const Ref<AudioSource> looping = SpawnSound("Weapons/LaserLight", "Loop: true");
    // Game time stands still from here, so a clip timed by it would never end. The two steps reach
    // 0.05 s before the clip's end and then 0.05 s past it.
    Time::SetScale(0);
    StepSeconds(once->Clip->GetLength() - 0.05f);
    EXPECT_TRUE(once->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());

    looping->GetObject().SetActive(false);
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, LoudnessFallsToNothingAtTheMaximumDistance) {
    // Full volume holds out to MinDistance, and the loudness then falls to zero at MaxDistance. A
    // source that is not spatial ignores both.
    const Ref<AudioSource> source = SpawnSound("Weapons/LaserLight", "Volume: 0.5, MinDistance: 10, MaxDistance: 100");
    EXPECT_EQ(source->GetLoudnessAt({10, 0, 0}), 0.5f);
    EXPECT_GT(source->GetLoudnessAt({30, 0, 0}), source->GetLoudnessAt({60, 0, 0}));
    EXPECT_EQ(source->GetLoudnessAt({100, 0, 0}), 0);
    source->Spatial = false;
    EXPECT_EQ(source->GetLoudnessAt({100, 0, 0}), 0.5f);
}

TEST_F(AudioTest, TheMixerCopesWithMoreSoundsThanVoicesAndWithSourcesThatVanish) {
    // Has to be set before the device is opened, since OpenAL Soft picks its driver from this
    // variable as it starts up.
    setenv("ALSOFT_DRIVERS", "null", 1);  // a device that plays into nothing
    ASSERT_TRUE(Audio::OpenDevice());
    const Ref<AudioSource> music = SpawnSound("Music/Calm1", "Spatial: false");
    for (int i = 0; i < 100; ++i)
        Destroy(SpawnSound("Impacts/ExplosionLarge")->GetObject(), 0.01f * static_cast<float>(i));
    // The explosions are destroyed at delays of 0 to 0.99 s, so 1.5 s passes the last of them
    // while the music must play on.
    StepSeconds(1.5f);
    EXPECT_TRUE(music->IsPlaying());
}

}  // namespace
