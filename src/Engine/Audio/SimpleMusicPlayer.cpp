/*
 * Plays the queue from the front, one step per update: take a track, wait for it to end or fade,
 * then destroy its source and leave the next track to a later update. The volume set here is the
 * ceiling that a fade starts from, and the one that each new source is given.
 */
#include "Engine/Audio/SimpleMusicPlayer.h"

#include "Engine/Core/EngineKVO.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/SceneObject.h"
#include "Utils/RigObjectHelper.h"

DESCRIBE(SimpleMusicPlayer) { schema.Fields(FIELD(FadeOutDuration)); }

void SimpleMusicPlayer::SetVolume(float value) {
    maxVolume = value;
    if (playingTrack && playingTrack->audioSource) playingTrack->audioSource->SetVolume(value);
}

void SimpleMusicPlayer::EnqueueTrack(std::string audioSourceResourceName, TrackFinishMode finishMode, bool loop) {
    EnqueueTrack({std::move(audioSourceResourceName), finishMode, loop});
}

void SimpleMusicPlayer::FadeOutIfPlaying() {
    if (IsPlayingUnfaded()) StartFadeOut();
}

void SimpleMusicPlayer::StartFadeOut() {
    if (!playingTrack) return;
    playingTrack->State = PlayerState::FadingOut;
    fadeOutStartTime = Time::Real();
}

void SimpleMusicPlayer::ClearAllTracksWithFadeOut(std::optional<float> fadeOutDuration) {
    QueuedTracks.clear();
    if (!IsPlayingUnfaded()) return;
    customFadeOutDuration = fadeOutDuration;
    StartFadeOut();
}

// A fade is handled before the check for an ended source, so a looping track isn't started again
// while it fades.
void SimpleMusicPlayer::OnUpdate() {
    if (!playingTrack)
        CheckQueue();
    else if (!playingTrack->audioSource)
        playingTrack.reset();
    else if (playingTrack->State == PlayerState::FadingOut)
        UpdateFadeOut();
    else if (!playingTrack->audioSource->IsPlaying())
        OnTrackEnded();
}

void SimpleMusicPlayer::CheckQueue() {
    if (QueuedTracks.empty()) return;
    const Track track = QueuedTracks.front();
    QueuedTracks.pop_front();
    const Ref<AudioSource> prefab = EngineKVO::LoadMusicAudioSource(track.TrackName);
    // The track has left the queue by now, so one that can't be loaded is skipped, not tried
    // again.
    if (!prefab) return Log::Warning("MusicPlayer could not load up audiosource from prefab: {0}", track.TrackName);
    playingTrack = {RigObjectHelper::InstantiateAndGetComponent(*prefab, GetObject()), track};
    SetVolume(maxVolume);
}

void SimpleMusicPlayer::UpdateFadeOut() {
    const float elapsed = Time::Real() - fadeOutStartTime;
    const float duration = customFadeOutDuration.value_or(FadeOutDuration);
    if (elapsed > duration) return StopPlayingTrack();
    // With a duration of 2 and 0.5 elapsed the factor is 0.75, so a maximum of 0.8 gives 0.6.
    playingTrack->audioSource->SetVolume(maxVolume * InverseLerp(duration, 0, elapsed));
}

void SimpleMusicPlayer::OnTrackEnded() {
    playingTrack->track.Loop ? playingTrack->audioSource->Play() : StopPlayingTrack();
}

void SimpleMusicPlayer::StopPlayingTrack() {
    // The custom duration goes with its fade, so the next one falls back to FadeOutDuration unless
    // it is given its own.
    customFadeOutDuration.reset();
    Destroy(playingTrack->audioSource->GetObject());
    if (playingTrack->track.FinishMode == TrackFinishMode::Requeue) EnqueueTrack(playingTrack->track);
    playingTrack.reset();
}
