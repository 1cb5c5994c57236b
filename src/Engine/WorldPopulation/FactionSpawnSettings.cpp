#include "Engine/WorldPopulation/FactionSpawnSettings.h"

DESCRIBE(FactionSpawnSettings) { schema.Fields(FIELD(TimeBetweenMinorFactionSpawns)); }
