#pragma once

#include "Platform/Scene/Component.h"

// The definition of a mission.
class MissionData : public Component {
    COMPONENT(MissionData, Component)

public:
    int UniqueId = -1;
};
