#pragma once

#include "Engine/Scenario/WorldAdvanced.h"

class TractorTurretClass;
class UniverseGameTypeInfo;
class UniverseGameTypeSpawnUnit;
struct UniverseScenarioData;

// The open universe, prepared or generated, entered with a chosen starting role.
class UniverseWorld : public WorldAdvanced {
    COMPONENT(UniverseWorld, WorldAdvanced)

public:
    // The start used without a request: a role and a pilot name.
    Ref<UniverseGameTypeInfo> DefaultGameTypeInfo;
    std::string DefaultPilotName;
    Ref<TractorTurretClass> ScavengerModeTractorTurretClass;  // given to a scavenger's ship

    // None without a request; a request of another kind is no way to start a universe.
    std::shared_ptr<UniverseScenarioData> GetUniverseScenarioData() const;
    void TrimTraderCargos();

protected:
    std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData() override;
    void OnInit() override;
};

// A place in a universe scene where one of a starting role's units enters the game.
class UniverseWorldSpawnData : public Component {
    COMPONENT(UniverseWorldSpawnData, Component)

public:
    Ref<UniverseGameTypeInfo> GameTypeInfo;
    int SpawnedUnitIndex = -1;  // into the role's spawn units; negative for none
    float PlayerVirtue = 0.5f;

    Ref<UniverseGameTypeSpawnUnit> GetSpawnedUnitInfo() const;
    bool IsPlayerSpawn() const;
    Ref<Unit> Spawn(UniverseWorld& world, const UniverseScenarioData* scenarioData);
    void ApplySpecificGameModesToSingleUnit(const UniverseWorld& world, Unit& unit) const;
};
