#include "Engine/WorldSeeding/WorldSeeder.h"

DESCRIBE(WorldSeeder) { schema.Fields(FIELD(Settings)); }
