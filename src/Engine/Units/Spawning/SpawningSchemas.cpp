/*
 * Describes the fields of the loot and custom mass types to the schema system, and registers the
 * marker components, whose schemas are empty because they carry no data.
 */
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Units/Spawning/UnitCustomMass.h"
#include "Engine/Units/Spawning/UnitLootData.h"
#include "Engine/Units/Spawning/UnitMarkers.h"

DESCRIBE_RECORD(UnitLootItem) {
    schema.Fields(FIELD(cargoClass), FIELD(MinQuantity), FIELD(MaxQuantity), FIELD(SpawnProbability),
                  FIELD(SpawnQuantityBias));
}

DESCRIBE(UnitLootData) { schema.Fields(FIELD(LootItems)); }

DESCRIBE(UnitCustomMass) { schema.Fields(FIELD(Multiplier)); }

DESCRIBE(UnitRespawnLocation) {}

DESCRIBE(UnitAvoidBounds) {}

DESCRIBE(UnitPassengerModule) {}
