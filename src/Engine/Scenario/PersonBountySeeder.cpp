/*
 * Lists the fields of a bounty item and of the component holding such items.
 */
#include "Engine/Scenario/PersonBountySeeder.h"

#include "Engine/Factions/Faction.h"

DESCRIBE_RECORD(PersonBountySeedItem) {
    schema.Fields(FIELD(FactionPlacingBounty), FIELD(BountyBoardFaction), FIELD(Bounty),
                  FIELD(ProbabilityOfUpdatingLastKnownPosition));
}

DESCRIBE(PersonBountySeeder) { schema.Fields(FIELD(BountyItems)); }
