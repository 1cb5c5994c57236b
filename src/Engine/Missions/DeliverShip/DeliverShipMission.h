/*
 * Declares the three stages of a ship delivery: a generator that makes the job, the job that is
 * offered, and the mission that runs once it is taken. Destination and ship class are handed from
 * each stage to the next, so a new term of the job has to be added to all three.
 */
#pragma once

#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionGenerator.h"
#include "Engine/Missions/MissionSpec.h"

class DeliverShipMissionSpec;
class MissionObjective;
class Unit;
class UnitClass;

// Makes ship delivery jobs: a class the player can afford, which neither end of the job sells.
class DeliverShipMissionGenerator : public MissionGenerator {
    COMPONENT(DeliverShipMissionGenerator, MissionGenerator)

public:
    // Cloned for each new job, and marked as required in the schema because the generator
    // dereferences it without a test.
    Ref<DeliverShipMissionSpec> MissionSpecPrefab;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::DeliverShip; }
    static Ref<Unit> GetDestination(Faction& faction);
    static std::vector<Ref<UnitClass>> GetDeliverShipMissionUnitTypes(EngineKVO& engine, Unit& missionSourceUnit,
                                                                      Unit& destinationUnit,
                                                                      std::int64_t playerNetWorth);
    static bool CanDeliverUnitClassToDestination(const UnitClass& unitClass, Unit& missionSourceUnit,
                                                 Unit& destinationUnit, std::int64_t playerNetWorth);
    // Keeps a station from offering the same class for the same destination twice; it looks at the
    // jobs currently listed there.
    static bool UnitHasExistingDeliverShipMissionSpec(const Unit& missionSourceUnit, const UnitClass& unitClass,
                                                      const Unit& destinationUnit);

protected:
    Ref<MissionSpec> generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) override;
};

// A ship delivery job on the board.
class DeliverShipMissionSpec : public MissionSpec {
    COMPONENT(DeliverShipMissionSpec, MissionSpec)

public:
    // With the class, this identifies the job when duplicates are sought.
    Ref<Unit> DestinationUnit;
    Ref<UnitClass> unitClass;

    JobType GetJobType() const override { return JobType::DeliverShip; }
    bool IsValid() const override;
    // Profit equals reward here because the ship's own value is left out of both and paid back at
    // the handover.
    int CalculateProfitCredits(float profitability) const override { return CalculatePlayerReward(profitability); }
    int CalculateRewardCredits(float profitability) const override { return CalculatePlayerReward(profitability); }
    std::string CalculateBrief() const override;
    std::string CalculateMissionSpecTitle() const override;
    int CalculatePlayerReward(float profitability) const;

protected:
    Ref<Mission> createMission() override;
};

// A ship delivery under way: it ends only when the player hands the ship over, docked at the destination.
class DeliverShipMission : public Mission {
    COMPONENT(DeliverShipMission, Mission)

public:
    // The marker that CalculateTitle looks for in the title; templates must spell it exactly like
    // this.
    static constexpr const char* UnitClassEnvVar = "#UnitClass#";
    Ref<MissionObjective> DeliverShipObjective;  // set on the template; never completed
    // Losing this unit makes the mission invalid, since IsValid requires it to exist and not be
    // destroyed.
    Ref<Unit> Destination;
    Ref<UnitClass> unitClass;

    MissionType GetMissionType() const override { return MissionType::DeliverShip; }
    bool ManualCompletionEnabled() const override { return true; }
    std::string CalculateTitle() const override;
    bool IsValid() const override;
    bool CanPlayerManualComplete() const override;
    void ManualComplete() override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    // Depends on the ship's current value rather than the class's sale price, so it can differ
    // from the price used for the reward.
    static int CalculateShipRevenue(const Unit& deliveredShip);

protected:
    void OnInit() override;
};
