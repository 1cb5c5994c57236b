#pragma once

#include "Platform/Scene/Component.h"

// How often an unstable wormhole changes its destination (seconds).
class UnstableWormholeSettings : public Component {
    COMPONENT(UnstableWormholeSettings, Component)

public:
    float MinTimeBeforeDestinationChange = 60;
    float MaxTimeBeforeDestinationChange = 600;
};
