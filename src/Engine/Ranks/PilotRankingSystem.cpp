/*
 * Lists the schema fields of a rank ladder and of its entries, whose Rank is marked required.
 */
#include "Engine/Ranks/PilotRankingSystem.h"

#include "Engine/Ranks/PilotRank.h"

DESCRIBE(PilotRankingSystem) { schema.Fields(FIELD(UniqueId), FIELD(Name), FIELD(Ranks)); }

DESCRIBE_RECORD(PilotRankingSystemRank) {
    schema.Fields(REQUIRED(Rank), FIELD(RequiredPilotCount), FIELD(MinNumber), FIELD(MaxNumber));
}
