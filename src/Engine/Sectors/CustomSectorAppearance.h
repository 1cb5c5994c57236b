#pragma once

#include "Platform/Scene/Component.h"
#include "SpaceRig/SpaceConstructorParams.h"

// Gives a sector a backdrop of its own, in place of one drawn from the game's settings.
class CustomSectorAppearance : public Component {
    COMPONENT(CustomSectorAppearance, Component)

public:
    SpaceConstructorParams spaceConstructorParams;
};
