#pragma once

#include "Platform/Scene/Component.h"

class AudioClip;

// Plays a clip from where its object is. Sounds run on the real clock, also with no sound device, and end when the
// source is switched off.
class AudioSource : public Component {
    COMPONENT(AudioSource, Component)

public:
    // One clip being played.
    struct Sound {
        Ref<AudioClip> Clip;
        float Volume = 1;
        float Pitch = 1;
        float Position = 0;  // seconds into the clip
        bool IsOneShot = false;
        int Id = 0;
    };

    Ref<AudioClip> Clip;
    bool PlayOnEnable = true;
    bool Loop = false;
    float Pitch = 1;
    float PitchVariation = 0;  // each play is up to this fraction higher or lower
    bool Spatial = true;       // false sounds the same from everywhere
    float MinDistance = 40;    // full volume within this
    float MaxDistance = 500;   // silent beyond this

    float GetVolume() const { return Volume; }
    void SetVolume(float value) { Volume = Clamp01(value); }

    void Play();  // from the start
    void Stop();  // one-shots too
    // Plays over whatever else this source is playing.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    bool IsPlaying() const { return !sounds.empty(); }

    // For the mixer.
    const std::vector<Sound>& GetSounds() const { return sounds; }
    bool IsLooping(const Sound& sound) const { return Loop && !sound.IsOneShot; }
    float GetLoudnessAt(Vector3 listener) const;
    void Advance(float realSeconds);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Start(Ref<AudioClip> clip, float volume, bool isOneShot);

    float Volume = 1;
    std::vector<Sound> sounds;
};

// The ears of the scene; the main camera carries it.
class AudioListener : public Component {
    COMPONENT(AudioListener, Component)

public:
    // Of everything heard.
    static float GetVolume();
    static void SetVolume(float value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
