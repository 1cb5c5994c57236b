/*
 * Lists the fields of six components in their schemas: cargo leakage, factions, passenger fares,
 * universe bounds and the two classes of the wealth scale. The blocks hold no values and no logic.
 * A member that is renamed in its class has to be renamed here as well.
 */
#include "Engine/Factions/Npc/FactionAIPatrolSettings.h"
#include "Engine/Factions/Relations/FactionRelationSettings.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuildSettings.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Factions/War/FactionWarDeclarationSettings.h"
#include "Engine/Settings/CargoLeakageSettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/PassengerFareSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Settings/WealthLevels.h"

DESCRIBE(CargoLeakageSettings) {
    schema.Fields(FIELD(ProbabilityFromDamageFactor), FIELD(DamageProbabilityReferenceValue),
                  FIELD(ProbabilityFromCargoBayUsageFactor), FIELD(MinCargoTypesLeaked), FIELD(MaxCargoTypesLeaked),
                  FIELD(CargoVolumePower), FIELD(NumCargoTypesLeakedPower), FIELD(MaxPercentageLeaked));
}

// The first five entries are groups of settings, matching by name the five faction headers
// included at the top; the rest are single values. Three of the groups begin with a small letter,
// and the entries have to keep the spelling of the members.
DESCRIBE(FactionSettings) {
    schema.Fields(FIELD(factionRelationSettings), FIELD(factionRecentDamageSettings),
                  FIELD(factionWarDeclarationSettings), FIELD(ShipBuildSettings), FIELD(AIPatrolSettings),
                  FIELD(TimeBetweenExpansionSearches), FIELD(MinAIBuildUnitsInterval), FIELD(MaxAIBuildUnitsInterval),
                  FIELD(AIOrderCooldownTime), FIELD(ProbabilityOfDistressCall),
                  FIELD(ProbabilityOfDistressCallGoingToPlayer), FIELD(FactionRetireNotificationMinHighestNetWorth),
                  FIELD(FactionRetireMaxTimeWithNoUnitsBuilt), FIELD(FactionRetireMinFactionAge),
                  FIELD(TradeOpinionChangePerMillionCr), FIELD(TaxedTradeValueMultiplierForOpinionChange),
                  FIELD(OpinionChangeBasedOnRecentDamage), FIELD(AssistedDamageOpinionEffect),
                  FIELD(OpinionRolloverScale), FIELD(MinOpinionChangeOnMakePeace), FIELD(MaxOpinionChangeOnMakePeace),
                  FIELD(BanditsHostileVirtueThreshold), FIELD(InCombatFriendlyFireDamageMultiplier),
                  FIELD(MinHostilityCoolDownTime), FIELD(MaxHostilityCoolDownTime), FIELD(HostilityCoolDownTimePower),
                  FIELD(HostilityCoolDownTimeAggressionPower));
}

DESCRIBE(PassengerFareSettings) {
    schema.Fields(FIELD(BaseCredits), FIELD(CreditsPerDistUnit), FIELD(RewardPerPersonMultiplier),
                  FIELD(LowSecurityRewardBonusMultiplier), FIELD(RewardForShipTargetMultiplier),
                  FIELD(MaxRandomMultiplier), FIELD(RandomMultiplierPower), FIELD(Rounding));
}

// Half the sector size is not listed, because GetSectorSizeOverTwo works it out from SectorSize on
// each call: 16000 gives 8000. Both default bounds, 6500 and 7000, lie inside that half.
DESCRIBE(UniverseBoundsSettings) {
    schema.Fields(FIELD(SectorSize), FIELD(MaxUnitDistanceFromOriginLowerBound),
                  FIELD(MaxUnitDistanceFromOriginUpperBound));
}

DESCRIBE(WealthLevel) { schema.Fields(FIELD(CreditLimit), FIELD(Description)); }

// The list refers to WealthLevel components, each with its own schema. Their rising order has to
// come from the data, since nothing here sorts them.
DESCRIBE(WealthLevels) { schema.Fields(FIELD(Levels)); }
