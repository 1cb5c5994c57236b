/*
 * Registers the members of WorldSeedSettings as schema fields, so that a scene can supply the
 * settings blocks. The header only forward-declares the block types, and the includes here bring
 * in their definitions. Nothing is computed or checked at this point; that is left to the layers
 * that read the blocks.
 */
#include "Engine/WorldSeeding/WorldSeedSettings.h"

#include "Engine/Settings/WorldDiscoverySettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/SectorCreator.h"
#include "Engine/WorldPopulation/FactionSpawnSettings.h"
#include "Engine/WorldSeeding/AbandonedShipsSeeder.h"
#include "Engine/WorldSeeding/AsteroidAdjusting.h"
#include "Engine/WorldSeeding/AsteroidSeeding.h"
#include "Engine/WorldSeeding/BanditSprinklerSeeder.h"
#include "Engine/WorldSeeding/CreateBarsSeeder.h"
#include "Engine/WorldSeeding/CreateShipsSeeder.h"
#include "Engine/WorldSeeding/CustomScenarioSeeder.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Engine/WorldSeeding/FactionSeeding.h"
#include "Engine/WorldSeeding/FleetCargoSeeding.h"
#include "Engine/WorldSeeding/FleetSeeding.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Engine/WorldSeeding/SkirmishSeeding.h"
#include "Engine/WorldSeeding/SpawnPointSeeder.h"
#include "Engine/WorldSeeding/TraderCargoSeeding.h"
#include "Engine/WorldSeeding/UnstableWormholeSeeder.h"

DESCRIBE(WorldSeedSettings) {
    // No entry is marked REQUIRED, so a scene may leave out any block and its reference stays
    // empty. Readers have to test for that before use, as UnstableWormholeSeeder does when it logs
    // an error and returns. A member added to the header needs an entry here as well, and a
    // renamed one has to change in both places.
    schema.Fields(
        FIELD(scenarioOptions), FIELD(DiscoverySettings), FIELD(worldGeneratorSettings),
        FIELD(createBlueprintSectorsSeederSettings), FIELD(createPlanetsSeederSettings),
        FIELD(createAsteroidClustersSeederSettings), FIELD(createAsteroidsSeederSettings),
        FIELD(asteroidYieldSeederSettings), FIELD(createGasCloudsSeederSettings),
        FIELD(asteroidSprinklerSeederSettings), FIELD(asteroidDepleterSeederSettings),
        FIELD(factionIntelSeederSettings), FIELD(factionSeederSettings), FIELD(createEmpireFactionsSeederSettings),
        FIELD(createStationsSeederSettings), FIELD(createShipsSeederSettings), FIELD(worldTraderCargoSeederSettings),
        FIELD(orderFleetsSeederSettings), FIELD(randomizedFleetSeederSettings), FIELD(randomShipDamageSeederSettings),
        FIELD(unstableWormholeSeederSettings), FIELD(banditSprinklerSeederSettings), FIELD(spawnPointSeederSettings),
        FIELD(skirmishUniverseGeneratorSeederSettings), FIELD(factionSpawnSettings), FIELD(ModdedUnitSettings),
        FIELD(abandonedShipsSeederSettings), FIELD(shipCargoSeederSettings), FIELD(mineOrderSeederSettings),
        FIELD(createBarsSeederSettings), FIELD(customScenarioSeederSettings));
}
