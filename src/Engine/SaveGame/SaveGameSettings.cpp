/*
 * Describes the component's two flags to the schema, by field.
 */
#include "Engine/SaveGame/SaveGameSettings.h"

DESCRIBE(SaveGameSettings) { schema.Fields(FIELD(SaveStatsForAIFactions), FIELD(SavePilotsWithNoFaction)); }
