/*
 * Runs a mission from registration with the engine through activation, stages and objectives to
 * its end. Success, failure and abort all pass through Finish, which lets one ending through and
 * then notifies the world, silences dialogs, drops guidance and changes the giver's opinion. Job
 * missions are destroyed at that point, while custom ones stay behind as inactive objects. The
 * engine reference doubles as the registration: setting it registers the mission, and clearing it
 * deregisters it.
 */
#include "Engine/Missions/Mission.h"

#include <unordered_set>

#include "Engine/Comms/DialogBase.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Player/INotices.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/InputWording.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"

DESCRIBE(Mission) {
    schema
        .Fields(FIELD(BroadcastMessages), FIELD(IsPrimary), FIELD(Title), FIELD(CompletionOpinionChange),
                FIELD(FailureOpinionChange), FIELD(CurrentStage), FIELD(MissionGiverFaction), FIELD(OwnerFaction),
                FIELD(MissionRewardCredits), FIELD(Objectives), FIELD(Stages), FIELD(ShowInJournal), FIELD(UniqueId))
        .Actions(ACTION(MakeActive), ACTION(MakeActiveMission), ACTION(ForceAccomplished), ACTION(ForceFailed),
                 ACTION(AbortMission));
}

// The engine is set first, so OnInit already finds a registered mission with an id. Empty stages
// are dropped here, whereas empty objectives stay in their list, which is why loops over
// Objectives test for null.
void Mission::Init() {
    SetEngine(EngineKVO::Instance());
    std::erase_if(Stages, [](const Ref<MissionStage>& stage) { return !stage; });
    OnInit();
}

void Mission::InitObjectives() {
    // Iterates over a copy, so an objective may change the mission's list while it initialises.
    for (const Ref<MissionObjective>& objective : std::vector(Objectives)) {
        if (!objective) {
            Log::Error("{0}: Mission contains a null objective", GetObject().GetName());
            continue;
        }
        objective->Init(*this);
    }
}

// Writes the state directly instead of going through Finish, so loading a finished mission does
// not repeat its notifications or its change of opinion.
void Mission::RestoreProgress(bool finished, bool success, double scenarioStartTime) {
    isFinished = finished;
    completionSuccess = success;
    startTime = scenarioStartTime;
}

void Mission::RecordStartTime() {
    if (engine) startTime = engine->ScenarioElapsedTime;
}

void Mission::SetEngine(Ref<EngineKVO> value) {
    // Setting the same engine again must do nothing, or the mission would be registered twice.
    if (engine == value) return;
    if (engine) engine->DeregisterMission(*this);
    engine = value;
    if (!engine) return;
    // The id is settled before registration. A mission that carries id 7 keeps it, while one still
    // at -1 is given a new one.
    if (UniqueId < 0) UniqueId = engine->GetUniqueMissionId();
    engine->RegisterMission(*this);
}

Ref<WorldBase> Mission::GetWorld() const { return engine ? engine->GetWorld() : Ref<WorldBase>{}; }

bool Mission::IsGuidanceActive() const {
    // The engine is used below without a test of its own, so an override of IsValid must keep
    // returning false when there is no engine.
    if (!IsValid()) return false;
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    return player && player->GetActiveMission() == this;
}

void Mission::MakeActive() {
    if (GetObject().IsActiveSelf()) {
        Log::Warning("Trying to activate a mission that is already active");
        return;
    }
    // Recorded before the object is switched on, so anything that runs on activation already sees
    // the right start time.
    if (engine) startTime = engine->ScenarioElapsedTime;
    ShowInJournal = true;
    GetObject().SetActive(true);
    if (!BroadcastMessages || !GameSettings::Current().ShowMissionMsgs) return;
    const std::string title = CalculateTitle();
    Notices::Show(title.empty() ? "Mission Started" : "Mission Started" + Format(" \"{0}\"", title));
}

void Mission::MakeActiveMission() {
    if (!engine) return;
    if (const Ref<GamePlayer> player = engine->GetLocalPlayer()) player->SetActiveMission(this);
}

void Mission::ChangeStage(Ref<MissionStage> stage) {
    // CurrentStage is switched before either object changes, so code triggered by the old stage's
    // deactivation already sees the new one. An empty stage just leaves the mission without a
    // current stage.
    const Ref<MissionStage> oldStage = std::exchange(CurrentStage, stage);
    if (oldStage) oldStage->GetObject().SetActive(false);
    if (!stage) return;
    stage->GetObject().SetActive(true);
    const Ref<WorldBase> world = GetWorld();
    if (stage->CompletesMission && !isFinished && world && world->CanCompleteMission(*this))
        Finish(stage->MissionSuccess);
}

// Optional objectives count here as well: one left incomplete holds back the automatic success.
// With no objectives at all the test passes, and the world's consent alone decides.
void Mission::UpdateObjectiveState() {
    if (isFinished) return;
    const Ref<WorldBase> world = GetWorld();
    if (!world || !world->CanCompleteMission(*this)) return;
    const bool allComplete = std::ranges::all_of(
        Objectives, [](const Ref<MissionObjective>& objective) { return !objective || objective->IsComplete; });
    if (allComplete) Finish(true);
}

void Mission::OnObjectiveComplete(MissionObjective& objective, bool success) {
    RegisterStateChange();
    if (const Ref<WorldBase> world = GetWorld()) world->OnMissionObjectiveComplete(*this, objective, success);
    // Failing a required objective ends the mission at once. Success does not end it here, since
    // UpdateObjectiveState must first find the others complete.
    if (!success && !objective.IsOptional) Finish(false);
}

