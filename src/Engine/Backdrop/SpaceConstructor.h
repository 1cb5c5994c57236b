#pragma once

#include "Platform/Scene/Component.h"

// Builds a sector's sky.
class SpaceConstructor : public Component {
    COMPONENT(SpaceConstructor, Component)
};
