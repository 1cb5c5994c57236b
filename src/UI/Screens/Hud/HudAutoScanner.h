#pragma once

#include "Platform/Scene/Component.h"

// Keeps the list of units around the player.
class HudAutoScanner : public Component {
    COMPONENT(HudAutoScanner, Component)

public:
    void ClearTargetCache();
};
