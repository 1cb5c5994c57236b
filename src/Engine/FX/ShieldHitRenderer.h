#pragma once

#include "Platform/Scene/Component.h"

// Draws the glow of shields that are hit.
class ShieldHitRenderer : public Component {
    COMPONENT(ShieldHitRenderer, Component)

public:
    void Clear();
};
