#pragma once

#include "Platform/Scene/Component.h"

// How asteroids are spread over a field.
class AsteroidFieldPlacementSettings : public Component {
    COMPONENT(AsteroidFieldPlacementSettings, Component)
};
