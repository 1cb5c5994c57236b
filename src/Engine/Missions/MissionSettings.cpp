/*
 * Lists the tunable values for running missions and for job offers, including the types declared
 * in MissionSpecSettings.h. The values are applied elsewhere, for instance in MissionSpec and
 * MissionManager.
 */
#include "Engine/Missions/MissionSettings.h"

#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"

DESCRIBE_RECORD(CourierMissionSettings) {
    schema.Fields(FIELD(RewardPerMetreTravelled), FIELD(RewardLoadMultiplier), FIELD(MinReward));
}

DESCRIBE_RECORD(BreakdownMissionSettings) {
    schema.Fields(FIELD(RequiredDistanceFromBreakdownUnit), FIELD(RequiredDistanceFromBase),
                  FIELD(MinDistanceFromMissionUnit), FIELD(MaxJumpDistanceFromMissionGiver),
                  FIELD(MaxJumpDistancePower));
}

DESCRIBE_RECORD(BreakdownMissionSpecSettings) {
    schema.Fields(FIELD(BaseReward), FIELD(RewardPerMetreTravelled), FIELD(RewardMultiplierPerMass));
}

// CompletionOpinionChangeReferenceValue is used as a divisor and must not be 0. A
// MissionProfitabilityPower of 0 would turn any draw into 1, the richest job, and a
// MissionsMaxRewardRandomness below 1 would shrink the reward multiplier as profitability rises.
DESCRIBE(MissionSettings) {
    schema.Fields(FIELD(courierMissionSettings), FIELD(breakdownMissionSettings),
                  FIELD(CompletionOpinionChangeReferenceValue), FIELD(CompletionMinOpinionChange),
                  FIELD(MissionProfitabilityPower), FIELD(MissionsMaxRewardRandomness));
}

DESCRIBE_RECORD(DestroyGroupMissionSpecSettings) {
    schema.Fields(FIELD(ModdedUnitSettings), FIELD(EnemyShipTypeMultiplier), FIELD(MaxEnemyNetWorthMultiplier),
                  FIELD(MinEnemyNetWorthMultiplier), FIELD(MinPlayerNetWorthBasis), FIELD(MinReward),
                  FIELD(RewardCombatRatingMultiplier));
}

DESCRIBE(MissionSpecSettings) {
    schema.Fields(FIELD(breakdownMissionSpecSettings), FIELD(destroyGroupMissionSpecSettings));
}
