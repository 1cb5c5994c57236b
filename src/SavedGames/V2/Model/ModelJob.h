#pragma once

#include <memory>

#include "Common/Scenarios/JobType.h"
#include "SavedGames/V2/Model/ModelComponentUnitData.h"

// An offer on a station's job board.
struct ModelJob {
    int Id = 0;
    double ExpiryTime = 0;
    int RewardCredits = 0;
    int ProfitCredits = 0;
    ModelFaction* Faction = nullptr;
    ModelUnit* Unit = nullptr;  // whose board it is on

    virtual ~ModelJob() = default;
    virtual JobType GetJobType() const = 0;
};

template <JobType Kind>
struct ModelJobOf : ModelJob {
    static constexpr JobType Code = Kind;
    JobType GetJobType() const override { return Kind; }
};

struct ModelFleetSpawnParamsItem {
    std::string PilotResourceName;
    std::string ShipName;
    ModelUnitClass UnitClass{};
    bool AddCargoLoadout = true;  // not in the file
};

// A plan for a fleet that does not exist yet.
struct ModelFleetSpawnParams {
    ModelFaction* Faction = nullptr;
    std::string FleetResourceName;
    ModelUnit* HomeBaseUnit = nullptr;
    ModelSector* HomeSector = nullptr;
    std::string ShipDesignation;
    std::vector<ModelFleetSpawnParamsItem> Items;
    ModelUnit* TargetDockUnit = nullptr;
    Vec3 TargetPosition;
    ModelSector* TargetSector = nullptr;
};

struct ModelCourierJob : ModelJobOf<JobType::Courier> {
    ModelUnit* PickupUnit = nullptr;
    ModelUnit* DestinationUnit = nullptr;
    ModelComponentUnitCargoDataItem Cargo;
};

struct ModelDeliverShipJob : ModelJobOf<JobType::DeliverShip> {
    ModelUnitClass UnitClass{};
    ModelUnit* DestinationUnit = nullptr;
};

struct ModelDestroyFleetJob : ModelJobOf<JobType::DestroyGroup> {
    ModelFleetSpawnParams FleetSpawnParams;
};

struct ModelBreakdownJob : ModelJobOf<JobType::Breakdown> {
    ModelSector* BreakdownDestinationSector = nullptr;
    Vec3 BreakdownDestinationPosition;
    ModelUnitClass BreakdownUnitClass{};
};

// Every kind of job, each once.
using ModelJobKinds = ModelKindList<ModelCourierJob, ModelDeliverShipJob, ModelDestroyFleetJob, ModelBreakdownJob>;

namespace CreateJobFromJobType {
std::unique_ptr<ModelJob> CreateJob(JobType type);  // throws for a code with no record
}

// How the oldest games told jobs apart.
enum class JobDataIds {
    None = 0,
    Breakdown = 150,
    Courier = 100,
    DeliverShip = 0,
    DestroyFleet = 200,
    DestroyUnits = 250
};
JobType GetJobTypeFromJobDataId(JobDataIds id);
