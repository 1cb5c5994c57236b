#pragma once

#include <deque>

#include "Common/Scenarios/MissionType.h"
#include "SavedGames/V2/Model/ModelJob.h"

// A stage of an authored mission: its journal line, and whether it ends the mission and how.
struct ModelMissionStage {
    ModelMission* Mission = nullptr;
    bool CompletesMission = false;
    std::string JournalEntry;
    bool MissionSuccess = true;
};

struct ModelMissionObjective {
    int Id = 0;  // unique across missions; always 0 in files before 1.7.26
    std::string Title;
    std::string Description;
    bool IsOptional = false;
    int Order = 0;
    bool IsActive = false;
    bool IsComplete = false;
    bool Success = false;
    bool ShowInJournal = false;
};

// A job that the player has taken. By itself it is the record of an authored mission.
struct ModelMission {
    int Id = 0;
    std::string Title;
    bool IsPrimary = false;
    bool NotificationsEnabled = true;
    int StageIndex = 0;  // -1 for none
    bool IsActive = false;
    bool IsFinished = false;
    bool CompletionSuccess = false;
    bool ShowInJournal = false;
    ModelFaction* OwnerFaction = nullptr;
    ModelFaction* MissionGiverFaction = nullptr;
    float CompletionOpinionChange = 0;
    float FailureOpinionChange = 0;
    double StartTime = 0;
    int RewardCredits = 0;
    std::deque<ModelMissionObjective> Objectives;
    std::deque<ModelMissionStage> Stages;

    virtual ~ModelMission() = default;
    virtual MissionType GetMissionType() const { return MissionType::Custom; }
};

template <MissionType Kind>
struct ModelMissionOf : ModelMission {
    static constexpr MissionType Code = Kind;
    MissionType GetMissionType() const override { return Kind; }
};

struct ModelCourierMission : ModelMissionOf<MissionType::Courier> {
    ModelUnit* PickupUnit = nullptr;
    ModelUnit* DestinationUnit = nullptr;
    ModelComponentUnitCargoDataItem CargoItem;
    bool HasPlayerPickedUpCargo = false;
};

struct ModelDeliverShipMission : ModelMissionOf<MissionType::DeliverShip> {
    ModelUnitClass UnitClass{};
    ModelUnit* DestinationUnit = nullptr;
};

struct ModelDestroyUnitsMission : ModelMissionOf<MissionType::DestroyGroup> {
    std::vector<ModelUnit*> TargetUnits;  // null for those that are gone
    bool HasSetGroupHostileToPlayer = false;
    ModelFaction* TargetFaction = nullptr;
    ModelSector* TargetSector = nullptr;
    ModelFleet* TargetFleet = nullptr;
};

struct ModelBreakdownMission : ModelMissionOf<MissionType::Breakdown> {
    ModelUnit* BaseUnit = nullptr;
    ModelUnit* BreakdownUnit = nullptr;
};

// Every kind of mission but the authored one, each once.
using ModelMissionKinds =
    ModelKindList<ModelCourierMission, ModelDeliverShipMission, ModelDestroyUnitsMission, ModelBreakdownMission>;

// Both give an authored mission for a code that they do not know.
namespace CreateMissionFromMissionType {
std::unique_ptr<ModelMission> Create(MissionType type);
}
namespace CreateMissionFromJobType {
std::unique_ptr<ModelMission> Create(JobType type);
}
