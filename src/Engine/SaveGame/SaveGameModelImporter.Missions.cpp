/*
 * Rebuilds job offers, missions and the player's choice of active mission from the saved records.
 * Units, factions and sectors are looked up in the engine by id, so they have to exist before any
 * of this runs. The shared fields are filled here, and MissionRecords then adds what belongs to
 * one job or mission type, working on an object that is already set up. ImportActiveMission finds
 * its mission through the engine, so it must come after ImportMissions. The two small cargo and
 * fleet spawn converters only read the engine and return plain values.
 */
#include "Engine/SaveGame/SaveGameModelImporter.h"

#include "Engine/Cargo/CargoBayItem.h"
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
#include "Engine/Player/GamePlayer.h"
#include "Engine/SaveGame/MissionRecords.h"
#include "Engine/SaveGame/SaveGameValues.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Text/Log.h"

using namespace SaveGameValues;

namespace {

// Objective ids are taken from files of this version or later: a file at 1.7.26 keeps its saved
// ids, while one at 1.7.25 does not.
constexpr Version ObjectiveIds{1, 7, 26};

}  // namespace

// A null result is not handled here; ImportJobs turns it into an exception.
Ref<MissionSpec> SaveGameModelImporter170::CreateMissionSpecFromType(JobType type, Unit& unit) {
    return MissionRecords::CreateJob(type, unit);
}

// A negative saved quantity becomes 0, so a record of -5 gives an item with nothing in it, not a
// debt of cargo.
CargoBayItem SaveGameModelImporter170::ImportCargoItem(const ModelComponentUnitCargoDataItem& record) const {
    CargoBayItem item;
    item.cargoClass = engine->GetCargoClassById(static_cast<int>(record.CargoClass));
    item.Quantity = std::max(0, record.Quantity);
    return item;
}

// Turns saved references into live ones. The prefab fields are set only when the record has a
// resource name, so an empty name leaves FleetPrefab or PilotPrefab at its default. Ships keep the
// order of the saved items.
FleetSpawnParams SaveGameModelImporter170::ImportFleetSpawnParams(const ModelFleetSpawnParams& record) const {
    FleetSpawnParams params;
    params.faction = engine->GetFactionByid(IdOf(record.Faction));
    if (!record.FleetResourceName.empty()) params.FleetPrefab = EngineKVO::LoadFleet(record.FleetResourceName);
    params.HomeBase = FindUnit(record.HomeBaseUnit);
    params.HomeSector = engine->GetSectorById(IdOf(record.HomeSector));
    params.ShipDesignation = record.ShipDesignation;
    for (const ModelFleetSpawnParamsItem& item : record.Items) {
        FleetSpawnShipParams& ship = params.Ships.emplace_back();
        if (!item.PilotResourceName.empty()) ship.PilotPrefab = EngineKVO::LoadPerson(item.PilotResourceName);
        ship.ShipName = item.ShipName;
        ship.unitClass = engine->GetUnitClassById(static_cast<int>(item.UnitClass));
        ship.AddCargoLoadout = item.AddCargoLoadout;
    }
    params.TargetDock = FindUnit(record.TargetDockUnit);
    params.TargetSectorPosition = Finite(ToVector3(record.TargetPosition));
    params.TargetSector = engine->GetSectorById(IdOf(record.TargetSector));
    return params;
}

// Jobs are stored under the unit that offers them. When the engine does not have that unit, all
// its jobs are dropped silently, but a job type that cannot be created throws and ends the import.
void SaveGameModelImporter170::ImportJobs() {
    for (const ModelUnit& unitRecord : savedGame->Units) {
        if (unitRecord.Jobs.empty()) continue;
        const Ref<Unit> unit = engine->GetUnitByid(unitRecord.Id);
        if (!unit) continue;
        for (const auto& record : unitRecord.Jobs) {
            const Ref<MissionSpec> job = CreateMissionSpecFromType(record->GetJobType(), *unit);
            if (!job)
                throw std::runtime_error(Format("Failed to create mission spec for type: {0}", record->GetJobType()));
            // The id and unit are in place before Init, and the faction, expiry time and credits
            // are written after it. MissionRecords::Load runs last, so the loader for the type
            // sees a job whose common fields are already final.
            job->UniqueId = record->Id;
            job->SetUnit(unit, false);
            job->MissionPrefab = engine->GetMissionPrefab(record->GetJobType());
            job->Init();
            job->SetFaction(engine->GetFactionByid(IdOf(record->Faction)), false);
            job->ExpiryTime = Finite(record->ExpiryTime);
            job->SetRewardCredits(record->RewardCredits);
            job->SetProfitCredits(record->ProfitCredits);
            MissionRecords::Load(*this, *record, *job);
        }
    }
}

