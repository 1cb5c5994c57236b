#pragma once

#include "Platform/Scene/Component.h"

class AudioSource;

// The flight through a wormhole. It runs on real time.
class WormholeAnimator : public Component {
    COMPONENT(WormholeAnimator, Component)

public:
    Ref<AudioSource> FinishAudioPrefab;
    Event<WormholeAnimator&> AnimationFinished;
};
