#pragma once

#include "Platform/Scene/Component.h"

// Counts the displayed credits up or down to the player's real balance.
class CreditsAnimation : public Component {
    COMPONENT(CreditsAnimation, Component)

public:
    bool AllowCreditBeepAudio = false;
};
