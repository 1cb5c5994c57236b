#pragma once

#include "Platform/Scene/Component.h"

// What the player already knows of the universe when a new game starts.
class WorldDiscoverySettings : public Component {
    COMPONENT(WorldDiscoverySettings, Component)

public:
    bool DiscoverAllNormalJumpGates = false;
    bool DiscoverEverything = false;
};
