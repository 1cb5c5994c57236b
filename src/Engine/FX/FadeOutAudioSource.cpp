/*
 * Lowers the volume on the game's clock, from 1 to silence in half a second, then disables itself.
 */
#include "Engine/FX/FadeOutAudioSource.h"

#include "Platform/Audio/AudioSource.h"

DESCRIBE(FadeOutAudioSource) {}

void FadeOutAudioSource::OnUpdate() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (source) source->SetVolume(source->GetVolume() - FadeRate * Time::Delta());
    if (!source || source->GetVolume() == 0) SetEnabled(false);
}
