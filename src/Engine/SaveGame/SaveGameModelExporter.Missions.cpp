/*
 * Turns the engine's jobs and missions into records, along with the fleet spawn parameters. Both
 * passes work alike: the type code picks the kind of record, the shared fields are copied here,
 * and MissionRecords::Save adds what is particular to the kind. A job's record ends up inside the
 * record of its unit, so the units must be exported first, while missions go into
 * savedGame.Missions. ExportMissions also fills objectivesById, through which
 * GetModelMissionObjective later finds its answers.
 */
#include "Engine/SaveGame/SaveGameModelExporter.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Spawning/FleetSpawn.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionSpec.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/MissionRecords.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"

using namespace SaveGameValues;

// Prefabs are stored by the name of their object, with an empty name for none, and ship classes by
// id, with -1 for none. Units, sectors and the faction become pointers to their existing records.
ModelFleetSpawnParams SaveGameModelExporter::ExportFleetSpawnParams(const FleetSpawnParams& params) const {
    ModelFleetSpawnParams record;
    record.Faction = GetModelFaction(params.faction);
    record.FleetResourceName = params.FleetPrefab ? params.FleetPrefab->GetObject().GetName() : std::string();
    record.HomeBaseUnit = GetModelUnit(params.HomeBase);
    record.HomeSector = GetModelSector(params.HomeSector);
    record.ShipDesignation = params.ShipDesignation;
    for (const FleetSpawnShipParams& ship : params.Ships)
        record.Items.push_back({ship.PilotPrefab ? ship.PilotPrefab->GetObject().GetName() : std::string(),
                                ship.ShipName, ModelUnitClass{ship.unitClass ? ship.unitClass->UniqueID : -1},
                                ship.AddCargoLoadout});
    record.TargetDockUnit = GetModelUnit(params.TargetDock);
    record.TargetPosition = ToVec3(params.TargetSectorPosition);
    record.TargetSector = GetModelSector(params.TargetSector);
    return record;
}

void SaveGameModelExporter::ExportJobs() {
    for (const Ref<MissionSpec>& job : engine->GetJobs()) {
        if (!job || job->IsDestroyed()) continue;
        ModelUnit* unit = GetModelUnit(job->GetUnit());
        // The unit's record owns the job's record, so a job whose unit has no record has nowhere
        // to go and is left out.
        if (!unit) continue;
        std::unique_ptr<ModelJob> record = CreateJobFromJobType::CreateJob(job->GetJobType());
        record->Id = job->UniqueId;
        record->Faction = GetModelFaction(job->GetFaction());
        record->ExpiryTime = job->ExpiryTime;
        record->RewardCredits = job->GetRewardCredits();
        record->ProfitCredits = job->GetProfitCredits();
        record->Unit = unit;
        MissionRecords::Save(*this, *job, *record);
        unit->Jobs.push_back(std::move(record));
    }
}

// Searches by id through the missions saved so far, so it finds nothing before ExportMissions has
// added the mission. The pointer stays good as the list grows, because the list holds owning
// pointers and not the records themselves.
ModelMission* SaveGameModelExporter::GetModelMission(Ref<Mission> mission) const {
    if (!mission) return nullptr;
    for (const auto& record : savedGame.Missions)
        if (record && record->Id == mission->UniqueId) return record.get();
    return nullptr;
}

ModelMissionObjective* SaveGameModelExporter::GetModelMissionObjective(Ref<MissionObjective> objective) const {
    if (!objective) return nullptr;
    // Find gives a pointer to the stored pointer, hence the second dereference once the id is
    // known to be present.
    ModelMissionObjective* const* found = objectivesById.Find(objective->UniqueId);
    return found ? *found : nullptr;
}

void SaveGameModelExporter::ExportMissions() {
    for (const Ref<Mission>& mission : engine->GetMissions()) {
        if (!mission || mission->GetObject().IsBeingDestroyed()) continue;
        std::unique_ptr<ModelMission> record = CreateMissionFromMissionType::Create(mission->GetMissionType());
        ModelMission& saved = *record;
        saved.Id = mission->UniqueId;
        saved.Title = mission->Title;
        saved.IsPrimary = mission->IsPrimary;
        saved.NotificationsEnabled = mission->BroadcastMessages;
        saved.IsActive = mission->GetObject().IsActiveSelf();
        // The stage is stored by its place in the mission's list: the third gives 2, and no
        // current stage, or one that is not in the list, gives -1. The null test matters because
        // the search would match an empty entry.
        const auto stage = std::ranges::find(mission->Stages, mission->CurrentStage);
        saved.StageIndex = mission->CurrentStage && stage != mission->Stages.end()
                               ? static_cast<int>(stage - mission->Stages.begin())
                               : -1;
        saved.IsFinished = mission->IsFinished();
        saved.CompletionSuccess = mission->GetCompletionSuccess();
        saved.ShowInJournal = mission->ShowInJournal;
        saved.OwnerFaction = GetModelFaction(mission->OwnerFaction);
        saved.MissionGiverFaction = GetModelFaction(mission->MissionGiverFaction);
        saved.CompletionOpinionChange = mission->CompletionOpinionChange;
        saved.FailureOpinionChange = mission->FailureOpinionChange;
        saved.StartTime = mission->GetStartTime();
        saved.RewardCredits = mission->MissionRewardCredits;
        // Stages point back to their mission's record. That address survives the move into
        // savedGame.Missions, since just the owning pointer moves.
        for (const Ref<MissionStage>& engineStage : mission->Stages)
            if (engineStage)
                saved.Stages.push_back(
                    {&saved, engineStage->CompletesMission, engineStage->JournalEntry, engineStage->MissionSuccess});
        for (const Ref<MissionObjective>& objective : mission->Objectives) {
            if (!objective) continue;
            // The address of this entry goes into objectivesById below, so Objectives must be a
            // container whose elements stay in place when more are added.
            ModelMissionObjective& entry = saved.Objectives.emplace_back();
            entry.Id = objective->UniqueId;
            entry.Title = objective->Title;
            entry.Description = objective->Description;
            entry.IsOptional = objective->IsOptional;
            entry.Order = objective->Order;
            entry.IsActive = objective->GetObject().IsActiveSelf();
            entry.IsComplete = objective->IsComplete;
            entry.ShowInJournal = objective->ShowInJournal;
            entry.Success = objective->Success;
            // The table spans all missions, so an objective's id must be unique among them and not
            // just within its own. A duplicate stops the export, because a reference by id could
            // no longer tell the two apart.
            if (!objectivesById.TryEmplace(entry.Id, &entry).second)
                throw std::runtime_error("Two mission objectives share the id " + std::to_string(entry.Id));
        }
        // Runs after the loop above so that the mission's own objectives can already be found by
        // id.
        MissionRecords::Save(*this, *mission, saved);
        savedGame.Missions.push_back(std::move(record));
    }
}
