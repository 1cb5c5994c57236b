/*
 * Keeps the sounds of each source as plain data and moves them along in time, with no call to the
 * sound device. Start adds a sound, Advance ages it and drops it at its end, and whatever plays it
 * aloud reads GetSounds and GetLoudnessAt. Enabled sources and listeners are found through their
 * rosters.
 */
#include "Platform/Audio/AudioSource.h"

#include "Math/Random.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Roster.h"

namespace {
float listenerVolume = 1;
int lastSoundId = 0;
}  // namespace

DESCRIBE(AudioSource) {
    schema
        .Fields(FIELD(Clip), FIELD(Volume), FIELD(PlayOnEnable), FIELD(Loop), FIELD(Pitch), FIELD(PitchVariation),
                FIELD(Spatial), FIELD(MinDistance), FIELD(MaxDistance))
        .Actions(ACTION(Play), ACTION(Stop));
}

void AudioSource::Play() {
    std::erase_if(sounds, [](const Sound& sound) { return !sound.IsOneShot; });
    Start(Clip, 1, false);
}

void AudioSource::Stop() { sounds.clear(); }

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) { Start(clip, volumeScale, true); }

float AudioSource::GetLoudnessAt(Vector3 listener) const {
    if (!Spatial) return Volume;
    const float distance = Distance(GetObject().GetPosition(), listener);
    if (distance >= MaxDistance) return 0;
    if (distance <= MinDistance) return Volume;
    // With distances 40 and 500, at 160 the root gives 0.5 and the fade 340/460, so about 0.37 of
    // Volume. The fade brings it to zero exactly at MaxDistance.
    return Volume * std::sqrt(MinDistance / distance) * InverseLerp(MaxDistance, MinDistance, distance);
}

void AudioSource::Advance(float realSeconds) {
    for (Sound& sound : sounds) sound.Position += realSeconds * Pitch * sound.Pitch;
    // A looping sound's Position keeps growing past the clip's length, so readers must wrap it.
    std::erase_if(sounds, [&](const Sound& sound) {
        return !sound.Clip || (!IsLooping(sound) && sound.Position >= sound.Clip->GetLength());
    });
}

void AudioSource::OnEnabled() {
    Roster<AudioSource>().insert(this);
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisabled() {
    Roster<AudioSource>().erase(this);
    Stop();
}

void AudioSource::Start(Ref<AudioClip> clip, float volume, bool isOneShot) {
    if (!clip || !IsActiveAndEnabled()) return;
    const int id = ++lastSoundId;
    // The id is also the seed, so each play gets its own pitch: a variation of 0.1 gives 0.9 to
    // 1.1.
    const float pitch = 1 + RandomGenerator(id).NextFloat(-PitchVariation, PitchVariation);
    sounds.push_back({clip, volume, pitch, 0, isOneShot, id});
}

DESCRIBE(AudioListener) {}

float AudioListener::GetVolume() { return listenerVolume; }

void AudioListener::SetVolume(float value) { listenerVolume = Clamp01(value); }

void AudioListener::OnEnabled() { Roster<AudioListener>().insert(this); }

void AudioListener::OnDisabled() { Roster<AudioListener>().erase(this); }
