#include "Engine/WorldPopulation/FactionSpawner.h"

DESCRIBE(FactionSpawner) { schema.Fields(FIELD(Settings)); }
