#pragma once

#include <deque>

#include "Platform/Scene/Component.h"

class AudioSource;

// What becomes of a track once it has played: dropped, or queued again.
enum class TrackFinishMode { Discard = 0, Requeue = 1 };

struct Track {
    // Who chose it, so that the scenario's music controller knows its own.
    enum class Kind { Other, CombatTrack, SectorTrack, JukeboxTrack };

    std::string TrackName;
    TrackFinishMode FinishMode = TrackFinishMode::Discard;
    bool Loop = false;
    Kind Origin = Kind::Other;
};

// Plays queued music one track at a time. It outlives scenes, and fades on the real clock.
class SimpleMusicPlayer : public Component {
    COMPONENT(SimpleMusicPlayer, Component)

public:
    enum class PlayerState { Playing = 0, FadingOut = 1 };

    struct PlayingTrack {
        Ref<AudioSource> audioSource;
        Track track;
        PlayerState State = PlayerState::Playing;
    };

    float FadeOutDuration = 2;
    std::deque<Track> QueuedTracks;

    float GetVolume() const { return maxVolume; }
    void SetVolume(float value);
    const std::optional<PlayingTrack>& GetPlayingTrack() const { return playingTrack; }

    void EnqueueTrack(std::string audioSourceResourceName, TrackFinishMode finishMode, bool loop);
    void EnqueueTrack(Track track) { QueuedTracks.push_back(std::move(track)); }
    void InsertInQueue(Track track) { QueuedTracks.push_front(std::move(track)); }

    void FadeOutIfPlaying();
    void StartFadeOut();  // restarts a fade that is under way
    void ClearAllTracksWithFadeOut(std::optional<float> fadeOutDuration = std::nullopt);

protected:
    void OnUpdate() override;

private:
    bool IsPlayingUnfaded() const { return playingTrack && playingTrack->State == PlayerState::Playing; }
    void CheckQueue();
    void UpdateFadeOut();
    void OnTrackEnded();
    void StopPlayingTrack();

    std::optional<PlayingTrack> playingTrack;
    std::optional<float> customFadeOutDuration = 0.5f;  // of the next fade only
    float fadeOutStartTime = 0;
    float maxVolume = 1;
};
