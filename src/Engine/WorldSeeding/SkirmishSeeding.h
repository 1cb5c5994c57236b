#pragma once

#include "Common/Units/SectorType.h"
#include "Engine/WorldSeeding/WorldSeederLayer.h"

class ScenarioOptions;

// Seeding layers for a skirmish's universe and for ships that start without a pilot.
class SkirmishUniverseGeneratorSeederSettings : public Component {
    COMPONENT(SkirmishUniverseGeneratorSeederSettings, Component)

public:
    float ChanceOfAsteroidSector = 0.5f;
    float ChanceOfPlanetSector = 0.5f;
};

// Builds the one-sector universe of a skirmish.
class SkirmishUniverseGeneratorSeeder : public Component, public ISeedingLayer {
    COMPONENT(SkirmishUniverseGeneratorSeeder, Component)

public:
    Ref<SkirmishUniverseGeneratorSeederSettings> Settings;

    void SeedLayer(WorldBase& world) override;
    SectorType GetRandomSectorType(WorldBase& world) const;
};

// Seats a pilot in every ship that has people aboard but nobody at the helm.
class NpcsAutoPilotShips : public Component, public ISeedingLayer {
    COMPONENT(NpcsAutoPilotShips, Component)

public:
    void SeedLayer(WorldBase& world) override;
};

// Once applied the scenario options; the world does that itself now.
class ScenarioOptionsSeeder : public Component, public ISeedingLayer {
    COMPONENT(ScenarioOptionsSeeder, Component)

public:
    Ref<ScenarioOptions> scenarioOptions;

    void SeedLayer(WorldBase& world) override;
};
