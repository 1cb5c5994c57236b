/*
 * Registers the fields of both mercenary setting types with their schemas.
 */
#include "Engine/Settings/MercenarySettings.h"

DESCRIBE(MercenaryHireDurationSetting) { schema.Fields(FIELD(DisplayText), FIELD(NumHours)); }
DESCRIBE(MercenarySettings) { schema.Fields(FIELD(HireDurationSettings), FIELD(CombatRatingToHourRateConversion)); }
