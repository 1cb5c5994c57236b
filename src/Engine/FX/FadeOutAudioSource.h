#pragma once

#include "Platform/Scene/Component.h"

// While enabled, fades the sound beside it to silence; then it switches itself off.
class FadeOutAudioSource : public Component {
    COMPONENT(FadeOutAudioSource, Component)

public:
    static constexpr float FadeRate = 2;  // volume a second

protected:
    void OnUpdate() override;
};
