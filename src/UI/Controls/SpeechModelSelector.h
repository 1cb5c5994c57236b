#pragma once

#include "Platform/Scene/Component.h"

// Targets the ship of the pilot whose line the chatter display above it shows.
class SpeechModelSelector : public Component {
    COMPONENT(SpeechModelSelector, Component)

public:
    void OnClick();
};
