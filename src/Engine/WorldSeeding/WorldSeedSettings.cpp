#include "Engine/WorldSeeding/WorldSeedSettings.h"

#include "Engine/Settings/WorldDiscoverySettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"

DESCRIBE(WorldSeedSettings) {
    schema.Fields(FIELD(scenarioOptions), FIELD(DiscoverySettings), FIELD(worldGeneratorSettings));
}
