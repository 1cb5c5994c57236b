#pragma once

#include "Engine/WorldSeeding/WorldSeederLayer.h"

class ActiveMineOrder;
class Fleet;
class Unit;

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
