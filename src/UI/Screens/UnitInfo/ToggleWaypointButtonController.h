#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// A button that sets the player's waypoint on a unit, or takes it off.
class ToggleWaypointButtonController : public Component {
    COMPONENT(ToggleWaypointButtonController, Component)

public:
    Ref<Unit> CurrentTarget;
};
