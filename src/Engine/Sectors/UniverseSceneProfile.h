#pragma once

#include "Platform/Scene/Component.h"

// The description that goes with a universe scene.
class UniverseSceneProfile : public Component {
    COMPONENT(UniverseSceneProfile, Component)

public:
    std::string Description;
};
