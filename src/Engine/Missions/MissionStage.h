#pragma once

#include "Platform/Scene/Component.h"

// An authored step of a custom mission, with its journal entry. The current stage is the one whose object is active.
class MissionStage : public Component {
    COMPONENT(MissionStage, Component)

public:
    bool CompletesMission = false;
    std::string JournalEntry;
    bool MissionSuccess = true;  // the outcome when it completes the mission
};
