#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;
class Unit;

// The occasional clanks and chimes heard aboard a dock, for as long as its object is active.
class DockAmbientSoundPlayer : public Component {
    COMPONENT(DockAmbientSoundPlayer, Component)

public:
    Ref<Unit> CurrentShip;
    int MaxConcurrentSounds = 3;
    float MinTimeBeforePlay = 1;  // real seconds
    float MaxTimeBeforePlay = 4;

    Ref<AudioSource> TryGetDockAmbientSound();
    void DestroyDockAmbientSounds();

protected:
    void OnUpdate() override;
    void OnDisabled() override { DestroyDockAmbientSounds(); }

private:
    std::vector<Ref<AudioSource>> playingSounds;
    float nextSoundPlay = 0;
};
