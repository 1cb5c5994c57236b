#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

static void Transfer(SaveArchive& archive, ModelFleetSpawnParamsItem& ship) {
    archive(ship.UnitClass, ship.PilotResourceName, ship.ShipName);
}

static void Transfer(SaveArchive& archive, ModelFleetSpawnParams& plan) {
    archive(plan.TargetSector, plan.TargetPosition, plan.TargetDockUnit, plan.FleetResourceName, plan.Faction,
            plan.ShipDesignation, plan.HomeSector, plan.HomeBaseUnit, plan.Items);
}

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelJob>& job) {
    archive.Kind(job, &ModelJob::GetJobType, CreateJobFromJobType::CreateJob);
    archive(job->Id, job->Unit, job->Faction, job->ExpiryTime, job->RewardCredits, job->ProfitCredits);
    if (auto* kind = dynamic_cast<ModelCourierJob*>(job.get()))
        archive(kind->PickupUnit, kind->DestinationUnit, kind->Cargo);
    if (auto* kind = dynamic_cast<ModelDeliverShipJob*>(job.get())) archive(kind->UnitClass, kind->DestinationUnit);
    if (auto* kind = dynamic_cast<ModelDestroyFleetJob*>(job.get())) archive(kind->FleetSpawnParams);
    if (auto* kind = dynamic_cast<ModelBreakdownJob*>(job.get()))
        archive(kind->BreakdownUnitClass, kind->BreakdownDestinationSector, kind->BreakdownDestinationPosition);
}

// One flat list over all units; each job names the unit that offers it.
void Sections::Jobs(SaveArchive& archive, SavedGame& game) {
    if (archive.IsReading()) {
        std::vector<std::unique_ptr<ModelJob>> jobs;
        archive(jobs);
        for (auto& job : jobs)
            if (ModelUnit* unit = job->Unit) unit->Jobs.push_back(std::move(job));
        return;
    }
    std::vector<std::unique_ptr<ModelJob>*> jobs;
    for (ModelUnit& unit : game.Units)
        for (auto& job : unit.Jobs) jobs.push_back(&job);
    archive.List(jobs, [&](auto* job) { archive(*job); });
}

namespace {

void TransferMissionState(SaveArchive& archive, ModelMission& mission) {
    archive(mission.IsActive, mission.StageIndex, mission.IsFinished, mission.CompletionSuccess, mission.ShowInJournal,
            mission.OwnerFaction, mission.MissionGiverFaction, mission.CompletionOpinionChange,
            mission.FailureOpinionChange, mission.StartTime, mission.RewardCredits);
}

void TransferObjectiveState(SaveArchive& archive, ModelMissionObjective& objective) {
    archive(objective.IsActive, objective.IsComplete, objective.Success, objective.ShowInJournal);
}

// Before 1.7.26 a mission had no title and no stages, and as many objectives as its kind always has.
void ReadOldMission(SaveArchive& archive, ModelMission& mission) {
    bool unusedFlag = false;
    int unusedNumber = 0;
    archive(unusedFlag, mission.Id, unusedNumber);
    TransferMissionState(archive, mission);

    const MissionType type = mission.GetMissionType();
    mission.Objectives.resize(type == MissionType::DestroyGroup || type == MissionType::Custom ? 1 : 2);
    for (ModelMissionObjective& objective : mission.Objectives) TransferObjectiveState(archive, objective);
}

void TransferMission(SaveArchive& archive, ModelMission& mission) {
    archive(mission.Id, mission.Title, mission.IsPrimary, mission.NotificationsEnabled);
    TransferMissionState(archive, mission);
    archive.List(mission.Stages, [&](ModelMissionStage& stage) {
        archive.Set(stage.Mission, &mission);
        archive(stage.CompletesMission, stage.JournalEntry, stage.MissionSuccess);
    });
    archive.List(mission.Objectives, [&](ModelMissionObjective& objective) {
        archive(objective.Id, objective.Title, objective.Description, objective.IsOptional, objective.Order);
        TransferObjectiveState(archive, objective);
        archive.Enter(objective);
    });
}

// A stage is referred to by its mission and its place there.
void TransferStageReference(SaveArchive& archive, ModelMissionStage*& stage) {
    ModelMission* mission = stage ? stage->Mission : nullptr;
    int index = -1;
    for (int i = 0; mission && i < std::ssize(mission->Stages); ++i)
        if (&mission->Stages[i] == stage) index = i;
    archive(mission, index);

    if (mission && index < 0 && !archive.Has(FormatVersions::Teleporting))
        throw BinaryFormatError(fmt::format("Mission {0} has no stage {1}", mission->Id, index));
    if (mission && index >= 0 && index < std::ssize(mission->Stages)) archive.Set(stage, &mission->Stages[index]);
}

}  // namespace

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelMission>& mission) {
    archive.Kind(mission, &ModelMission::GetMissionType, CreateMissionFromMissionType::Create);
    (archive.Has(FormatVersions::Scripting) ? TransferMission : ReadOldMission)(archive, *mission);
    archive.Enter(*mission);

    if (auto* kind = dynamic_cast<ModelCourierMission*>(mission.get()))
        archive(kind->PickupUnit, kind->DestinationUnit, kind->CargoItem, kind->HasPlayerPickedUpCargo);
    if (auto* kind = dynamic_cast<ModelDeliverShipMission*>(mission.get()))
        archive(kind->UnitClass, kind->DestinationUnit);
    if (auto* kind = dynamic_cast<ModelDestroyUnitsMission*>(mission.get()))
        archive(kind->TargetUnits, kind->HasSetGroupHostileToPlayer, kind->TargetFaction, kind->TargetSector,
                kind->TargetFleet);
    if (auto* kind = dynamic_cast<ModelBreakdownMission*>(mission.get())) archive(kind->BaseUnit, kind->BreakdownUnit);
}

