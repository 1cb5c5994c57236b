/*
 * Lists the fields of thirteen rule components and of one record in their schemas. Each block
 * names every data member of its class, in the order of declaration. The defaults stay in the
 * headers, so a new or renamed member needs a change both there and here.
 */
#include "Engine/Settings/Rules/AsteroidRespawnSettings.h"
#include "Engine/Settings/Rules/AutoRepairSettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/Settings/Rules/ComponentDamageSettings.h"
#include "Engine/Settings/Rules/DitchUnitSettings.h"
#include "Engine/Settings/Rules/HypersleepSettings.h"
#include "Engine/Settings/Rules/LootSettings.h"
#include "Engine/Settings/Rules/PassengerGroupSettings.h"
#include "Engine/Settings/Rules/SectorSecuritySettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Settings/Rules/TractorBeamSettings.h"
#include "Engine/Settings/Rules/UnstableWormholeSettings.h"
#include "Engine/Settings/Rules/VirtueChangeSettings.h"

// Three minimum and maximum pairs are listed here, each followed by its power, though other fields
// stand between the second pair and the third.
DESCRIBE(ComponentDamageSettings) {
    schema.Fields(FIELD(AbsorbtionFromHullHealthPercent), FIELD(ArmourToDamageAbsorbtionMin),
                  FIELD(ArmourToDamageAbsorbtionMax), FIELD(ArmourAbsorbtionPower), FIELD(MinDamageToOneComponent),
                  FIELD(MaxDamageToOneComponent), FIELD(DamageToOneComponentPower), FIELD(MaxIterations),
                  FIELD(ArmourRatingMultiplier), FIELD(BaseDamageToComponentDamage), FIELD(MinComponentDamagePercent),
                  FIELD(MaxComponentDamagePercent), FIELD(ComponentDamagePercentPower));
}

DESCRIBE(ComponentDamageEffectSettings) {
    schema.Fields(FIELD(DamagedPowerGeneratorMaxAffect), FIELD(DamagedTurretChargeRateEffect),
                  FIELD(DamagedCapacitorChargeMaxAffect), FIELD(DamagedShieldRechargeAffect),
                  FIELD(DamagedEngineWastedEnergyEffect), FIELD(DamagedEngineMaxPowerDrawEffect));
}

// The fields differ in type: three floats, a bool and, for the time, a double.
DESCRIBE(DitchUnitSettings) {
    schema.Fields(FIELD(MaxHullThreshold), FIELD(ProbabilityMultiplier), FIELD(ProbabilityOfKill),
                  FIELD(PlayerNpcCanDitchShip), FIELD(TimeOfPersistingDitchedShip));
}

DESCRIBE(LootSettings) { schema.Fields(FIELD(ShipDropCargoProbability), FIELD(ShipLootProbability)); }

// Both amounts start at 4.16667 but are separate fields, so changing one leaves the other as it
// was.
DESCRIBE(AutoRepairSettings) {
    schema.Fields(FIELD(AutoRepairHealthPointsRestored), FIELD(AutoRepairComponentHealthPointsRestored));
}

// TractorableUnitTypes is a combination of flags, Ship and Cargo by default, not a single type.
// The default distances are nested: 50 and 100 for the force, with the break at 125 beyond both.
DESCRIBE(TractorBeamSettings) {
    schema.Fields(FIELD(TractorableUnitTypes), FIELD(TractorBeamRetractSpeed), FIELD(TractorBreakDistance),
                  FIELD(TractorMaxForceApplyDist), FIELD(TractorMinForceApplyDist));
}

DESCRIBE(VirtueChangeSettings) {
    schema.Fields(FIELD(KilledUnitSignificanceMultiplier), FIELD(SignificanceOfIllegalStationConstructed),
                  FIELD(SignificanceOfIllegalCargoTradedPer1kValue));
}

DESCRIBE(SectorSecuritySettings) { schema.Fields(FIELD(CombatRatingToSecurityLevelMultiplier)); }

DESCRIBE(UnstableWormholeSettings) {
    schema.Fields(FIELD(MinTimeBeforeDestinationChange), FIELD(MaxTimeBeforeDestinationChange));
}

// Go by name and not by position: the respawn time has its upper end first, the cooldown its lower
// end. Both ends of the respawn time start at 21600, so that range has no width until one is
// changed.
DESCRIBE(AsteroidRespawnSettings) {
    schema.Fields(FIELD(MinTimeBeforeAsteroidRespawnUpper), FIELD(MinTimeBeforeAsteroidRespawnLower),
                  FIELD(SectorRespawnCooldownTimeLower), FIELD(SectorRespawnCooldownTimeUpper));
}

DESCRIBE(PassengerGroupSettings) { schema.Fields(FIELD(MaxDestinationJumpDistance), FIELD(MaxDistancePower)); }

// TimescaleSettings is a list of records, whose own field is described at the end.
DESCRIBE(HypersleepSettings) {
    schema.Fields(FIELD(DefaultTimeMultiplier), FIELD(TimeMultiplierChangeRate), FIELD(TimescaleSettings));
}

DESCRIBE(SkirmishSettings) {
    schema.Fields(FIELD(MaxSkirmishTeams), FIELD(MaxSkirmishTeamShips), FIELD(DefaultTeamColours));
}

// The element type of TimescaleSettings is a plain struct marked RECORD and not a component, hence
// the different macro.
DESCRIBE_RECORD(HypersleepTimescaleSetting) { schema.Fields(FIELD(TimeMultiplier)); }
