#pragma once

#include "Platform/Scene/Component.h"

// Tuning of the generated skies.
class SpaceConstructorSettings : public Component {
    COMPONENT(SpaceConstructorSettings, Component)
};
