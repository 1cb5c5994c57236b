#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;
class MoveGameObject;

// The passage through a wormhole, played in front of the camera. It is over when its mover arrives.
class WormholeAnimator : public Component {
    COMPONENT(WormholeAnimator, Component)

public:
    Ref<AudioSource> EntryAudioSourcePrefab;
    Ref<AudioSource> FinishAudioSourcePrefab;
    Ref<MoveGameObject> Mover;  // must run on real time, since the clock is stopped meanwhile

    Event<WormholeAnimator&> AnimationFinished;

protected:
    void OnCreated() override;
    void OnUpdate() override;
};
