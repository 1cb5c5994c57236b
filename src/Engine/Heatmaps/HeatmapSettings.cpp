/*
 * Registers the tuning fields of both heatmap settings components with their schemas, so each
 * field can be set by name.
 */
#include "Engine/Heatmaps/HeatmapSettings.h"

DESCRIBE(HeatmapSettings) {
    schema.Fields(FIELD(HeatmapCellSize), FIELD(MaxCombatRatingReferenceValue), FIELD(ThreatDissipationRatePerSecond),
                  FIELD(NewThreatCellRange), FIELD(HostileTargetStaleTime));
}
DESCRIBE(TraderHeatmapSettings) { schema.Fields(FIELD(MaxTargetsPerSector)); }
