/*
 * Lists the three fields of a dialog event in its schema.
 */
#include "Engine/Speech/DialogEvent.h"

DESCRIBE(DialogEvent) { schema.Fields(FIELD(UniqueId), FIELD(HandledProbability), FIELD(PlayWhenSourceNull)); }
