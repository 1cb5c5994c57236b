#pragma once

#include "Platform/Scene/Component.h"

// The flash of a damaged unit on the HUD.
class DamageFlashSettings : public Component {
    COMPONENT(DamageFlashSettings, Component)

public:
    float FlashDuration = 2.5f;
    float FlashRate = 6.5f;
    float FlashSineValue = -0.2f;
    Colour FlashColor = {1, 0.92156863f, 0.015686275f, 1};
};
