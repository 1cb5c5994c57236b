#pragma once

#include "Engine/Fleets/Spawning/FleetSpawn.h"

class EngineKVO;
class FleetOrder;

// Keeps one fleet of random ships alive in a sector or station, and replaces it some time after it is gone. The
// spawner's child objects are the orders that each fleet receives, in name order.
class FleetSpawner : public Component {
    COMPONENT(FleetSpawner, Component)

public:
    Ref<Fleet> Prefab;
    std::vector<Ref<Person>> PilotPrefabs;
    std::vector<Ref<UnitClass>> UnitClasses;
    int MinUnitCount = 1;
    int MaxUnitCount = 1;
    Ref<Faction> faction;
    Ref<Unit> HomeBaseUnit;
    Ref<Sector> HomeSector;
    Ref<Unit> SpawnDock;
    std::string NamePrefix;
    std::string ShipDesignation;
    std::string ShipName;

    bool AllowRespawnInActiveScene = false;
    bool RespawnWhenNoObjectives = true;
    bool RespawnWhenNoPilots = true;
    float InitialSpawnTimeRandomness = 0;
    float MinTimeBeforeSpawn = 60;
    float MaxTimeBeforeSpawn = 120;
    float SpawnTimeRandomness = 120;
    double NextSpawnTime = 0;  // scenario time; as authored, a delay from Init
    int SpawnCounter = 0;

    void Init();
    void InitRestored();  // for a spawner from a saved game, whose NextSpawnTime stands
    void Tick();
    bool CanSpawn() const;
    bool CanSpawnAtSpawnDock() const;
    std::optional<FleetSpawnParams> CreateSpawnParams() const;
    Ref<Fleet> SpawnGroup();
    void AddOrdersToFleet(Fleet& group) const;
    void DestroySpawnedGroup();
    void SetNextSpawnTime();

    Ref<Fleet> GetSpawnedGroup() const { return spawnedGroup; }
    void SetSpawnedGroup(Ref<Fleet> value);
    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Ref<Sector> value) { sector = value; }
    std::vector<Ref<FleetOrder>>& GetObjectives() { return orders; }
    void UpdateObjectives();
    void FindScene();
    void FindSpawnDock();

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    void OnSpawnGroupChanged(Ref<Fleet> oldGroup);
    void OnAllPilotsRemoved(Fleet& sender);
    void OnAllObjectivesRemoved(Fleet& sender);

    Ref<EngineKVO> engine;
    Ref<Sector> sector;
    Ref<Fleet> spawnedGroup;
    std::vector<Ref<FleetOrder>> orders;
    bool hasInit = false;
    double nextSpawnCheck = 0;
};
