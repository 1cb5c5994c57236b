#pragma once

#include "Platform/Scene/Component.h"

// The HUD's warnings of missiles that are locked on the player's ship.
class MissileLockButtonsController : public Component {
    COMPONENT(MissileLockButtonsController, Component)

public:
    Colour GetPulseColor() const;  // the present colour of their pulse
};
