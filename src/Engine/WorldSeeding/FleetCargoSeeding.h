#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class ActiveMineOrder;
class Fleet;
class Unit;

// Seeding layers that start the AI's trade and mining fleets of a new universe part-way through a run, with cargo
// aboard, each after its settings.
class TraderCargoSeederSettings : public Component {
    COMPONENT(TraderCargoSeederSettings, Component)

public:
    bool RemoveCargoFromSource = false;  // else the seeded load is made, not bought
};

// Starts some AI trade fleets of a new universe on their way to sell a load, as if the economy had been running.
class TraderCargoSeeder : public Component, public ISeedingLayer {
    COMPONENT(TraderCargoSeeder, Component)

public:
    Ref<TraderCargoSeederSettings> ShipCargoSeederSettings;

    void SeedLayer(WorldBase& world) override;
    void TrySpawnFleetWithRandomCargoOnNewGame(Fleet& fleet, float probabilityOfCargo);
};

class MineOrderSeederSettings : public Component {
    COMPONENT(MineOrderSeederSettings, Component)

public:
    float ProbabilityOfSellingCargo = 0.25f;  // the fleet starts full and on its way to sell
    float MinFreeCargoSpaceUsage = 0.5f;      // share of each hold's free space filled with ore
    float MaxFreeCargoSpaceUsage = 1;
};

// Starts the mining fleets of a new universe with a target asteroid, some of them already full of its ore.
class MineOrderSeeder : public Component, public ISeedingLayer {
    COMPONENT(MineOrderSeeder, Component)

public:
    Ref<MineOrderSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    void TrySpawnFleetWithRandomCargoOnNewGame(Fleet& fleet,
                                               float probabilityOfCargo);  // the probability is the settings'
    void SpawnFleetWithMinedCargo(ActiveMineOrder& order, Fleet& fleet, Unit& asteroid);
    static void SpawnFleetTargettingAsteroid(ActiveMineOrder& order, Fleet& fleet, Unit& asteroid);
};
