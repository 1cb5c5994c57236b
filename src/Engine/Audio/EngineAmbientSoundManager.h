#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;

// A unit's hum or machinery.
struct AmbientSound {
    Ref<AudioSource> audioSource;
    Ref<SceneObject> Parent;  // its owner clears this to let the sound go
    float MaxVolume = 1;
};

// Keeps pooled sounds with their owners, and lets them fade out when the owners are done with them.
class EngineAmbientSoundManager : public Component {
    COMPONENT(EngineAmbientSoundManager, Component)

public:
    // Null without a parent or a pool.
    std::shared_ptr<AmbientSound> PlayAmbientSound(const AudioSource& prefab, Ref<SceneObject> parent, float volume);
    void Clear() { ambientSounds.clear(); }  // forgets them, and leaves them to the pool

protected:
    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<AmbientSound>> ambientSounds;
};
