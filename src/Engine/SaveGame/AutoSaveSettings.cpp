/*
 * Lists the schema fields of the autosave settings; the keys are not among them.
 */
#include "Engine/SaveGame/AutoSaveSettings.h"

DESCRIBE(AutoSaveSettings) {
    schema.Fields(FIELD(AutoSaveOnDocking), FIELD(AutoSaveOnWormholeExit), FIELD(AutoSaveAfterDuration),
                  FIELD(AutoSaveAfterDurationMinutes));
}
