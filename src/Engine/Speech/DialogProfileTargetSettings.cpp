/*
 * Lists three minimum and maximum pairs, which by default span the whole range from 0 to 1.
 */
#include "Engine/Speech/DialogProfileTargetSettings.h"

DESCRIBE(DialogProfileTargetSettings) {
    schema.Fields(FIELD(MinAggression), FIELD(MaxAggression), FIELD(MinProperness), FIELD(MaxProperness),
                  FIELD(MinVirtue), FIELD(MaxVirtue));
}
