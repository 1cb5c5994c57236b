/*
 * Names the tunable fields of the NPC pilot behaviour components to their schemas and holds no
 * logic of its own. Plain values go in through FIELD and have defaults in the header, while the
 * links to nested settings go in through REQUIRED, as the header gives those Refs no object to
 * fall back on.
 */
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"

DESCRIBE(NpcPilotBehaviourCountermeasureSettings) {
    schema.Fields(FIELD(MinMissileLifetimeLower), FIELD(MaxMissileLifetimeUpper), FIELD(DeploymentEnabled),
                  FIELD(MinDeployCooldownTime), FIELD(MaxDeployCooldownTime), FIELD(MaxDeploymentRangeUpper),
                  FIELD(MaxDeploymentRangeLower), FIELD(MinDeploymentProbability), FIELD(MaxDeploymentProbability),
                  FIELD(UpdateInterval), FIELD(UpdateEnabled));
}

// The settings nest two deep: NpcPilotBehaviourSettings refers to this component, and this one to
// the countermeasure settings. Both links are REQUIRED, so a new level added to the chain should
// be described the same way.
DESCRIBE(NpcPilotBehaviourCombatSettings) { schema.Fields(REQUIRED(CountermeasureSettings)); }

DESCRIBE(NpcPilotBehaviourSettings) {
    schema.Fields(FIELD(MinAttackRunDistance), REQUIRED(CombatSettings), FIELD(MinWeaponFireCooldownTime),
                  FIELD(MaxWeaponFireCooldownTime), FIELD(MinUndockComponentUseCooldownTime),
                  FIELD(MaxUndockComponentUseCooldownTime), FIELD(RequirePathfindThresholdDistance),
                  FIELD(PathfindFrequency));
}

DESCRIBE(NpcPilotBehaviourMineDropSettings) {
    schema.Fields(FIELD(TargetDistanceMultiplierUpper), FIELD(TargetDistanceMultiplierLower),
                  FIELD(AvoidDamageDistanceMultiplierLower), FIELD(AvoidDamageDistanceMultiplierUpper),
                  FIELD(AIActivePilotMineCheckFriendlies), FIELD(AIActivePilotMineDropMinFriendlyDistMultiplier));
}

DESCRIBE(NpcPiilotArrivalSettings) {
    schema.Fields(FIELD(AIArrive_StoppingDistMultiplier), FIELD(AIArrive_MassFudge), FIELD(AIArrive_StoppingPower),
                  FIELD(AIArrive_TurnThrottlePower), FIELD(AIArrive_MinArrivalDistance),
                  FIELD(AIArrive_ArrivalDistanceRadiusMultiplier), FIELD(AIArrive_DefaultThrottleDotThreshold),
                  FIELD(AIArrive_SlowThrottleDotThreshold));
}
