#include "Engine/WorldSeeding/WorldSeeder.h"

#include "Engine/WorldSeeding/WorldSeedSettings.h"

DESCRIBE(WorldSeeder) { schema.Fields(FIELD(Settings)); }
