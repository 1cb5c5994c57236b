#pragma once

#include "Platform/Scene/Component.h"

// A kind of asteroid field.
class AsteroidType : public Component {
    COMPONENT(AsteroidType, Component)
};
