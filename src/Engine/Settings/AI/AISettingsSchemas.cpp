/*
 * Registers the field lists of the AI tuning classes with the schema, one DESCRIBE block per
 * class. The values and their defaults live in the headers, and the blocks here only name the
 * members, so there is no logic to follow and no block depends on another. A member added, renamed
 * or removed in a header needs the same change in its block, because the class declaration does
 * not list it in the schema by itself. FleetFormation.h comes in beside the settings headers
 * because FormationSettings.h only forward-declares FleetFormationStyle, while two blocks here
 * name Ref fields of that type.
 */
#include "Engine/Fleets/Formations/FleetFormation.h"
#include "Engine/Settings/AI/ActiveSectorPathfindingSettings.h"
#include "Engine/Settings/AI/AutoTurretTargetSearchSettings.h"
#include "Engine/Settings/AI/DistanceSettings.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/AI/GeneralFleetSettings.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/AI/NpcMiningSettings.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/Settings/AI/PirateRaidSettings.h"
#include "Engine/Settings/AI/RearmSettings.h"

// Both the cap and the threshold of the rearm priority are listed, so the two can be tuned against
// each other.
DESCRIBE(RearmSettings) {
    schema.Fields(FIELD(MaxRearmPriority), FIELD(EquipmentRequiredThreshold), FIELD(EstimatedCostPerCargoUnit),
                  FIELD(RearmPriorityThreshold));
}

// The cargo value reference has two entries, a general one and one ending in Station. They are
// separate values, and changing one leaves the other as it was.
DESCRIBE(PirateRaidSettings) {
    schema.Fields(FIELD(MinScoreBeforeAttack), FIELD(RaidOpinionFactor), FIELD(RaidCargoValueFactor),
                  FIELD(MinTimeBeforeRescan), FIELD(MaxTimeBeforeRescan), FIELD(MinRaidableCargoValue),
                  FIELD(BestRaidableCargoValueReference), FIELD(BestRaidableCargoValueReferenceStation),
                  FIELD(ChanceOfConsideringRaid), FIELD(ScoreFudge), FIELD(RandomScoreFudge));
}

// The two closing entries are thresholds that a score is held against, while the distance bounds
// are lengths. The remaining entries are amounts of score.
DESCRIBE(NpcTargetSearchSettings) {
    schema.Fields(FIELD(AITargetSearchInFrontScore), FIELD(AITargetSearchExistingScore),
                  FIELD(AITargetSearchDistanceScore), FIELD(AITargetSearchPositiveDistanceScore),
                  FIELD(AITargetSearchNegativeDistanceScore), FIELD(AITargetSearchNegativeScoreLowerDistance),
                  FIELD(AITargetSearchNegativeScoreUpperDistance), FIELD(AITargetSearchTurretScore),
                  FIELD(AITargetSearchArmedScore), FIELD(AITargetSearchArmedPilottedScore),
                  FIELD(AITargetSearchClassScore), FIELD(AITargetSearchRecentAttacksBaseScore),
                  FIELD(AITargetSearchAttackingFleetScore), FIELD(AITargetSearchAttackingFactionScore),
                  FIELD(AITargetSearchScoreRandomness), FIELD(AITargetSearchLowCombatRatingNegativeScore),
                  FIELD(InterceptTargetScoreThreshold), FIELD(AttackTargetScoreThreshold));
}

DESCRIBE(AutoTurretTargetSearchSettings) {
    schema.Fields(FIELD(PreferredTurretTargetScore), FIELD(ReferenceMaxDistance), FIELD(DistanceScore));
}

// The player variant of the percentage is an entry of its own and does not follow the general one.
DESCRIBE(NpcMiningSettings) {
    schema.Fields(FIELD(SearchDistanceFuzzinessPercentage), FIELD(SearchDistanceFuzzinessPercentagePlayer),
                  FIELD(MinFuzziness));
}

DESCRIBE(ActiveSectorPathfindingSettings) { schema.Fields(FIELD(UseCrappyAvoidanceAlgorithm)); }

DESCRIBE(DistanceSettings) {
    schema.Fields(FIELD(AIMoveToWormholePreferredDistance), FIELD(VeryBasicFleetRadiusCalculationPerUnit),
                  FIELD(MoveToOrderTargetRadiusMultiplier));
}

// FormationStyles and NpcFleetFormationStylePreferences are lists, and the elements of the second
// are records with their own block at the end of the file.
DESCRIBE(FormationSettings) {
    schema.Fields(FIELD(AIFormationMinUnitDist), FIELD(AIFormationUnitRadiusMultiplier), FIELD(FormationStyles),
                  FIELD(DefaultFormationStyle), FIELD(MaxFormationScale), FIELD(MinFormationScale),
                  FIELD(NpcFleetFormationStylePreferences));
}

DESCRIBE(GeneralFleetSettings) { schema.Fields(FIELD(MinNameLength), FIELD(MaxNameLength)); }

DESCRIBE(IntelSettings) {
    schema.Fields(FIELD(NonStaticTargetPersistTime), FIELD(NonStaticMaxTimeBeforeDisposal),
                  FIELD(NonStaticTargetPersistTimeWhenPlayerPilotting), FIELD(NonStaticTargetPersistTimeActiveSector),
                  FIELD(UnitScanWhenActiveFrequency), FIELD(UnitScanWhenInactiveFrequency), FIELD(MaxScanRange));
}

// Uses DESCRIBE_RECORD because this type is a plain struct marked RECORD and not a Component like
// the classes above.
DESCRIBE_RECORD(NpcFleetFormationStylePreference) { schema.Fields(FIELD(Weight), FIELD(fleetFormationStyle)); }
