#pragma once

#include "Platform/Scene/Component.h"

class ModdedUnitSeederSettings;

// How destroy jobs size and pay their enemy groups.
struct DestroyGroupMissionSpecSettings {
    RECORD(DestroyGroupMissionSpecSettings);

    Ref<ModdedUnitSeederSettings> ModdedUnitSettings;  // upgraded equipment for group ships
    float EnemyShipTypeMultiplier = 3;                 // a ship's class may cost this many times the group's value
    float MaxEnemyNetWorthMultiplier = 1.2f;
    float MinEnemyNetWorthMultiplier = 0.15f;
    float MinPlayerNetWorthBasis = 12000;  // assumed for poorer players
    float MinReward = 500;
    float RewardCombatRatingMultiplier = 1900;  // credits a point of the group's combat rating
};

// How recovery jobs pay.
struct BreakdownMissionSpecSettings {
    RECORD(BreakdownMissionSpecSettings);

    float BaseReward = 300;
    float RewardPerMetreTravelled = 0.5f;
    float RewardMultiplierPerMass = 0.01f;  // the reward grows by this share for each unit of the ship's mass
};

// Tuning of job offers.
class MissionSpecSettings : public Component {
    COMPONENT(MissionSpecSettings, Component)

public:
    BreakdownMissionSpecSettings breakdownMissionSpecSettings;
    DestroyGroupMissionSpecSettings destroyGroupMissionSpecSettings;
};
