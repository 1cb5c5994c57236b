#pragma once

#include "Platform/Scene/Component.h"

// Draws brackets around the units in view.
class HudTargetController : public Component {
    COMPONENT(HudTargetController, Component)

public:
    void ClearActiveTargets();
};
