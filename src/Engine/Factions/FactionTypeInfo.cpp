/*
 * Lists the fields of a faction type for its schema, and folds the type's list of station purposes
 * into a single flags value.
 */
#include "Engine/Factions/FactionTypeInfo.h"

#include "Engine/Factions/FactionShipCapType.h"

DESCRIBE(FactionTypeInfo) {
    schema.Fields(FIELD(factionType), FIELD(factionAIType), FIELD(ShipCapType), FIELD(BaseRpProvision),
                  FIELD(MinShipCombatRating), FIELD(MaxShipCombatRating), FIELD(BuildCloakedShips),
                  FIELD(AllowableStationPurposes), FIELD(BuildIllegalStations), FIELD(securityTypePreference),
                  FIELD(SecurityTypePreferenceMultiplier), FIELD(BorderSectorPreference),
                  FIELD(CanMakeHomeInHostileControlledSector), FIELD(SecurityRatingMultiplier),
                  FIELD(GeneratePassengerGroups), FIELD(ReceivePassengerGroups),
                  FIELD(ProbabilityOfRandomGroupStartPositionMultiplier), FIELD(ProbabilityOfBountySeededOnPilots),
                  FIELD(ProbabilityOfSeedingBountyPlacedOnOthers), FIELD(DistressCallProbabilityMultiplier),
                  FIELD(ProbabilityOfDistressCallGoingToPlayerMultiplier), FIELD(CustomUnitDesignation),
                  FIELD(ShortCustomUnitDesignation), FIELD(WarPartyUnitDesignation));
}

// An empty list gives None, and a purpose listed twice changes nothing, since setting a flag again
// has no effect. The value is built anew on each call, so an edit to the list shows at once.
StationPurpose FactionTypeInfo::GetAllowableStationPurposesFlags() const {
    StationPurpose flags = StationPurpose::None;
    for (const StationPurpose purpose : AllowableStationPurposes) flags |= purpose;
    return flags;
}
