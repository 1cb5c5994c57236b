#pragma once

#include "Platform/Scene/Component.h"

class Unit;

// Plays the sounds of the unit that the player is aboard.
class DockAmbientSoundPlayer : public Component {
    COMPONENT(DockAmbientSoundPlayer, Component)

public:
    void SetCurrentShip(Ref<Unit> unit);
};
