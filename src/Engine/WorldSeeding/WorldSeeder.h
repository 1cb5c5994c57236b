#pragma once

#include "Platform/Scene/Component.h"

class WorldBase;
class WorldSeedSettings;

// Populates a new universe by running its seeding layers in order: the layer objects at or below its own, in
// hierarchy order. Then the factions get their pilots and fleets, and overlapping units are moved apart.
class WorldSeeder : public Component {
    COMPONENT(WorldSeeder, Component)

public:
    Ref<WorldSeedSettings> Settings;

    void SeedWorld(WorldBase& world);
    void SeedSpecialLayers(WorldBase& world);

    static void SetupFactions(WorldBase& world);
    static void PopulateFactionValidTraderTargets();
    static void SeperateOverlappingUnitsInAllSectors(WorldBase& world);
    static void AutoNameAllEngineUnits(WorldBase& world);
    static void FactionSetSpawnTime(WorldBase& world);
};
