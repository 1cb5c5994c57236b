#pragma once

#include "Platform/Scene/Component.h"

// Pay for courier jobs.
struct CourierMissionSettings {
    RECORD(CourierMissionSettings);

    float RewardPerMetreTravelled = 0.5f;
    float RewardLoadMultiplier = 50;  // credits a unit of cargo volume
    int MinReward = 300;
};

// Where recovery jobs put the broken-down ship, and when it counts as reached and returned.
struct BreakdownMissionSettings {
    RECORD(BreakdownMissionSettings);

    float RequiredDistanceFromBreakdownUnit = 75;  // gap, edge to edge
    float RequiredDistanceFromBase = 150;          // gap, edge to edge
    float MinDistanceFromMissionUnit = 800;        // from the station's coordinates, in another sector
    int MaxJumpDistanceFromMissionGiver = 8;
    float MaxJumpDistancePower = 4;  // higher: nearer sectors
};

// Tuning shared by running missions and the jobs they come from.
class MissionSettings : public Component {
    COMPONENT(MissionSettings, Component)

public:
    CourierMissionSettings courierMissionSettings;
    BreakdownMissionSettings breakdownMissionSettings;
    float CompletionOpinionChangeReferenceValue = 350000;  // profit credits that add 1 to the opinion change
    float CompletionMinOpinionChange = 0.005f;
    float MissionProfitabilityPower = 2;    // applied to the uniform draw, so that rich jobs are rare
    float MissionsMaxRewardRandomness = 3;  // reward multiplier at profitability 1
};
