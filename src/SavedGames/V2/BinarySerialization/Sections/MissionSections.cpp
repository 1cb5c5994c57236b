#include <map>
#include <typeinfo>

#include "SavedGames/V2/BinarySerialization/Sections/Sections.h"

static void Transfer(SaveArchive& archive, ModelFleetSpawnParamsItem& ship) {
    archive(ship.UnitClass, ship.PilotResourceName, ship.ShipName);
}

static void Transfer(SaveArchive& archive, ModelFleetSpawnParams& plan) {
    archive(plan.TargetSector, plan.TargetPosition, plan.TargetDockUnit, plan.FleetResourceName, plan.Faction,
            plan.ShipDesignation, plan.HomeSector, plan.HomeBaseUnit, plan.Items);
}

namespace {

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

// The fields of each kind of job, mission, condition and action, in file order, after those that every record of its
// family has. A kind with no fields of its own has no layout here.
void TransferFields(SaveArchive& archive, ModelCourierJob& job) {
    archive(job.PickupUnit, job.DestinationUnit, job.Cargo);
}
void TransferFields(SaveArchive& archive, ModelDeliverShipJob& job) { archive(job.UnitClass, job.DestinationUnit); }
void TransferFields(SaveArchive& archive, ModelDestroyFleetJob& job) { archive(job.FleetSpawnParams); }
void TransferFields(SaveArchive& archive, ModelBreakdownJob& job) {
    archive(job.BreakdownUnitClass, job.BreakdownDestinationSector, job.BreakdownDestinationPosition);
}

void TransferFields(SaveArchive& archive, ModelCourierMission& mission) {
    archive(mission.PickupUnit, mission.DestinationUnit, mission.CargoItem, mission.HasPlayerPickedUpCargo);
}
void TransferFields(SaveArchive& archive, ModelDeliverShipMission& mission) {
    archive(mission.UnitClass, mission.DestinationUnit);
}
void TransferFields(SaveArchive& archive, ModelDestroyUnitsMission& mission) {
    archive(mission.TargetUnits, mission.HasSetGroupHostileToPlayer, mission.TargetFaction, mission.TargetSector,
            mission.TargetFleet);
}
void TransferFields(SaveArchive& archive, ModelBreakdownMission& mission) {
    archive(mission.BaseUnit, mission.BreakdownUnit);
}

void TransferFields(SaveArchive& archive, ModelTrigger_Scenario_TimeElapsed& trigger) { archive(trigger.Time); }
void TransferFields(SaveArchive& archive, ModelTrigger_Player_IsPilotting& trigger) { archive(trigger.WaitForHud); }
void TransferFields(SaveArchive& archive, ModelTrigger_Player_CurrentHudTarget& trigger) {
    archive(trigger.TargetUnit);
}

void TransferFields(SaveArchive& archive, ModelAction_Player_NewMessageSimple& action) {
    archive(action.From, action.To, action.Subject, action.Message, action.Notifications);
}
void TransferFields(SaveArchive& archive, ModelAction_Mission_Activate& action) { archive(action.Mission); }
void TransferFields(SaveArchive& archive, ModelAction_Mission_CompleteObjective& action) {
    archive(action.MissionObjective, action.Success);
}
void TransferFields(SaveArchive& archive, ModelAction_Mission_ActivateObjective& action) {
    KnownReferences(archive, action.Objectives);
}
void TransferFields(SaveArchive& archive, ModelAction_Mission_ChangeStage& action) {
    TransferStageReference(archive, action.Stage);
}
void TransferFields(SaveArchive& archive, ModelAction_TriggerGroup_Activate& action) { archive(action.TriggerGroup); }

// Conditions whose records have fields that the file has never kept: each is saved as its code and invert flag alone
// and reads back with its defaults. Loading rebuilds none of them from a save, so their settings would have nowhere to
// go, and keeping them now would change the bytes of every save that holds one.
using ConditionsKeptWithoutFields =
    ModelKindList<ModelTrigger_Scenario_TimeSinceDialogShown, ModelTrigger_Player_InSector,
                  ModelTrigger_Player_NearSectorTarget, ModelTrigger_Player_DockedAtUnit,
                  ModelTrigger_Player_TimePilotting, ModelTrigger_Player_HasOpenedMessage, ModelTrigger_Fleet_InSector,
                  ModelTrigger_Fleet_InState, ModelTrigger_Fleet_HostileTargets, ModelTrigger_Fleet_DestroyedOrNoPilots,
                  ModelTrigger_Unit_ReceivedDamage, ModelTrigger_Unit_TotalDamageReceivedd,
                  ModelTrigger_Unit_NearSectorTarget, ModelTrigger_Unit_HasCargo, ModelTrigger_Units_Destroyed,
                  ModelTrigger_Dialog_MessageConfirmed, ModelTrigger_Dialog_NumTimesStageShown,
                  ModelTrigger_Dialog_OptionConfirmed, ModelTrigger_Dialog_StageFinished, ModelTrigger_Player_NearUnit>;

template <class Record, class... Kinds>
constexpr bool IsAmong(ModelKindList<Kinds...>) {
    return (std::is_same_v<Record, Kinds> || ...);
}

template <class Record>
concept HasOwnLayout = requires(SaveArchive& archive, Record& record) { TransferFields(archive, record); };

template <class Family>
using KindLayout = void (*)(SaveArchive&, Family&);

template <class Family>
void NoFields(SaveArchive&, Family&) {}

template <class Family, class Record>
KindLayout<Family> KindLayoutOf() {
    constexpr bool keptWithoutFields = IsAmong<Record>(ConditionsKeptWithoutFields());
    // A kind that has fields and no layout would lose them without a sound, unless the file has never kept them.
    static_assert(HasOwnLayout<Record> || keptWithoutFields || sizeof(Record) == sizeof(Family));
    static_assert(!(HasOwnLayout<Record> && keptWithoutFields));
    if constexpr (HasOwnLayout<Record>)
        return [](SaveArchive& archive, Family& record) {
            // Only kinds without a layout are written under another kind's code (the near-unit conditions).
            if (typeid(record) != typeid(Record))
                throw BinaryFormatError("A record is written under the code of another kind");
            TransferFields(archive, static_cast<Record&>(record));
        };
    else
        return &NoFields<Family>;
}

template <class Code>
constexpr bool AllDifferent(Code first, auto... rest) {
    if constexpr (sizeof...(rest) == 0)
        return true;
    else
        return ((first != rest) && ...) && AllDifferent(rest...);
}

template <class Family, class Code, class... Records>
std::map<Code, KindLayout<Family>> KindLayouts(ModelKindList<Records...>) {
    static_assert((std::is_base_of_v<Family, Records> && ...));
    // Reading makes a record from its code, so two kinds under one code could not both come back.
    static_assert(AllDifferent(Records::Code...));
    return {{Records::Code, KindLayoutOf<Family, Records>()}...};
}

// A record is laid out by the code that leads it in the file. When writing, that is the code the record reports: the
// near-unit condition reports the sector-target condition's code and the legacy within-distance condition the
// near-unit code, and each is read back as the kind of that code, so each is laid out as that kind. A code with no
// kind here (an authored mission, or a kind that no file holds) has no fields of its own.
template <class Family, class Kinds, class Code>
KindLayout<Family> KindLayoutFor(Code code) {
    static const std::map<Code, KindLayout<Family>> layouts = KindLayouts<Family, Code>(Kinds());
    const auto found = layouts.find(code);
    return found == layouts.end() ? &NoFields<Family> : found->second;
}

}  // namespace

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelJob>& job) {
    const JobType code = archive.Kind(job, &ModelJob::GetJobType, CreateJobFromJobType::CreateJob);
    archive(job->Id, job->Unit, job->Faction, job->ExpiryTime, job->RewardCredits, job->ProfitCredits);
    KindLayoutFor<ModelJob, ModelJobKinds>(code)(archive, *job);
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

}  // namespace

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelMission>& mission) {
    const MissionType code = archive.Kind(mission, &ModelMission::GetMissionType, CreateMissionFromMissionType::Create);
    (archive.Has(FormatVersions::Scripting) ? TransferMission : ReadOldMission)(archive, *mission);
    archive.Enter(*mission);
    KindLayoutFor<ModelMission, ModelMissionKinds>(code)(archive, *mission);
}

void Sections::Missions(SaveArchive& archive, SavedGame& game) { archive(game.Missions); }

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelTrigger>& trigger) {
    const TriggerType code = archive.Kind(trigger, &ModelTrigger::GetType, TriggerUtils::CreateModelTrigger);
    archive(trigger->Invert);
    KindLayoutFor<ModelTrigger, ModelTriggerKinds>(code)(archive, *trigger);
}

static void Transfer(SaveArchive& archive, std::unique_ptr<ModelAction>& action) {
    const ActionType code = archive.Kind(action, &ModelAction::GetType, ActionUtils::CreateModelAction);
    KindLayoutFor<ModelAction, ModelActionKinds>(code)(archive, *action);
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
