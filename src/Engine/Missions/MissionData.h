#pragma once

#include "Platform/Scene/Component.h"

class Mission;
class MissionStage;

// How an objective of an authored mission reads.
struct MissionObjectiveData {
    RECORD(MissionObjectiveData);

    std::string Description;
    bool IsOptional = false;
    int Order = 0;
    std::string Title;
};

// The definition of an authored mission, found by id; saved games refer to it by that id.
class MissionData : public Component {
    COMPONENT(MissionData, Component)

public:
    bool BroadcastMessages = true;
    bool IsPrimary = false;
    Ref<Mission> MissionPrefab;
    std::vector<MissionObjectiveData> Objectives;
    std::vector<Ref<MissionStage>> Stages;
    std::string Title;
    int UniqueId = -1;
};
