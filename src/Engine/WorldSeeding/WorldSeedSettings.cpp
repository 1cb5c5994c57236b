#include "Engine/WorldSeeding/WorldSeedSettings.h"

DESCRIBE(WorldSeedSettings) {
    schema.Fields(FIELD(scenarioOptions), FIELD(DiscoverySettings), FIELD(worldGeneratorSettings));
}
