#pragma once

#include "Engine/Missions/Mission.h"
#include "Engine/Missions/MissionGenerator.h"
#include "Engine/Missions/MissionSpec.h"

class BreakdownMissionSpec;
class MissionObjective;
class Sector;
class Unit;
class UnitClass;

// Makes ship recovery jobs: one of the faction's kinds of ship has broken down a few jumps away.
class BreakdownMissionGenerator : public MissionGenerator {
    COMPONENT(BreakdownMissionGenerator, MissionGenerator)

public:
    int MinFactionShips = 1;  // the faction must own more ships than this
    Ref<BreakdownMissionSpec> MissionSpecPrefab;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::Breakdown; }
    bool CanGenerateMission(Unit& missionLocationUnit, Faction& missionLocationFaction) const override;
    static Ref<UnitClass> GetBreakdownUnitClass(const Faction& faction);
    static bool GetBreakdownSectorAndPosition(Unit& missionLocationUnit, Ref<Sector>& sector, Vector3& sectorPosition);
    static std::optional<Vector3> GetRandomBreakdownPositionInSector(Unit& missionLocationUnit, Sector& sector);

protected:
    Ref<MissionSpec> generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) override;
};

// A recovery job on the board.
class BreakdownMissionSpec : public MissionSpec {
    COMPONENT(BreakdownMissionSpec, MissionSpec)

public:
    Ref<UnitClass> BreakdownUnitClass;
    Ref<Sector> BreakdownDestinationSector;
    Vector3 BreakdownDestinationSectorPosition;

    JobType GetJobType() const override { return JobType::Breakdown; }
    int CalculateProfitCredits(float profitability) const override { return CalculateReward(profitability); }
    int CalculateRewardCredits(float profitability) const override { return CalculateReward(profitability); }
    std::string CalculateBrief() const override;
    std::string CalculateMissionSpecTitle() const override { return "Ship Recovery"; }
    int CalculateReward(float profitability) const;
    float CalculateDistanceToBreakdownUnit() const;

protected:
    Ref<Mission> createMission() override;
};

// A recovery under way: fly to the ship, then tow it back to the station.
class BreakdownMission : public Mission {
    COMPONENT(BreakdownMission, Mission)

public:
    Ref<MissionObjective> FlyToShipObjective;     // set on the template
    Ref<MissionObjective> ReturnToBaseObjective;  // set on the template
    Ref<Unit> BreakdownUnit;
    Ref<Unit> BaseUnit;

    MissionType GetMissionType() const override { return MissionType::Breakdown; }
    std::string CalculateTitle() const override;
    bool IsValid() const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    static std::string GetFormattedUnitNameAndFaction(const Unit& unit);

protected:
    void OnInit() override;
    void UpdateMission() override;
    void OnFinishing(bool accomplished) override;
};
