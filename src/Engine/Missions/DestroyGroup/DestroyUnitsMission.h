#pragma once

#include "Engine/Fleets/Spawning/FleetSpawn.h"
#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionGenerator.h"
#include "Engine/Missions/MissionSpec.h"

class DestroyGroupMissionSpec;
class Fleet;
class MissionObjective;
class Person;
class Sector;
class Unit;
class UnitClass;

// Makes destroy jobs: a group of warships of a faction the offerer is at war with, worth about what the player is.
class DestroyShipsMissionGenerator : public MissionGenerator {
    COMPONENT(DestroyShipsMissionGenerator, MissionGenerator)

public:
    float MinGateDistanceMultiplier = 1.75f;
    float MaxGateDistanceMultiplier = 2;
    Ref<Fleet> FleetPrefab;
    int MaxUnitCount = 5;
    Ref<DestroyGroupMissionSpec> MissionSpecPrefab;
    Ref<Person> PilotPrefab;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::DestroyGroup; }
    static bool CanGenerateEnemiesForFaction(Faction& faction, Faction& enemyFaction);
    static float GetRandomEnemyShipsPower(EngineKVO& engine);
    static std::vector<Ref<UnitClass>> GetTargetShipsForFaction(EngineKVO& engine, float& enemyShipsPower);
    void GenerateTargetShips(FleetSpawnParams& spawnParams, float enemyShipsPower,
                             const std::vector<Ref<UnitClass>>& classes) const;
    Vector3 GetTargetSectorPosition(Sector& targetSector) const;

protected:
    Ref<MissionSpec> generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) override;
};

// A destroy job on the board.
class DestroyGroupMissionSpec : public MissionSpec {
    COMPONENT(DestroyGroupMissionSpec, MissionSpec)

public:
    FleetSpawnParams TargetGroupParams;

    JobType GetJobType() const override { return JobType::DestroyGroup; }
    bool IsValid() const override;  // the group alone: the station may go
    int CalculateProfitCredits(float profitability) const override { return CalculateRewardCredits(profitability); }
    int CalculateRewardCredits(float profitability) const override;
    std::string CalculateBrief() const override;
    std::string CalculateMissionSpecTitle() const override;
    float GetCombatRatingOfTargetShips() const;

protected:
    Ref<Mission> createMission() override;
};

// A destroy job under way: the group waits withheld from its faction's AI, turns on the player who comes near, and
// the job is done once every ship of it is gone.
class DestroyUnitsMission : public Mission {
    COMPONENT(DestroyUnitsMission, Mission)

public:
    Ref<MissionObjective> DestroyShipsObjective;  // names the group; set on the template
    Ref<MissionObjective> MainObjective;          // completed when the group is gone; set on the template
    std::vector<Ref<Unit>> TargetUnits;

    MissionType GetMissionType() const override { return MissionType::DestroyGroup; }
    std::string CalculateTitle() const override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    bool HasSetGroupHostileToPlayer() const { return hasSetGroupHostileToPlayer; }
    void SetHasSetGroupHostileToPlayer(bool value) { hasSetGroupHostileToPlayer = value; }  // from a saved game
    Ref<Faction> GetTargetFaction() const { return targetFaction; }
    void SetTargetFaction(Ref<Faction> value) { targetFaction = value; }
    Ref<Fleet> GetTargetGroup() const { return targetGroup; }
    void SetTargetGroup(Ref<Fleet> value) { targetGroup = value; }
    Ref<Sector> GetTargetSector() const { return targetSector; }
    void SetTargetSector(Ref<Sector> value) { targetSector = value; }
    void SetGroupHostileToPlayerWhenNeeded();
    bool EvaluateComplete() const;

protected:
    void UpdateMission() override;
    void OnAbortedMission() override;

private:
    bool hasSetGroupHostileToPlayer = false;
    float nextUpdateTime = 0;  // engine seconds
    Ref<Faction> targetFaction;
    Ref<Fleet> targetGroup;
    Ref<Sector> targetSector;
};
