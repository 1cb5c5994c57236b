#pragma once

#include "Common/Factions/FactionStrategy.h"
#include "SavedGames/V2/Model/ModelFleetOrder.h"
#include "SavedGames/V2/Model/ModelFleetSettings.h"
#include "SavedGames/V2/Model/ModelPerson.h"

// A fleet as a save stores it: its ships' pilots, orders, settings and home base.
struct ModelFleet {
    int Id = 0;
    std::string Name;
    Vec3 Position;
    Vec4 Rotation;  // a quaternion
    ModelSector* Sector = nullptr;
    ModelFaction* Faction = nullptr;
    std::optional<ModelSectorTarget> HomeBase;
    bool ExcludeFromFactionAI = false;
    std::optional<ModelFleetSettings> FleetSettings;
    ModelFleetOrderCollection OrdersCollection;
    bool IsActive = true;
    std::vector<std::shared_ptr<ModelNpcPilot>> Npcs;  // filled by the reader; the writer goes by the persons
    int Seed = -1;
    FactionStrategy Strategy{};
    int FormationId = -1;
};

// Settings that the player has had remembered outside any fleet.
struct ModelPlayerFleetSettingsCombined {
    std::optional<ModelSectorTarget> HomeBase;
    ModelFleetSettings FleetSettings;
    int FormationId = -1;
};

struct ModelPlayerUnitFleetSettings {
    ModelUnit* Unit = nullptr;
    ModelPlayerFleetSettingsCombined Settings;
};

// Keeps one fleet in being by spawning it anew.
struct ModelFleetSpawner {
    std::string Name;
    Vec3 Position;
    Vec4 Rotation;
    float InitialSpawnTimeRandomness = 0;
    float SpawnTimeRandomness = 0;
    std::string ShipDesignation;
    std::string ShipName;
    std::string NamePrefix;
    int SpawnCounter = 0;
    bool RespawnWhenNoObjectives = false;
    bool RespawnWhenNoPilots = false;
    bool AllowRespawnInActiveScene = false;
    ModelUnit* FleetHomeBase = nullptr;
    ModelSector* FleetHomeSector = nullptr;
    ModelFaction* OwnerFaction = nullptr;
    ModelSector* Sector = nullptr;
    ModelUnit* SpawnDock = nullptr;
    double NextSpawnTime = 0;
    float MinTimeBeforeSpawn = 0;
    float MaxTimeBeforeSpawn = 0;
    int MinGroupUnitCount = 0;
    int MaxGroupUnitCount = 0;
    ModelFleet* SpawnedFleet = nullptr;
    std::vector<ModelUnitClass> UnitClasses;
    std::vector<std::string> PilotResourceNames;  // bare names of templates
    std::string FleetResourceName;
    std::vector<std::unique_ptr<ModelFleetOrder>> Orders;
};
