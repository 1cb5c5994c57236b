#pragma once

#include "Common/DateTime.h"
#include "Platform/Scene/Component.h"

class Faction;
class Sector;

// Describes one playable scenario (the main menu is one too) and remembers how well the player has completed it.
class ScenarioInfo : public Component {
    COMPONENT(ScenarioInfo, Component)

public:
    int UniqueId = -1;
    std::string Title;
    std::string TargetSceneName;
    std::vector<Ref<ScenarioInfo>> Prereqs;
    int DateYear = 2236;
    int DateMonth = 1;
    int DateDay = 1;
    int DateHour = 0;
    int DateMinute = 0;

    // What the scenario lists show
    std::string Description;
    std::string MissionLog;
    std::string Objectives;
    std::string PilotName = "Unknown";
    Ref<Faction> PilotFaction;
    Ref<Sector> InitialScene;
    std::string SectorName;  // when there is no InitialScene
    bool ComingSoon = false;
    bool IsTutorial = false;
    bool ShowCompletionData = true;
    bool ShowCompletionDifficultyLevels = true;
    bool ShowInListWhenLocked = true;
    bool ShowInScenarioUI = true;

    DateTime GetScenarioStartDateTime() const;

    std::string GetPlayerPrefsKey() const;
    std::string GetPlayerPrefsCompleteCountKey() const;
    void SetCompleted(int combatDifficultyLevel) const;
    bool IsCompleted() const { return GetCompletionDifficultyLevel() >= 0; }
    int GetCompletionDifficultyLevel() const;  // the hardest level so far, -1 when never completed
    int GetCompletedCount() const;

    bool GetIsUnlocked() const;
    Ref<ScenarioInfo> GetUncompletedPrereq() const;  // the first one that locks the scenario, or none
};