// Missions come back in two ways. A custom one starts as a bare object and gets a new stage or
// objective for each saved record. Any other type is instantiated from its template, and the saved
// records are laid over the template's stages and objectives by position.
void SaveGameModelImporter170::ImportMissions() {
    const Ref<WorldBase> world = engine->GetWorld();
    for (const auto& record : savedGame->Missions) {
        if (!record) continue;
        const bool custom = record->GetMissionType() == MissionType::Custom;
        const Ref<Mission> mission =
            custom ? NewSceneObject<Mission>() : engine->InstantiateMission(record->GetMissionType());
        mission->UniqueId = record->Id;
        mission->Title = record->Title;
        mission->IsPrimary = record->IsPrimary;
        mission->BroadcastMessages = record->NotificationsEnabled;
        mission->GetObject().SetActive(record->IsActive);
        mission->Init();
        mission->RestoreProgress(record->IsFinished, record->CompletionSuccess, Finite(record->StartTime));
        mission->ShowInJournal = record->ShowInJournal;
        mission->OwnerFaction = engine->GetFactionByid(IdOf(record->OwnerFaction));
        mission->MissionGiverFaction = engine->GetFactionByid(IdOf(record->MissionGiverFaction));
        mission->CompletionOpinionChange = Finite(record->CompletionOpinionChange);
        mission->FailureOpinionChange = Finite(record->FailureOpinionChange);
        mission->MissionRewardCredits = record->RewardCredits;

        // For a template mission the saved list may be shorter than the template's but not longer.
        // With 3 template stages, 2 saved ones leave the third as the template has it, while 4
        // saved ones throw at i = 3.
        for (size_t i = 0; i < record->Stages.size(); ++i) {
            if (custom) {
                mission->Stages.push_back(NewSceneObject<MissionStage>(mission->GetObject()));
            } else if (i >= mission->Stages.size()) {
                throw std::runtime_error("A saved mission has more stages than its template");
            }
            const Ref<MissionStage> stage = mission->Stages[i];
            // An empty slot is logged and passed over but stays in the list, so later records
            // still meet the stage at their own index.
            if (!stage) {
                Log::Error("{0}: Unknown/mission mission stage imported", mission->GetObject().GetName());
                continue;
            }
            stage->CompletesMission = record->Stages[i].CompletesMission;
            stage->JournalEntry = record->Stages[i].JournalEntry;
            stage->MissionSuccess = record->Stages[i].MissionSuccess;
        }
        // StageIndex may point at nothing. With 3 stages, 0 to 2 select a stage, while -1 or 3
        // leave the mission without a current stage. The test has to follow the loop above,
        // because a custom mission's stages exist only from then on.
        const bool inRange =
            record->StageIndex >= 0 && static_cast<size_t>(record->StageIndex) < mission->Stages.size();
        mission->CurrentStage =
            inRange ? mission->Stages[static_cast<size_t>(record->StageIndex)] : Ref<MissionStage>();

        // Objectives are matched by position under the same rules as stages.
        for (size_t i = 0; i < record->Objectives.size(); ++i) {
            if (custom) {
                mission->Objectives.push_back(NewSceneObject<MissionObjective>(mission->GetObject()));
            } else if (i >= mission->Objectives.size()) {
                throw std::runtime_error("A saved mission has more objectives than its template");
            }
            const Ref<MissionObjective> objective = mission->Objectives[i];
            if (!objective) {
                Log::Error("{0}: Unknown/mission mission objective imported", mission->GetObject().GetName());
                continue;
            }
            const ModelMissionObjective& saved = record->Objectives[i];
            // Files before objectives had ids hold 0 for all of them: each takes a fresh one.
            objective->UniqueId = savedGame->Header.version < ObjectiveIds ? -1 : saved.Id;
            objective->Title = saved.Title;
            objective->Description = saved.Description;
            objective->IsOptional = saved.IsOptional;
            objective->Order = saved.Order;
            objective->GetObject().SetActive(saved.IsActive);
            objective->IsComplete = saved.IsComplete;
            objective->Success = saved.Success;
            objective->ShowInJournal = saved.ShowInJournal;
            // Init gets the objective once its id, order and completion state are restored, so it
            // never works on the defaults of a new object.
            objective->Init(*mission);
        }

        // The type's own data is loaded after the stages and objectives, so it can refer to them.
        MissionRecords::Load(*this, *record, *mission);
        // Keep::LocalPose would leave the old local position in force under the new parent; the
        // line after the reparenting sets it to zero, which puts the mission at the world's
        // origin. Without a world the mission stays where it was created.
        if (world) mission->GetObject().SetParent(world->GetObject(), Keep::LocalPose);
        mission->GetObject().SetLocalPosition({});
    }
}

// Sets the active mission only if the saved id leads to an unfinished mission. An unknown id or a
// finished mission gives a warning and leaves the player's active mission untouched; a save
// without an active job returns without a message.
void SaveGameModelImporter170::ImportActiveMission() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    if (!player || !savedGame->Player || !savedGame->Player->ActiveJob) return;
    const int id = savedGame->Player->ActiveJob->Id;
    const Ref<Mission> mission = engine->GetMissionById(id);
    if (!mission)
        Log::Warning("GamePlayer.LoadBinary: MissionId: {0} is invalid", id);
    else if (mission->IsFinished())
        Log::Warning("GamePlayer.LoadBinary: Attempting to activate guidance on completed mission. MissionId: {0}", id);
    else
        player->SetActiveMission(mission);
}
