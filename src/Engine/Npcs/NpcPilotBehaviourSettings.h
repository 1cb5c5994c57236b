#pragma once

#include "Platform/Scene/Component.h"

// Tuning shared by all NPC pilots. Where a value comes as a pair, a pilot's skill blends between the two.

class NpcPilotBehaviourCountermeasureSettings : public Component {
    COMPONENT(NpcPilotBehaviourCountermeasureSettings, Component)

public:
    float MinMissileLifetimeLower = 0.25f;  // reaction time, seconds
    float MaxMissileLifetimeUpper = 1.5f;
    bool DeploymentEnabled = true;
    float MinDeployCooldownTime = 2;
    float MaxDeployCooldownTime = 6;
    float MaxDeploymentRangeUpper = 280;
    float MaxDeploymentRangeLower = 180;
    float MinDeploymentProbability = 0.5f;
    float MaxDeploymentProbability = 1;
    float UpdateInterval = 1;
    bool UpdateEnabled = true;
};

class NpcPilotBehaviourCombatSettings : public Component {
    COMPONENT(NpcPilotBehaviourCombatSettings, Component)

public:
    Ref<NpcPilotBehaviourCountermeasureSettings> CountermeasureSettings;
};

class NpcPilotBehaviourSettings : public Component {
    COMPONENT(NpcPilotBehaviourSettings, Component)

public:
    float MinAttackRunDistance = 100;
    Ref<NpcPilotBehaviourCombatSettings> CombatSettings;
    float MinWeaponFireCooldownTime = 0.1f;
    float MaxWeaponFireCooldownTime = 0.5f;
    float MinUndockComponentUseCooldownTime = 1;
    float MaxUndockComponentUseCooldownTime = 3;
    float RequirePathfindThresholdDistance = 30;
    float PathfindFrequency = 4;  // seconds between detour searches
};

class NpcPilotBehaviourMineDropSettings : public Component {
    COMPONENT(NpcPilotBehaviourMineDropSettings, Component)

public:
    // Multiples of the blast radius: how close the target must pass, and how far the layer must be.
    float TargetDistanceMultiplierUpper = 1;
    float TargetDistanceMultiplierLower = 1;
    float AvoidDamageDistanceMultiplierLower = 0.75f;
    float AvoidDamageDistanceMultiplierUpper = 1;
    bool AIActivePilotMineCheckFriendlies = true;
    float AIActivePilotMineDropMinFriendlyDistMultiplier = 3;
};

class NpcPiilotArrivalSettings : public Component {
    COMPONENT(NpcPiilotArrivalSettings, Component)

public:
    float AIArrive_StoppingDistMultiplier = 1.15f;
    float AIArrive_MassFudge = 1.5f;
    float AIArrive_StoppingPower = 32;
    float AIArrive_TurnThrottlePower = 16;
    float AIArrive_MinArrivalDistance = 40;
    float AIArrive_ArrivalDistanceRadiusMultiplier = 2.5f;
    float AIArrive_DefaultThrottleDotThreshold = 0.6f;
    float AIArrive_SlowThrottleDotThreshold = 0.8f;
};
