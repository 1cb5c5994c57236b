#pragma once

#include "Platform/Scene/Component.h"

// Lets the player hide parts of the HUD.
class HudViewOptions : public Component {
    COMPONENT(HudViewOptions, Component)

public:
    void ApplyPlayerPrefs();
};
