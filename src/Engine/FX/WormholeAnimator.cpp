/*
 * Plays a sound on creation, then watches the mover and, once that is disabled, announces the end
 * and plays a closing sound.
 */
#include "Engine/FX/WormholeAnimator.h"

#include "Engine/FX/Behaviours/MoveGameObject.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/SceneObject.h"

DESCRIBE(WormholeAnimator) {
    schema.Fields(FIELD(EntryAudioSourcePrefab), FIELD(FinishAudioSourcePrefab), REQUIRED(Mover));
}

void WormholeAnimator::OnCreated() {
    if (EntryAudioSourcePrefab) Instantiate(*EntryAudioSourcePrefab);
}

void WormholeAnimator::OnUpdate() {
    if (Mover->IsEnabled()) return;
    // Switched off before the event is raised, so that the end is announced once.
    SetEnabled(false);
    AnimationFinished.Raise(*this);
    if (FinishAudioSourcePrefab) Instantiate(*FinishAudioSourcePrefab);
}
