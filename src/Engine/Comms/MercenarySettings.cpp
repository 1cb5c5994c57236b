/*
 * Describes the conversion from combat rating to hourly rate to the schema.
 */
#include "Engine/Settings/MercenarySettings.h"

DESCRIBE(MercenarySettings) { schema.Fields(FIELD(CombatRatingToHourRateConversion)); }
