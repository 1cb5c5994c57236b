/*
 * Lists the two collision thresholds of the dialog event settings in their schema.
 */
#include "Engine/Speech/DialogEventSettings.h"

DESCRIBE(DialogEventSettings) {
    schema.Fields(FIELD(CollisionEventMinImpulseMagnitude), FIELD(CollisionEventMaxDotVector));
}
