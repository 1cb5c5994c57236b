/*
 * Holds a flat set of public numbers that start at zero and has no methods of its own. The code
 * where an event happens writes the matching field directly, as a factory item does with
 * CargoTradersTrimmed after a trim. Nothing here resets, limits or cross-checks a value, so a
 * field is only as right as the places that raise it. Most fields are int tallies; sums of amounts
 * are 64 bits wide, and two fields are floating-point measures.
 */
#pragma once

#include <cstdint>

#include "Platform/Scene/Component.h"

// Counts notable events of the running scenario, to be inspected in a debugger. Never saved or shown.
class EngineDebugInfo : public Component {
    COMPONENT(EngineDebugInfo, Component)

public:
    // The zero is a member initialiser, so a newly built component starts its counts afresh
    // without an Init call.
    int SafePositionFinderCalls = 0;
    int NumDistressCallsSent = 0;
    int NumTimesEmpireRespondedToDistressCall = 0;
    int NumTimesScavengerOrderedToDistressCall = 0;
    int NumTimesScavengerFactionOrderedToCargo = 0;
    int NumTimesNonScavengerFactionOrderedToCargo = 0;
    int NumTimesScavengerOrderedToDestroyedShip = 0;
    int NumTimesEmpireLaunchedAttacks = 0;
    int NumTimesBanditsLaunchedAttacks = 0;
    int NumTimesOtherFactionLaunchedAttacks = 0;
    int NumTimesOutlawLaunchedRaid = 0;
    int NumTimesOutlawStartedSearchForTrader = 0;
    int NumTimesOutlawOrderToMoveToTraderTarget = 0;
    int NumTimesOutlawFailedToFindTraderTarget = 0;
    int NumTimesSectorControlChangedFaction = 0;
    int NumTimesSectorControlLostDueToDestruction = 0;
    int NumTimesSectorControlGainedDueToConstruction = 0;
    int NumTimesSectorControlGainedDueToConstructionByNonEmpire = 0;
    int NumTimesConstructedStationBroadcastedToNpc = 0;
    int NumTimesConstructedStationBroadcastedToPlayer = 0;
    int NumTimesBountyHunterPissedOffByStolenKill = 0;
    int NumTimesBountyHunterFleetEngagedTargetWithBounty = 0;
    int NumTimesFleetsOrderedToFlee = 0;
    int NumTimesFleetsOrderedToFightBack = 0;
    int NumTimesFleetsOrderedToEscortFleet = 0;
    int NumTimesFleetOrderedToDefensivePatrol = 0;
    int NumTimesFleetsRegrouped = 0;
    // Wider than its neighbours because it adds up amounts, not events. A signed 32-bit int ends
    // at 2,147,483,647 and going past that is undefined behaviour, which a sum of amounts reaches
    // far sooner than a tally raised by one.
    std::int64_t NpcBountyHunterReward = 0;
    int NumTimesFleetSendForRepairs = 0;
    int NumTimesFleetSendForWaitForRepair = 0;
    int NumTimesFleetSendForRepairsTimeoutAndReissued = 0;
    int NumTimesFleetSendForRearming = 0;
    // This and the next field split completed orders by whether anything was spent, so the number
    // completed is their sum: 12 with spend and 5 without make 17.
    int NumFleetRearmedOrdersCompletedWithSpend = 0;
    int NumFleetRearmedOrdersCompletedWithNoSpend = 0;
    // A float average among the tallies: it has to be assigned a worked-out value, since adding
    // one to it would mean nothing.
    float InactiveUnitUpdateAverageUpdateTime = 0;
    int NumTimesTraderTargetBlacklistedDueToBeingClogged = 0;
    int NumShipsCaptured = 0;
    int NumStationsCaptured = 0;
    int NumAsteroidsDepleted = 0;
    int NumTimesFleetOrderedToDefendAttackedUnit = 0;
    int NumAsteroidsRespawned = 0;
    // Goes up by one when TraderCargoTrimmer::Trim returns true for a station in
    // CargoFactoryItem::TrimCargoWhenNeeded. It therefore counts trims, not traders or amounts:
    // one station trimmed three times adds 3. That code uses the component without a null check,
    // so it must exist before factories run.
    int CargoTradersTrimmed = 0;
    int NumCargoExpired = 0;
    int NumUnstableWormholesChangedTarget = 0;
    int PassengerGroups_NumDestinationSearchesStarted = 0;
    int PassengerGroups_NumGroupsCreated = 0;
    int PassengerGroups_NumPassengersCreated = 0;
    int PassengerGroups_NumGroupsSeeded = 0;
    int PassengerGroups_NumPassengersSeeded = 0;
    int PassengerGroups_NumGroupsExpired = 0;
    int NumTimesTradableCargoDumped = 0;
    int NumTimesFleetDumpedIncompatibleAmmo = 0;
    int NumTimesFleetRearmFailedDueToInsufficientCredits = 0;
    int NumTimesFleetRearmFailedDueToTimeout = 0;
    // Six sums, split by whether the collector is a scavenger and by three kinds of cargo. No
    // total is stored, so one side's total is the sum of its three fields: 500, 300 and 200 make
    // 1,000.
    std::int64_t CargoValueCollectedByNonScavengerFaction_CompatibleEquipment = 0;
    std::int64_t CargoValueCollectedByNonScavengerFaction_IncompatibleEquipment = 0;
    std::int64_t CargoValueCollectedByNonScavengerFaction_TradableCargo = 0;
    std::int64_t CargoValueCollectedByScavengerFaction_CompatibleEquipment = 0;
    std::int64_t CargoValueCollectedByScavengerFaction_IncompatibleEquipment = 0;
    std::int64_t CargoValueCollectedByScavengerFaction_TradableCargo = 0;
    // Successes and failures are kept apart, here and in the next pair, so a rate needs both
    // fields: 30 successes and 10 failures are 40 attempts, or 75%.
    int NumTimesNpcPilotSuccessfullyUsesPointDefenceInInactiveSector = 0;
    int NumTimesNpcPilotFailsToUsePointDefenceInInactiveSector = 0;
    int NumTimesNpcPilotEvadesMissilesInInactiveSector = 0;
    int NumTimesNpcPilotFailsToEvadeMissilesInInactiveSector = 0;
    int Seeding_NumOutlawPilotsSeededWithBounty = 0;
    int Seeding_NumFactionsSeededDiscoveryOfOtherFaction = 0;
    int NumTimesFailedToGiveFactionUniqueName = 0;
    int NumNpcPeoplePromoted = 0;
    int NumNpcPeopleDemoted = 0;
    int NumFactionAIRequestsToBuildStations = 0;
    int NumFactionAIRequestsToBuildStationsApproved = 0;
    int NumFactionAIOrdersToBuildStation = 0;
    int NumFactionAIRequestsToBuildStationsInvalidated = 0;
    int NumFactionAIRequestsToBuildStationsTimedOut = 0;
    int NumFactionAIBuildStationRequestsDeclined = 0;
    int NumFactionAIRequestsToJoinWar = 0;
    int NumFactionAIRequestsToJoinWarAgreed = 0;
    int NumFactionAIMajorStationsStartedConstruction = 0;
    int NumBountyHunterFleetsSeedWithRandomPosition = 0;
    int NumTimesPilotDitchedShipAndKilled = 0;
    int NumTimesPilotDitchedShipAndLived = 0;
    int NumTimesDitchedShipCleanedUp = 0;
    int NumFactionAISurplusShipsStartedDismantling = 0;
    int NumTimesShipClaimedByAIFaction = 0;
    int NumTimesStationClaimedByAIFaction = 0;
    int NumTimesFleetOrderedToClaimShip = 0;
    int NumTimesFleetOrderedToClaimStation = 0;
    int NumTimesNpcPilotJumpedIntoClaimedShip = 0;
    int AsteroidDepleterSeeder_NumAsteroidsDestroyed = 0;
    int AsteroidDepleterSeeder_NumAsteroidsDepleted = 0;
    int AsteroidSprinklerSeeder_NumAsteroidsCreated = 0;
    int AsteroidSprinklerSeeder_NumAsteroidClustersCreated = 0;
    int AsteroidSprinklerSeeder_NumSectorsSprinkled = 0;
    int NumFactionAIFleetsDisbanded = 0;
    int NumTimesFactionAIPeaceTreatiesSigned = 0;
    // This and the next field are peaks, not tallies, so a writer must keep the larger value: 40,
    // 25 and 60 leave 60, where adding would give 125.
    int AdvPathfinder_HighestNavpointCountEnteredIntoMethod = 0;
    int AdvPathfinder_HighestNavpointReturnedFromMethod = 0;
    int NumTimesMercenaryTriedToAvoidOtherMercenaries = 0;
    int NumTimesMercenaryStartedWorkForOtherFaction = 0;
    int NumTimesFactionAIUpgradedStations = 0;
    int NumTimesFactionRequestedHelpFromSectorController = 0;
    int NumTimesFactionRespondedToHelpFromControlledFaction = 0;
    // A double, so fractions of damage are kept when amounts are added.
    double FactionRecentDamageFromRequestsForHelp = 0;
    int NumTimesPlayerHasTargetThatIsOutOfDetectionRange = 0;
    int NumTimesNpcForcedToLoseTargetOutOfDetectionRange = 0;
    int NumTimesPlayerForcedToLoseTargetOutOfDetectionRange = 0;
    int NumTimesNpcForcedToLoseTargetNotInIntel = 0;
};