void Mission::Finish(bool accomplished) {
    // A mission ends once: a second ending would repeat its messages, reward and change of opinion.
    if (isFinished) return;
    // Runs while the mission still counts as unfinished, so an override must not call Finish
    // itself: the guard above would not stop it.
    OnFinishing(accomplished);
    RegisterStateChange();
    // Set before the object is deactivated and the world is told, so that a call back into Finish
    // from either one returns at once.
    isFinished = true;
    completionSuccess = accomplished;
    GetObject().SetActive(false);

    if (const Ref<WorldBase> world = GetWorld()) world->OnMissionComplete(*this, accomplished);
    // Inactive objects have to be included, because the mission's own object was switched off just
    // above.
    for (const Ref<DialogBase>& dialog : GetObject().GetComponentsInChildren<DialogBase>(Inactive::Include))
        dialog->AllowDialogToShow = false;

    // Also when the mission has become invalid, so the player is not left guided by a mission that is over.
    if (engine) {
        const Ref<GamePlayer> player = engine->GetLocalPlayer();
        if (player && player->GetActiveMission() == this) player->SetActiveMission({});
    }

    const float opinionChange = accomplished ? CompletionOpinionChange : FailureOpinionChange;
    if (opinionChange != 0 && MissionGiverFaction && engine && engine->GetLocalFaction())
        MissionGiverFaction->ChangeOpinion(engine->GetLocalFaction(), opinionChange);

    // Must come last, as CleanDestroy clears the engine that the steps above rely on.
    if (IsDynamicMission()) CleanDestroy();
}

void Mission::AbortMission() {
    // Read before Finish sets the flag. Otherwise aborting a mission that ended earlier could not
    // be told apart from this abort, and the penalty would be charged again.
    const bool wasFinished = isFinished;
    const Ref<EngineKVO> owningEngine = engine;  // CleanDestroy lets go of it
    Finish(false);
    if (wasFinished) return;
    OnAbortedMission();
    if (!MissionGiverFaction || CompletionOpinionChange == 0 || !owningEngine || !owningEngine->GetLocalFaction())
        return;
    // Comes on top of the failure change that Finish has already applied. With a completion change
    // of 10, a multiplier of 0.5 and a failure change of -3, the giver's opinion is changed by -3
    // and then by -5.
    const float penalty = CompletionOpinionChange * GameSettings::Current().AbortMissionPenaltyMultiplier;
    MissionGiverFaction->ChangeOpinion(owningEngine->GetLocalFaction(), -penalty);
}

bool Mission::AbortIfInvalid() {
    if (isFinished || IsValid()) return false;
    AbortMission();
    return true;
}

void Mission::RegisterStateChange() { lastChangedStateTime = Time::Now(); }

void Mission::CleanDestroy() {
    for (const Ref<MissionObjective>& objective : Objectives)
        if (objective) objective->SafeDestroy();
    // Deregisters right away instead of waiting for the object's destruction. OnDestroyed then
    // finds no engine and does nothing more.
    SetEngine({});
    Destroy(GetObject());
}

void Mission::GetMissionOptions(std::vector<MissionOption>&) const {}

std::string Mission::GetMissionObjectiveText(const MissionObjective& objective) const {
    return InputWording::ForInputInUse(objective.Description.empty() ? objective.Title : objective.Description);
}

void Mission::AddWaypointsFromObjectives(std::vector<PlayerWaypoint>& waypoints) const {
    // Shared by all objectives, so a ship that is named by two of them, or both directly and
    // through its fleet, gets one waypoint.
    std::unordered_set<int> addedUnits;
    for (const Ref<MissionObjective>& objective : Objectives) {
        if (!objective || objective->IsComplete || !objective->GetObject().IsActive()) continue;
        for (const SectorTarget& target : objective->GetRelatedSceneTargets()) {
            if (!target.GetTargetSector()) continue;
            // A target that once had a scene object but now has neither unit nor fleet also enters
            // this branch and is skipped, so the player is not sent to the position of something
            // that is gone.
            if (target.TargetUnit || (target.HadSceneObject && !target.TargetFleet)) {
                const Ref<Unit> unit = target.TargetUnit;
                if (!unit || addedUnits.contains(unit->GetUniqueId())) continue;
                if (!unit->IsValidAndNotDestroyed()) continue;
                waypoints.push_back(PlayerWaypoint::FromUnit(unit));
                addedUnits.insert(unit->GetUniqueId());
            } else if (target.TargetFleet) {
                for (const Ref<NpcPilot>& pilot : target.TargetFleet->GetNpcPilots()) {
                    const Ref<Unit> unit = pilot ? pilot->GetCurrentUnit() : Ref<Unit>{};
                    if (!unit || unit->IsDestroyed() || addedUnits.contains(unit->GetUniqueId())) continue;
                    waypoints.push_back(PlayerWaypoint::FromUnit(unit));
                    addedUnits.insert(unit->GetUniqueId());
                }
            } else {
                waypoints.push_back(
                    PlayerWaypoint::FromSectorPosition(target.GetTargetSector(), target.GetTargetSectorPosition()));
            }
        }
    }
}

void Mission::OnUpdate() {
    if (!EngineKVO::LoadedAndReady()) return;
    // A finished mission is still updated, even when invalid, so overrides of UpdateMission have
    // to check for that themselves. An unfinished one that has become invalid is aborted.
    if (isFinished || IsValid())
        UpdateMission();
    else
        AbortMission();
}

// Covers objects destroyed without CleanDestroy, which would otherwise stay registered with the
// engine.
void Mission::OnDestroyed() { SetEngine({}); }
