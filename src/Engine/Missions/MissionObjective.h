#pragma once

#include "Platform/Scene/Component.h"

// One step of a mission.
class MissionObjective : public Component {
    COMPONENT(MissionObjective, Component)

public:
    int UniqueId = -1;
    std::string Title;
    bool ShowInJournal = true;
};
