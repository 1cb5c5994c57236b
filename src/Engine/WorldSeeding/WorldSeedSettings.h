/*
 * Holds references to the settings blocks that seeding layers read through world.Seeder->Settings.
 * It has no logic of its own: the schema fills the references, and a layer picks out its block
 * when its SeedLayer runs. Forward declarations are enough for the members, so including this
 * header doesn't pull in the layers' headers; code that reads a field of a block must include that
 * block's own header.
 */
#pragma once

#include "Platform/Scene/Component.h"

class AsteroidDepleterSeederSettings;
class BanditSprinklerSeederSettings;
class AsteroidSprinklerSeederSettings;
class AsteroidYieldSeederSettings;
class CreateAsteroidClustersSeederSettings;
class CreateAsteroidsSeederSettings;
class CreateBlueprintSectorsSeederSettings;
class CreateGasCloudsSeederSettings;
class CreatePlanetsSeederSettings;
class CreateEmpireFactionsSeederSettings;
class CreateShipsSeederSettings;
class CreateStationsSeederSettings;
class CustomScenarioSeederSettings;
class FactionIntelSeederSettings;
class FactionSeederSettings;
class FactionSpawnSettings;
class AbandonedShipsSeederSettings;
class ModdedUnitSeederSettings;
class TraderCargoSeederSettings;
class MineOrderSeederSettings;
class CreateBarsSeederSettings;
class OrderFleetsSeederSettings;
class RandomizedFleetSeederSettings;
class RandomShipDamageSeederSettings;
class ScenarioOptions;
class SkirmishUniverseGeneratorSeederSettings;
class SpawnPointSeederSettings;
class UnstableWormholeSeederSettings;
class WorldDiscoverySettings;
class WorldGeneratorSettings;
class WorldTraderCargoSeederSettings;

// The settings of one world's seeding layers, one block per kind of layer. A block that the scene leaves out is
// none, and the layer that needs it reports that and does nothing.
class WorldSeedSettings : public Component {
    COMPONENT(WorldSeedSettings, Component)

public:
    Ref<ScenarioOptions> scenarioOptions;
    Ref<WorldDiscoverySettings> DiscoverySettings;
    Ref<WorldGeneratorSettings> worldGeneratorSettings;
    Ref<CreateBlueprintSectorsSeederSettings> createBlueprintSectorsSeederSettings;
    Ref<CreatePlanetsSeederSettings> createPlanetsSeederSettings;
    Ref<CreateAsteroidClustersSeederSettings> createAsteroidClustersSeederSettings;
    Ref<CreateAsteroidsSeederSettings> createAsteroidsSeederSettings;
    Ref<AsteroidYieldSeederSettings> asteroidYieldSeederSettings;
    Ref<CreateGasCloudsSeederSettings> createGasCloudsSeederSettings;
    Ref<AsteroidSprinklerSeederSettings> asteroidSprinklerSeederSettings;
    Ref<AsteroidDepleterSeederSettings> asteroidDepleterSeederSettings;
    Ref<FactionIntelSeederSettings> factionIntelSeederSettings;
    // WorldObjectTemplateSeeder reads this block too: a template flagged for it is skipped when
    // SeedNonBanditFactions is off. An empty reference counts there as no objection, and no error
    // is logged.
    Ref<FactionSeederSettings> factionSeederSettings;
    Ref<CreateEmpireFactionsSeederSettings> createEmpireFactionsSeederSettings;
    Ref<CreateStationsSeederSettings> createStationsSeederSettings;
    Ref<CreateShipsSeederSettings> createShipsSeederSettings;

    Ref<WorldTraderCargoSeederSettings> worldTraderCargoSeederSettings;
    Ref<OrderFleetsSeederSettings> orderFleetsSeederSettings;
    Ref<RandomizedFleetSeederSettings> randomizedFleetSeederSettings;
    Ref<RandomShipDamageSeederSettings> randomShipDamageSeederSettings;
    // UnstableWormholeSeeder copies this reference at the start of its SeedLayer, so a block
    // swapped in later is not used until the next run.
    Ref<UnstableWormholeSeederSettings> unstableWormholeSeederSettings;
    Ref<BanditSprinklerSeederSettings> banditSprinklerSeederSettings;
    Ref<SpawnPointSeederSettings> spawnPointSeederSettings;
    Ref<SkirmishUniverseGeneratorSeederSettings> skirmishUniverseGeneratorSeederSettings;
    Ref<FactionSpawnSettings> factionSpawnSettings;
    Ref<ModdedUnitSeederSettings> ModdedUnitSettings;
    Ref<AbandonedShipsSeederSettings> abandonedShipsSeederSettings;
    // The type is TraderCargoSeederSettings, a different class from the
    // WorldTraderCargoSeederSettings of worldTraderCargoSeederSettings above, which sets the
    // starting stock of markets. The names are close enough to mix up when adding a reader.
    Ref<TraderCargoSeederSettings> shipCargoSeederSettings;
    Ref<MineOrderSeederSettings> mineOrderSeederSettings;
    Ref<CreateBarsSeederSettings> createBarsSeederSettings;
    Ref<CustomScenarioSeederSettings> customScenarioSeederSettings;  // none outside custom scenarios
};
