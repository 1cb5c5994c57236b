#pragma once

#include "Platform/Scene/Component.h"


// The docked view's panel for the ship that the player is in.
class CurrentUnitUI : public Component {
    COMPONENT(CurrentUnitUI, Component)

public:
    void Refresh();
};
