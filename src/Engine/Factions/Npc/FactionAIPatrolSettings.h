#pragma once

#include "Platform/Scene/Component.h"

// How long an AI faction's patrol routes are.
class FactionAIPatrolSettings : public Component {
    COMPONENT(FactionAIPatrolSettings, Component)

public:
    int MinPatrolScenes = 1;
    int MaxPatrolScenes = 3;
    int MinPatrolNodesInSector = 1;
    int MaxPatrolNodesInSector = 3;
};
