#pragma once

#include "Common/Scenarios/MissionType.h"
#include "Engine/Waypoints/PlayerWaypoint.h"
#include "Platform/Scene/Component.h"

class EngineKVO;
class Faction;
class MissionObjective;
class MissionStage;
class WorldBase;

// An extra button that a mission offers on the mission screen; pressing it sends MethodName to the mission's object.
struct MissionOption {
    std::string Title;
    std::string MethodName;
};

// A mission that the player is on. Custom missions are authored in a scenario and driven by its scripts; job
// missions are made from a job offer and watch their own goal.
class Mission : public Component {
    COMPONENT(Mission, Component)

public:
    bool BroadcastMessages = true;  // quick messages, and the reward
    bool IsPrimary = false;         // decides the scenario
    std::string Title;
    float CompletionOpinionChange = 0;
    float FailureOpinionChange = 0;
    Ref<MissionStage> CurrentStage;
    Ref<Faction> MissionGiverFaction;
    Ref<Faction> OwnerFaction;  // normally the player's
    int MissionRewardCredits = 0;
    std::vector<Ref<MissionObjective>> Objectives;  // in the author's order
    std::vector<Ref<MissionStage>> Stages;
    bool ShowInJournal = true;
    int UniqueId = -1;

    // Set-up
    void Init();
    void InitObjectives();
    void RecordStartTime();
    void RestoreProgress(bool finished, bool success, double scenarioStartTime);  // from a saved game
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);  // registers under a new id when it has none
    Ref<WorldBase> GetWorld() const;

    // What it is
    virtual MissionType GetMissionType() const { return MissionType::Custom; }
    bool IsDynamicMission() const { return GetMissionType() != MissionType::Custom; }
    bool AllowAbortMission() const { return IsDynamicMission(); }
    virtual bool ManualCompletionEnabled() const { return false; }
    virtual std::string CalculateTitle() const { return Title; }
    virtual bool IsValid() const { return static_cast<bool>(engine); }
    bool IsFinished() const { return isFinished; }
    bool GetCompletionSuccess() const { return completionSuccess; }
    double GetStartTime() const { return startTime; }
    float GetLastChangedStateTime() const { return lastChangedStateTime; }
    bool IsGuidanceActive() const;  // valid, and the player's active mission

    // Progress
    void MakeActive();
    void MakeActiveMission();
    void ChangeStage(Ref<MissionStage> stage);
    void UpdateObjectiveState();  // finishes with success once every objective is complete
    void OnObjectiveComplete(MissionObjective& objective, bool success);
    void Finish(bool accomplished);  // does nothing once finished
    void ForceAccomplished() { Finish(true); }
    void ForceFailed() { Finish(false); }
    void AbortMission();
    bool AbortIfInvalid();
    void RegisterStateChange();
    void CleanDestroy();

    // The mission screen
    virtual bool CanPlayerManualComplete() const { return false; }
    virtual void ManualComplete() { Finish(true); }
    virtual void GetMissionOptions(std::vector<MissionOption>& options) const;
    virtual std::string GetMissionObjectiveText(const MissionObjective& objective) const;

    // Guidance: where the player should go next.
    virtual void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
        AddWaypointsFromObjectives(waypoints);
    }
    void AddWaypointsFromObjectives(std::vector<PlayerWaypoint>& waypoints) const;

protected:
    virtual void OnInit() {}
    virtual void OnFinishing(bool /*accomplished*/) {}
    virtual void OnAbortedMission() {}
    virtual void UpdateMission() {}  // the kind's per-frame work
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    Ref<EngineKVO> engine;
    bool completionSuccess = false;
    bool isFinished = false;
    double startTime = 0;            // scenario seconds
    float lastChangedStateTime = 0;  // engine seconds
};
