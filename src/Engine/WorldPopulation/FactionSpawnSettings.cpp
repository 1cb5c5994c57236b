/*
 * Exposes both spawn intervals and the faction type list as schema fields.
 */
#include "Engine/WorldPopulation/FactionSpawnSettings.h"

#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"

DESCRIBE(FactionSpawnSettings) {
    schema.Fields(FIELD(TimeBetweenFactionSpawns), FIELD(TimeBetweenMinorFactionSpawns), FIELD(FactionTypes));
}
