#include "Engine/Comms/MercenarySettings.h"

DESCRIBE(MercenarySettings) { schema.Fields(FIELD(CombatRatingToHourRateConversion)); }
