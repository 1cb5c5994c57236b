/*
 * Lists the fields of a pilot rank for its schema.
 */
#include "Engine/Ranks/PilotRank.h"

DESCRIBE(PilotRank) {
    schema.Fields(FIELD(UniqueId), FIELD(IsUsable), FIELD(Name), FIELD(ShortName), FIELD(Superiority));
}
