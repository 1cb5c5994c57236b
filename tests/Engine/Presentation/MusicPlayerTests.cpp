/*
 * Checks the music player's queue by adding tracks and stepping frames, for the player starts,
 * ends and fades tracks as time advances. Stopping the audio source by hand stands in for a track
 * that has run out.
 */
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Platform/Audio/AudioSource.h"
#include "Support/SceneTest.h"

namespace {

class MusicPlayerTest : public SceneTest {
protected:
    std::string NowPlaying() const {
        return player->GetPlayingTrack() ? player->GetPlayingTrack()->track.TrackName : "";
    }
    // Call this only while a track is playing, since there is no check for an empty one.
    AudioSource& Sound() const { return *player->GetPlayingTrack()->audioSource; }

    Ref<SimpleMusicPlayer> player = NewSceneObject<SimpleMusicPlayer>();
};

TEST_F(MusicPlayerTest, PlaysItsQueueInOrderAndSkipsWhatIsMissing) {
    for (const char* name : {"Win", "NoSuchTrack", "Lose"}) player->EnqueueTrack(name, TrackFinishMode::Discard, false);
    StepFrames(2);
    EXPECT_EQ(NowPlaying(), "Win");
    Sound().Stop();
    StepFrames(3);
    EXPECT_EQ(NowPlaying(), "Lose");
}

TEST_F(MusicPlayerTest, ALoopingTrackStartsAgain) {
    player->EnqueueTrack("Win", TrackFinishMode::Discard, true);
    StepFrames();
    Sound().Stop();
    StepFrames();
    EXPECT_TRUE(Sound().IsPlaying());
}

TEST_F(MusicPlayerTest, FadesInAPauseAndThenRequeues) {
    player->SetVolume(0.8f);
    player->EnqueueTrack("Menu", TrackFinishMode::Requeue, false);
    player->EnqueueTrack("Calm1", TrackFinishMode::Discard, false);
    StepFrames();
    Time::SetScale(0);

    player->ClearAllTracksWithFadeOut(1);
    StepSeconds(0.5f);
    // Half of a one-second fade from 0.8 leaves 0.4.
    EXPECT_NEAR(Sound().GetVolume(), 0.4f, 0.02f);
    player->ClearAllTracksWithFadeOut(10);  // too late to change the fade
    // This makes 1.1 seconds in all, enough for the first fade but not for one of 10. The waiting
    // Calm1 is dropped, while Menu returns at the full 0.8.
    StepSeconds(0.6f);
    EXPECT_EQ(NowPlaying(), "Menu");
    EXPECT_EQ(Sound().GetVolume(), 0.8f);
}

}  // namespace
