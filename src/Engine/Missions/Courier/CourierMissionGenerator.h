#pragma once

#include "Engine/Cargo/CargoBayItem.h"
#include "Engine/Missions/MissionGenerator.h"

class CargoClass;
class CourierMissionSpec;

// Makes courier jobs: a load scaled to the player's wealth, for a station that the offering faction can reach.
class CourierMissionGenerator : public MissionGenerator {
    COMPONENT(CourierMissionGenerator, MissionGenerator)

public:
    float CargoAmountMinPower = 0.5f;  // for the wealthiest player: mostly large loads
    float CargoAmountMaxPower = 3;     // for a player worth nothing: mostly small ones
    std::vector<Ref<CargoClass>> CargoClasses;
    float MaxCargoLoad = 120;  // volume
    int MaxJumpDistance = 8;
    float MaxJumpDistancePower = 4;
    float MinCargoLoad = 5;
    Ref<CourierMissionSpec> MissionSpecPrefab;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::Courier; }
    Ref<Unit> FindRandomTargetStation(Faction& missionGiverFaction, Unit& currentUnit) const;
    std::optional<CargoBayItem> GetDeliverableCargoType() const;
    int DetermineCargoQuantity(const CargoClass& cargoClass) const;  // 0 when the class has no volume

protected:
    Ref<MissionSpec> generateMissionSpec(Unit& unit, Faction& faction, EngineKVO& engine) override;
};
