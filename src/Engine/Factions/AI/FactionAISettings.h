#pragma once

#include <set>

#include "Common/Factions/GenderChoice.h"
#include "Platform/Scene/Component.h"

class FactionAIPatrolSettings;

// The tuning of one faction's AI. It sits on the faction's object and is saved with it.
class FactionAISettings : public Component {
    COMPONENT(FactionAISettings, Component)

public:
    bool HostileWithAll = false;
    float OffensiveStance = 0.5f;
    float SectorControlLikelihood = 0.05f;  // chance that a due expansion search starts
    float PreferenceToPlaceBounty = 0.5f;   // negative: never
    int DailyIncome = 0;
    int MaxJumpDistanceFromHomeSector = -1;  // negative: no limit
    Ref<FactionAIPatrolSettings> PatrolSettings;

    bool BuildShips = true;
    int FixedShipCount = -1;  // 1: a freelancer; more: a gang; negative: only the ship cap limits it
    float LargeShipPreference = 0.25f;
    float CloakShipPreference = -0.2f;
    int MinGroupUnitCount = 1;
    int MaxGroupUnitCount = 1;
    GenderChoice PilotGender = GenderChoice::Unspecified;
    std::set<int> ExcludedUnitIds;  // units the AI leaves alone

    float PreferenceToBuildStations = 0.5f;
    float PreferenceToBuildTurrets = 0.5f;
    int MaxStationBuildDistanceFromHomeSector = -1;  // negative: no limit
    bool IgnoreStationCreditsReserve = false;
    bool AllowForeignFactionToUseDocks = true;

    bool RepairShips = true;
    bool UpgradeShips = true;
    float RepairMinHullDamage = 0.2f;
    float RepairMinShieldDamage = 0.2f;
    int RepairMinCreditsBeforeRepair = 2000;
    float PreferenceToHaveAmmo = 0.5f;

    bool PreferSingleShip() const { return FixedShipCount == 1; }
    bool IsGang() const { return FixedShipCount > 1; }
};
