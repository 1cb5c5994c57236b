#pragma once

#include "Platform/Scene/Component.h"

// Asks for an autosave once the player's chosen interval of scenario time has passed since the last one. The
// interval stops while the game is paused and runs faster in hypersleep.
class TimedAutosaver : public Component {
    COMPONENT(TimedAutosaver, Component)

protected:
    void OnUpdate() override;
};
