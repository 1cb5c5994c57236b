/*
 * Keeps a scenario's completion in the preferences under two keys built from UniqueId, one for the
 * hardest level and one for the count. SetCompleted writes both, and the unlock check reads the
 * levels of the prerequisites.
 */
#include "Engine/Scenario/ScenarioInfo.h"

#include "Engine/Application/GameController.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Sectors/Sector.h"
#include "Platform/Application.h"
#include "Platform/Storage/Preferences.h"

DESCRIBE(ScenarioInfo) {
    schema.Fields(FIELD(UniqueId), FIELD(Title), FIELD(TargetSceneName), FIELD(Prereqs), FIELD(DateYear),
                  FIELD(DateMonth), FIELD(DateDay), FIELD(DateHour), FIELD(DateMinute), FIELD(Description),
                  FIELD(MissionLog), FIELD(Objectives), FIELD(PilotName), FIELD(PilotFaction), FIELD(InitialScene),
                  FIELD(SectorName), FIELD(ComingSoon), FIELD(IsTutorial), FIELD(ShowCompletionData),
                  FIELD(ShowCompletionDifficultyLevels), FIELD(ShowInListWhenLocked), FIELD(ShowInScenarioUI));
}

DateTime ScenarioInfo::GetScenarioStartDateTime() const {
    return DateTime(DateYear, DateMonth, DateDay, DateHour, DateMinute);
}

std::string ScenarioInfo::GetPlayerPrefsKey() const { return Format("scenario_{0}", UniqueId); }

std::string ScenarioInfo::GetPlayerPrefsCompleteCountKey() const {
    return Format("scenario_complete_count_{0}", UniqueId);
}

// The default of -1 marks a scenario never completed, so level 0 already counts as completed.
int ScenarioInfo::GetCompletionDifficultyLevel() const { return Preferences::GetInt(GetPlayerPrefsKey(), -1); }

int ScenarioInfo::GetCompletedCount() const { return Preferences::GetInt(GetPlayerPrefsCompleteCountKey()); }

void ScenarioInfo::SetCompleted(int combatDifficultyLevel) const {
    // The sum is made in 64 bits, so adding one to the largest int cannot overflow.
    Preferences::SetInt(GetPlayerPrefsCompleteCountKey(), SaturateToInt(std::int64_t{GetCompletedCount()} + 1));
    // Finishing at level 1 after level 3 raises the count but keeps 3.
    if (GetCompletionDifficultyLevel() < combatDifficultyLevel)
        Preferences::SetInt(GetPlayerPrefsKey(), combatDifficultyLevel);
    Preferences::Save();
}

bool ScenarioInfo::GetIsUnlocked() const {
    // AllScenariosUnlocked counts only in a development build.
    return (Application::IsDevelopmentBuild() && GameController::Instance()->AllScenariosUnlocked) ||
           !GetUncompletedPrereq();
}

Ref<ScenarioInfo> ScenarioInfo::GetUncompletedPrereq() const {
    if (GameController::Instance()->IgnoreScenarioPrereqs) return {};
    for (const Ref<ScenarioInfo>& prereq : Prereqs) {
        // Empty entries are skipped and lock nothing.
        if (prereq && !prereq->IsCompleted()) return prereq;
    }
    return {};
}
