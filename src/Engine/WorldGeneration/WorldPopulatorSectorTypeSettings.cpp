/*
 * Scans the entry list from the front and passes over null entries; a type listed twice with
 * weights 2 and 3 adds 5 to the total, while looking up that type gives 2, the first match.
 */
#include "Engine/WorldGeneration/WorldPopulatorSectorTypeSettings.h"

DESCRIBE(WorldPopulatorSectorType) { schema.Fields(FIELD(sectorType), FIELD(Weighting)); }

DESCRIBE(WorldPopulatorSectorTypeSettings) {
    schema.Fields(FIELD(MinNumberPlanetSectors), FIELD(MinNumberAsteroidSectors), FIELD(SectorTypes));
}

float WorldPopulatorSectorTypeSettings::GetTotalWeighting() const {
    float total = 0;
    for (const Ref<WorldPopulatorSectorType>& entry : SectorTypes) {
        if (entry) total += entry->Weighting;
    }
    return total;
}

float WorldPopulatorSectorTypeSettings::GetWeighting(SectorType type) const {
    for (const Ref<WorldPopulatorSectorType>& entry : SectorTypes) {
        if (entry && entry->sectorType == type) return entry->Weighting;
    }
    return 0;
}
