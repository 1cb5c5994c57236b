/*
 * Lists the tunable fields of a decoy's definition in its schema.
 */
#include "Engine/Projectiles/CountermeasureClass.h"

DESCRIBE(CountermeasureClass) {
    schema.Fields(FIELD(Effectiveness), FIELD(ExpendAfterDisruption), FIELD(MaxDisruptionRange),
                  FIELD(MinTimeBeforeDisruption), FIELD(Drag));
}