void Sections::Missions(SaveArchive& archive, SavedGame& game) { archive(game.Missions); }

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelTrigger>& trigger) {
    archive.Kind(trigger, &ModelTrigger::GetType, TriggerUtils::CreateModelTrigger);
    archive(trigger->Invert);
    if (auto* kind = dynamic_cast<ModelTrigger_Scenario_TimeElapsed*>(trigger.get())) archive(kind->Time);
    if (auto* kind = dynamic_cast<ModelTrigger_Player_IsPilotting*>(trigger.get())) archive(kind->WaitForHud);
    if (auto* kind = dynamic_cast<ModelTrigger_Player_CurrentHudTarget*>(trigger.get())) archive(kind->TargetUnit);
}

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelAction>& action) {
    archive.Kind(action, &ModelAction::GetType, ActionUtils::CreateModelAction);
    if (auto* kind = dynamic_cast<ModelAction_Player_NewMessageSimple*>(action.get()))
        archive(kind->From, kind->To, kind->Subject, kind->Message, kind->Notifications);
    if (auto* kind = dynamic_cast<ModelAction_Mission_Activate*>(action.get())) archive(kind->Mission);
    if (auto* kind = dynamic_cast<ModelAction_Mission_CompleteObjective*>(action.get()))
        archive(kind->MissionObjective, kind->Success);
    if (auto* kind = dynamic_cast<ModelAction_Mission_ActivateObjective*>(action.get()))
        KnownReferences(archive, kind->Objectives);
    if (auto* kind = dynamic_cast<ModelAction_Mission_ChangeStage*>(action.get()))
        TransferStageReference(archive, kind->Stage);
    if (auto* kind = dynamic_cast<ModelAction_TriggerGroup_Activate*>(action.get())) archive(kind->TriggerGroup);
}

// Every group comes first and then what is in them, so that an action can name any group.
void Sections::TriggerGroups(SaveArchive& archive, SavedGame& game) {
    archive.Entries(game.TriggerGroups, [&](ModelTriggerGroup& group) {
        archive(group.Id, group.IsActive, group.FireAndDisable, group.EvaluateFrequency, group.NextEvaluationTime,
                group.FireCount, group.MaxFireCount);
        archive.As<uint8_t>(group.MaxFiredAction);
    });

    bool wasEmpty = true;
    const auto transfer = [&](ModelTriggerGroup& group) {
        archive(group.Triggers, group.Actions);
        wasEmpty = group.Triggers.empty() && group.Actions.empty();
    };
    archive.SideTable(
        game.TriggerGroups, [](const ModelTriggerGroup&) { return true; }, transfer,
        [&](int id) { RefuseUnknownOwner(archive, "trigger group", id, wasEmpty); });
}
