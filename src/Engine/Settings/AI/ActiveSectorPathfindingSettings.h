#pragma once

#include "Platform/Scene/Component.h"

// Choice of the avoidance method in the active sector.
class ActiveSectorPathfindingSettings : public Component {
    COMPONENT(ActiveSectorPathfindingSettings, Component)

public:
    bool UseCrappyAvoidanceAlgorithm = false;
};
