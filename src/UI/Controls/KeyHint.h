#pragma once

#include "Platform/Scene/Component.h"

// A caption that names a key, such as "W / S" beside the throttle: drawn only while the game is played by keys and
// mouse, since on touch it names keys the player does not have. It keeps its room, so the layout does not jump.
class KeyHint : public Component {
    COMPONENT(KeyHint, Component)

protected:
    void OnStarted() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();
};
