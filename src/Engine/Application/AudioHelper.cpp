/*
 * Plays a clip once through the main camera's audio source and returns that source, which other
 * sounds share.
 */
#include "Engine/Application/AudioHelper.h"

#include "Engine/Application/GameController.h"
#include "Platform/Audio/AudioSource.h"

Ref<AudioSource> AudioHelper::PlaySound(Ref<AudioClip> clip, float volume) {
    const Ref<AudioSource> source = GameController::Instance()->GetMainCameraAudioSource();
    source->PlayOneShot(clip, volume);
    return source;
}
