/*
 * Matches OpenAL voices to the sounds that sources hold. Update takes the listener's place, picks
 * the audible sounds, drops the voices of all others, then starts missing voices and refreshes the
 * rest. A sound's own position matters only when its voice starts; from then on OpenAL keeps the
 * time.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>

#include <AL/al.h>
#include <AL/alc.h>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/Voice.h"
#include "Platform/Audio/VorbisFile.h"
#include "Platform/Scene/Roster.h"

namespace {
constexpr std::size_t MostVoices = 32;
constexpr float QuietestGain = 0.002f;
constexpr float ShortestStreamedClip = 15;  // seconds
}  // namespace

struct Mixer::Device {
    ALCdevice* Handle = alcOpenDevice(nullptr);
    ALCcontext* Context = Handle ? alcCreateContext(Handle, nullptr) : nullptr;

    ~Device() {
        // OpenAL needs a context to be no longer current before it is destroyed, and gone before
        // its device closes.
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }
};

std::unique_ptr<Mixer> Mixer::Open() {
    auto device = std::make_unique<Device>();
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    alDistanceModel(AL_NONE);  // sources work out their own loudness
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> opened) : device(std::move(opened)) {}

Mixer::~Mixer() {
    // Voices go first, since OpenAL refuses to delete a buffer that a source still uses. The
    // device is a member, so it outlives this body.
    voices.clear();
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

void Mixer::Update() {
    for (const Ref<AudioListener>& listener : Roster<AudioListener>()) {
        listenerPosition = listener->GetObject().GetPosition();
        listenerRotation = listener->GetObject().GetRotation();
    }
    alListenerf(AL_GAIN, AudioListener::GetVolume());

    const std::vector<Candidate> audible = ChooseAudible();
    // Dropping voices before starting new ones keeps the number of live sources within MostVoices.
    std::erase_if(voices, [&](const auto& entry) {
        return std::ranges::none_of(audible, [&](const Candidate& kept) { return kept.Sound.Id == entry.first; });
    });
    for (const Candidate& candidate : audible) {
        std::unique_ptr<Voice>& voice = voices[candidate.Sound.Id];
        if (!voice) voice = StartVoice(candidate);
        const AudioSource& source = *candidate.Source;
        // A sound that is not spatial sits at the listener itself, so turning the listener does
        // not move it.
        const Vector3 offset = source.Spatial ? source.GetObject().GetPosition() - listenerPosition : Vector3();
        voice->Update(candidate.Gain, source.Pitch * candidate.Sound.Pitch, Inverse(listenerRotation) * offset,
                      source.IsLooping(candidate.Sound));
    }
}

std::vector<Mixer::Candidate> Mixer::ChooseAudible() const {
    std::vector<Candidate> audible;
    for (const Ref<AudioSource>& source : Roster<AudioSource>()) {
        for (const AudioSource::Sound& sound : source->GetSounds()) {
            const float gain = source->GetLoudnessAt(listenerPosition) * sound.Volume;
            const bool isHeard = gain > QuietestGain || !source->Spatial;
            // The length check leaves out unreadable clips and keeps StartVoice from dividing by
            // zero in fmod.
            if (isHeard && sound.Clip && sound.Clip->GetLength() > 0) audible.push_back({source, sound, gain});
        }
    }
    // Music and interface sounds never lose their voice to a battle.
    std::ranges::stable_sort(audible, std::greater(), [](const Candidate& candidate) {
        // The flag is compared before the gain: a non-spatial sound at 0.1 sorts ahead of a
        // spatial one at 0.9.
        return std::pair(!candidate.Source->Spatial, candidate.Gain);
    });
    if (audible.size() > MostVoices) audible.resize(MostVoices);
    return audible;
}

std::unique_ptr<Voice> Mixer::StartVoice(const Candidate& candidate) {
    const AudioClip& clip = *candidate.Sound.Clip;
    // Wraps a looping sound: 65 seconds into a 20 second clip starts at 5.
    const float position = std::fmod(candidate.Sound.Position, clip.GetLength());
    if (clip.GetLength() < ShortestStreamedClip) return std::make_unique<Voice>(GetBuffer(clip), position);
    auto stream = std::make_unique<VorbisFile>(clip.GetFile());
    stream->Seek(position);
    return std::make_unique<Voice>(std::move(stream));
}

unsigned Mixer::GetBuffer(const AudioClip& clip) {
    // A new entry is 0, which OpenAL never gives out as a buffer name, so 0 means not decoded yet.
    unsigned& buffer = buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        VorbisFile file(clip.GetFile());
        Voice::Fill(buffer, file, clip.GetLength());
    }
    return buffer;
}
