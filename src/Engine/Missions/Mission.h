#pragma once

#include "Common/Scenarios/MissionType.h"
#include "Platform/Scene/Component.h"

class Faction;

// A mission that the player is on.
class Mission : public Component {
    COMPONENT(Mission, Component)

public:
    int UniqueId = -1;
    Ref<Faction> OwnerFaction;
    Ref<Faction> MissionGiverFaction;
    bool BroadcastMessages = true;
    bool IsPrimary = false;  // decides the scenario
    int MissionRewardCredits = 0;

    void Init();
    void InitObjectives();
    void RecordStartTime();
    virtual MissionType GetMissionType() const { return MissionType::Custom; }
    virtual std::string CalculateTitle() const;
    bool IsFinished() const;
    void UpdateObjectiveState();
    bool AbortIfInvalid();
};
