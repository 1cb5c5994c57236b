#pragma once

#include "Platform/Scene/Component.h"

class AudioClip;

// Plays a sound when the button on its object is clicked.
class ButtonSound : public Component {
    COMPONENT(ButtonSound, Component)

public:
    Ref<AudioClip> audioClip;

protected:
    void OnCreated() override;
};
