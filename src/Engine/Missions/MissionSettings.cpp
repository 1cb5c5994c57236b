#include "Engine/Missions/MissionSettings.h"

DESCRIBE_RECORD(CourierMissionSettings) {
    schema.Fields(FIELD(RewardPerMetreTravelled), FIELD(RewardLoadMultiplier), FIELD(MinReward));
}

DESCRIBE(MissionSettings) {
    schema.Fields(FIELD(courierMissionSettings), FIELD(CompletionOpinionChangeReferenceValue),
                  FIELD(CompletionMinOpinionChange), FIELD(MissionProfitabilityPower),
                  FIELD(MissionsMaxRewardRandomness));
}
