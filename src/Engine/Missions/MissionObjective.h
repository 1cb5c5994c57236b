#pragma once

#include "Engine/Sectors/SectorTarget.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Mission;

// One step of a mission, on a child object of it. It is active while its object is; completion is final.
class MissionObjective : public Component {
    COMPONENT(MissionObjective, Component)

public:
    int UniqueId = -1;
    std::string Description;
    bool IsOptional = false;  // failing it does not fail the mission
    int Order = 0;
    std::string Title;
    bool IsComplete = false;  // successfully or not
    bool ShowInJournal = true;
    bool Success = false;  // the outcome once complete

    void Init(Mission& owner);  // registers under a new id when it has none; repeating it changes nothing
    void MakeActive();          // announces it the first time
    void Complete(bool success);
    void SafeDestroy();  // deregisters it and forgets its id

    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<Mission> GetMission() const { return mission; }
    int GetObjectiveIndex() const { return objectiveIndex; }
    const std::vector<SectorTarget>& GetRelatedSceneTargets() const { return relatedSceneTargets; }
    std::vector<SectorTarget>& GetRelatedSceneTargets() { return relatedSceneTargets; }

private:
    std::vector<SectorTarget> relatedSceneTargets;  // what its waypoints point at
    Ref<EngineKVO> engine;
    Ref<Mission> mission;
    int objectiveIndex = -1;
};
