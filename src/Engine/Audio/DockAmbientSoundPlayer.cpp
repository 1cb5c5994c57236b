/*
 * Plays random sounds of the current ship's active unit class at random intervals, up to a limit
 * at once. Each update may start one, then removes those that have ended and drops their empty
 * entries, which frees places for later ones.
 */
#include "Engine/Audio/DockAmbientSoundPlayer.h"

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitClass.h"
#include "Engine/Units/Unit.h"
#include "Platform/Audio/AudioSource.h"
#include "Utils/CollectionExtensions.h"

DESCRIBE(DockAmbientSoundPlayer) {
    schema.Fields(FIELD(MaxConcurrentSounds), FIELD(MinTimeBeforePlay), FIELD(MaxTimeBeforePlay));
}

Ref<AudioSource> DockAmbientSoundPlayer::TryGetDockAmbientSound() {
    if (!CurrentShip || !CurrentShip->GetActiveUnit()) return {};
    const Ref<AudioSource> prefab =
        CollectionExtensions::GetRandom(CurrentShip->GetActiveUnit()->activeUnitClass->DockedAmbientSounds);
    return prefab ? Instantiate(*prefab, CurrentShip->GetObject().GetPosition(), {}, GetObject()) : Ref<AudioSource>();
}

void DockAmbientSoundPlayer::DestroyDockAmbientSounds() {
    // The list is emptied first, so it keeps no entries for destroyed sounds.
    for (const Ref<AudioSource>& sound : std::exchange(playingSounds, {})) {
        if (sound) Destroy(sound->GetObject());
    }
}

void DockAmbientSoundPlayer::OnUpdate() {
    if (std::ssize(playingSounds) < MaxConcurrentSounds && Time::Real() > nextSoundPlay) {
        if (const Ref<AudioSource> sound = TryGetDockAmbientSound()) {
            sound->Play();
            playingSounds.push_back(sound);
        }
        // The wait is drawn anew even when no sound was found, so a missing ship or an empty
        // prefab isn't tried again every frame.
        nextSoundPlay = Time::Real() + Random::Range(MinTimeBeforePlay, MaxTimeBeforePlay);
    }
    for (const Ref<AudioSource>& sound : playingSounds) {
        if (sound && !sound->IsPlaying()) DestroyImmediate(sound->GetObject());
    }
    CollectionExtensions::TrimNulls(playingSounds);
}
