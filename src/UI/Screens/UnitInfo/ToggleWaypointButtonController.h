#pragma once

#include "Platform/Scene/Component.h"

class Button;
class Unit;

// A button that sets the player's waypoint on a unit, or takes it off. Its owner tells it the unit; its mark shows
// while that unit is the waypoint.
class ToggleWaypointButtonController : public Component {
    COMPONENT(ToggleWaypointButtonController, Component)

public:
    Ref<::Button> Button;  // the one on its own object when none
    Ref<SceneObject> ToggleOnObject;
    Ref<Unit> CurrentTarget;

    bool HasValidTarget() const;
    void ButtonClick();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};
