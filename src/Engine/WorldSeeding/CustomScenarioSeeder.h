#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

// What a prepared scenario file still wants seeded when it is first opened. The first five switches are kept in
// its saved games, so that what was done stays done.
class CustomScenarioSeederSettings : public Component {
    COMPONENT(CustomScenarioSeederSettings, Component)

public:
    bool SeedFactionIntel = false;
    bool SeedPassengerGroups = false;
    bool SeedCargoHolds = false;
    bool SeedAbandonedShips = false;
    bool SeedAbandonedCargo = false;
    bool SeedFactionsEnabled = false;
    bool SeedSectorsEnabled = false;
    bool SeedStationsEnabled = false;
    bool SeedTraderCargoEnabled = false;
    bool SeedFactionRandomnessEnabled = false;
    bool SeedFactionBountiesEnabled = false;
    bool SeedNewGameUnitsEnabled = false;
    bool SeedPassengersEnabled = false;
    bool SeedDamageToShipsEnabled = false;
    bool SeedSpawnPoints = false;
};

// Runs, once, the layers that a loaded custom scenario still asks for, and marks each done.
class CustomScenarioSeeder : public Component, public ISeedingLayer {
    COMPONENT(CustomScenarioSeeder, Component)

public:
    Ref<CustomScenarioSeederSettings> CustomScenarioSeederOptions;

    void SeedLayer(WorldBase& world) override;

private:
    template <class Layer>
    void RunLayer(WorldBase& world, const char* name);
};
