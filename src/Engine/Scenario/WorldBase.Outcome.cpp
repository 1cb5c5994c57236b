/*
 * Moves the scenario through its states and acts on how it ends. OnInit enters Intro, the end of a
 * primary mission enters Completing, and OnScenarioCompleted enters Complete, from where the
 * player may exit, retry or go on playing. scenarioSuccess carries the result from
 * OnScenarioCompleting, or from the player's death, to OnScenarioCompleted, which records it and
 * plays the ending. Mission notices and rewards are handled here as well.
 */
#include "Engine/Scenario/WorldBase.h"

#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Player/INotices.h"
#include "Engine/Scenario/ICinematics.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Port.h"

namespace {

void AnnounceMissionResult(const Mission& mission, const char* result) {
    constexpr float WaitSeconds = 2;
    // Both the mission and the game settings must allow messages.
    if (!mission.BroadcastMessages || !GameSettings::Current().ShowMissionMsgs) return;
    const std::string title = mission.CalculateTitle();
    Notices::Show(title.empty() ? result : Format("{0} \"{1}\"", result, title), WaitSeconds);
}

}  // namespace

void WorldBase::SetObjectiveState(ScenarioState state) {
    // An unchanged state raises nothing. The new state is stored before OnStateChanged runs, which
    // receives the old one.
    if (state != objectiveState) OnStateChanged(std::exchange(objectiveState, state));
}

void WorldBase::OnInit() {
    // Without a player unit there is no intro, and the state stays as it was.
    if (!engine->GetPlayerUnit()) return;
    SetObjectiveState(ScenarioState::Intro);
    // An intro that no one can watch is over at once, or the world would wait in it for good.
    if (const Ref<ICinematics> cinematics = Port<ICinematics>::Get())
        cinematics->PlayIntro();
    else
        engine->NotifyCinematicFinished();
}

void WorldBase::SetPlayingScenario(bool playing) {
    engine->AllowPlayerDock = playing;
    const Ref<Unit> unit = engine->GetPlayerUnit();
    // Docking and destruction are switched together, so outside play the player's ship can neither
    // dock nor be destroyed.
    if (unit && unit->GetDestructable()) unit->GetDestructable()->AllowDestruction = playing;
}

void WorldBase::OnScenarioCompleting(bool success) {
    scenarioSuccess = success;
    SetObjectiveState(ScenarioState::Completing);
    SetPlayingScenario(false);
    // At time 50 with an interval of 5, completionTime is 55.
    completionTime = Time::Now() + CompletionInterval;
}

void WorldBase::OnScenarioCompleted() {
    SetObjectiveState(ScenarioState::Complete);
    Notices::SetShown(false);
    Notices::Clear();
    if (const Ref<Unit> unit = engine->GetPlayerUnit()) {
        // Repeated here because a killed player arrives straight from OnLocalPlayerKilled, without
        // the lock set in OnScenarioCompleting.
        if (unit->GetDestructable()) unit->GetDestructable()->AllowDestruction = false;
        unit->GetComponents()->RemovePilotControl();
    }

    GameController& game = *GameController::Instance();
    if (scenarioInfo == game.LastAttemptedScenario) game.LastAttemptedScenarionCompleted = scenarioSuccess;
    // A win is recorded with the lowest difficulty used, so easing the game for a while counts
    // against it.
    if (scenarioSuccess && scenarioInfo) scenarioInfo->SetCompleted(minCombatDifficultyIndex);
    if (scenarioSuccess)
        engine->PlayWinAudio();
    else
        engine->PlayLoseAudio();
    if (const Ref<ICinematics> cinematics = Port<ICinematics>::Get()) cinematics->PlayEnding();
}

void WorldBase::OnLocalPlayerKilled() {
    // Once the scenario is completing or complete its result stands, and a late death can't turn a
    // win into a loss.
    if (objectiveState != ScenarioState::Intro && objectiveState != ScenarioState::Playing) return;
    scenarioSuccess = false;
    OnScenarioCompleted();
}

void WorldBase::NotifyPlayerRequireExit(bool continueScenario) {
    Log::Info("World: Player requires exit scenario. Continue: {0}", continueScenario);
    ReactiveQuickMsgr();
    if (!continueScenario) return ExitScenario();
    if (const auto music = GameController::Instance()->MusicPlayer) music->ClearAllTracksWithFadeOut();
    SetObjectiveState(ScenarioState::Playing);
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ShowPlayerSituation();
    // Undoes the lock from the ending, so the ship can dock and be destroyed again.
    SetPlayingScenario(true);
}

void WorldBase::NotifyPlayerRequireRetry() {
    ReactiveQuickMsgr();
    // Uses lastLoadedData because LoadData is released once the world has started.
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get()) loader->TryLoadScenario(lastLoadedData);
}

void WorldBase::ExitScenario() { GameController::Instance()->QuitToMainMenu(); }

void WorldBase::ReactiveQuickMsgr() {
    Notices::Clear();
    Notices::SetShown(true);
}

void WorldBase::OnCombatDifficultyChanged() {
    const int current = GameController::Instance()->GetCombatDifficultyLevelIndex();
    // A negative index means none is recorded yet. Starting at 2, a change to 1 gives 1, and a
    // later change to 3 leaves it at 1.
    minCombatDifficultyIndex = minCombatDifficultyIndex < 0 ? current : std::min(minCombatDifficultyIndex, current);
}

bool WorldBase::CanCompleteMission(Mission&) const {
    const Ref<Unit> unit = engine->GetPlayerUnit();
    // Missions can complete only during play and while the player's unit survives, so none
    // completes in the intro or after the end.
    return objectiveState == ScenarioState::Playing && unit && !unit->IsDestroyed();
}

void WorldBase::OnMissionObjectiveComplete(Mission& mission, MissionObjective& objective, bool success) {
    if (!GameSettings::Current().ShowObjectiveMsgs || !mission.BroadcastMessages || !objective.ShowInJournal) return;
    if (objective.Title.empty())
        Notices::Show(success ? "Objective Complete" : "Objective Failed");
    else
        Notices::Show(Format(success ? "Objective Complete \"{0}\"" : "Objective Failed  \"{0}\"", objective.Title));
}

void WorldBase::OnMissionComplete(Mission& mission, bool success) {
    AnnounceMissionResult(mission, success ? "Mission Complete" : "Mission Failed");
    if (success && mission.MissionRewardCredits > 0)
        engine->AddCreditsToPlayerFactionWithMsg(mission.MissionRewardCredits, FactionTransactionType::Mission,
                                                 mission.MissionGiverFaction);
    // The reward is paid first, and only a primary mission ends the scenario, whether it succeeded
    // or failed.
    if (mission.IsPrimary) OnScenarioCompleting(success);
}

void WorldBase::DestroyPlayerEnemies() {
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    if (!playerFaction) return;
    // Both lists are copied, since a kill may remove units or factions from the originals during
    // the loop.
    for (const Ref<Faction>& faction : std::vector(engine->GetFactions())) {
        if (!faction || !faction->IsHostileTo(playerFaction)) continue;
        for (const Ref<Unit>& unit : std::vector(faction->GetUnits())) {
            if (unit && unit->GetObject().IsActive() && unit->GetDestructable())
                unit->GetDestructable()->KillAnonymously();
        }
    }
}
