/*
 * Keeps the one mixer and runs sound for the frame: the mixer, if a device opened, reads the
 * sources' sounds first, and then their clocks move on.
 */
#include "Platform/Audio/Audio.h"

#include "Platform/Audio/Mixer.h"
#include "Platform/Scene/Roster.h"

namespace {
std::unique_ptr<Mixer> audioMixer;
}

bool Audio::OpenDevice() {
    audioMixer = Mixer::Open();
    if (!audioMixer) Log::Info("There is no sound device; the game runs silent");
    return audioMixer != nullptr;
}

void Audio::Update(float realSeconds) {
    if (audioMixer) audioMixer->Update();
    for (const Ref<AudioSource>& source : Roster<AudioSource>()) source->Advance(realSeconds);
}

void Audio::Shutdown() {
    audioMixer.reset();
    AudioListener::SetVolume(1);
}
