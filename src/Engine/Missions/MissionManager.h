#pragma once

#include <map>

#include "Engine/Missions/MissionGenerator.h"
#include "Platform/Scene/Component.h"

class Faction;
class MissionSpec;
class Unit;

// One entry of the manager's weighted choice of job kinds.
struct MissionManagerWeighting {
    RECORD(MissionManagerWeighting);

    MissionManagerMissionType MissionType = MissionManagerMissionType::DeliverShip;
    float weight = 1;

    float GetWeight() const { return weight; }
};

// Keeps the stations' job boards stocked: tops up the station the player docks at, and sweeps one faction's
// offers a second for those that are no longer valid.
class MissionManager : public Component {
    COMPONENT(MissionManager, Component)

public:
    std::vector<MissionManagerWeighting> MissionTypes;
    int UnitMinPreferredMissionCount = 5;
    int UnitMaxPreferredMissionCount = 9;  // excluded

    void ReplenishUnitMissions(Unit& missionLocationUnit);
    void RegenerateAllMissionSpecs();
    Ref<MissionSpec> GenerateRandomMissionSpec(Unit& unit);
    Ref<MissionSpec> GenerateMissionSpecFromType(MissionManagerMissionType missionType, Unit& missionLocationUnit,
                                                 Faction& missionLocationFaction);
    static int GetUnitMissionSpecCount(const Unit& unit);
    bool UnitNeedsNewMissions(const Unit& unit) const;
    int GetPreferredMissionCount(const Unit& unit) const;
    Ref<MissionGenerator> GetGenerator(MissionManagerMissionType type) const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    Ref<Faction> currentCheckFaction;
    std::map<MissionManagerMissionType, Ref<MissionGenerator>> missionSpecGenerators;
    float nextUpdateTime = 0;  // engine seconds
    int numMissionsGenerated = 0;
};
