#pragma once

#include "Common/Scenarios/RespawnOnDeathPreference.h"
#include "SavedGames/V2/Model/ModelPrimitives.h"

// When the faction spawner next looks for work.
struct ModelFactionSpawner {
    double NextUpdate = 0;
};

struct ModelTradeRouteScenarioData {
    int NumBlackSailShipsDestroyed = 0;
    ModelFaction* PirateFaction = nullptr;
};

// The scenario's options, and the timers that belong to nothing in it.
struct ModelScenarioData {
    double NextRandomEventTime = 0;
    bool HasRandomEvents = false;
    std::optional<ModelFactionSpawner> FactionSpawner;
    std::optional<ModelTradeRouteScenarioData> TradeRouteScenarioData;
    RespawnOnDeathPreference RespawnOnDeath{};
    bool Permadeath = false;
    bool AllowTeleporting = true;
    bool AsteroidRespawningEnabled = true;
    float AsteroidRespawnTime = 0.5f;  // between the shortest delay, 0, and the longest, 1
    float NextProcessOtherEventsTime =
        0;  // how far it lies after the save's time also tells whether the player cheated
    bool AllowStationCapture = true;
    bool AllowAbandonShip = true;
};

// What a custom scenario wants generated when it is first loaded.
struct ModelSeedOptions {
    bool SeedFactionIntel = false;
    bool SeedPassengerGroups = false;
    bool SeedCargoHolds = false;
    bool SeedAbandonedShips = false;
    bool SeedAbandonedCargo = false;
};

// The next id of each kind.
struct ModelEngineData {
    static constexpr int FirstId = 100000;

    int UnitIdCounter = FirstId;
    int PlayerMessageIdCounter = FirstId;
    int PersonIdCounter = FirstId;
    int FactionIdCounter = FirstId;
    int FleetOrderIdCounter = FirstId;
    int PassengerGroupIdCounter = FirstId;
    int JobIdCounter = FirstId;
    int FleetIdCounter = FirstId;
    int SectorIdCounter = FirstId;
    int MissionIdCounter = FirstId;
    int PatrolPathIdCounter = FirstId;
    int MissionObjectiveIdCounter = FirstId;
};
