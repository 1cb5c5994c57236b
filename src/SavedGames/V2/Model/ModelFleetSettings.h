#pragma once

#include <optional>

#include "Common/Fleets/DockedPreference.h"
#include "Common/Fleets/FleetCargoCollectionPreference.h"

// What the player wants to be told by one of their fleets.
struct ModelPlayerFleetSettings {
    bool NotifyWhenOrderComplete = false;
    bool NotifyWhenScannedHostile = false;
    bool NotifyWhenAbandonedUnitFound = false;
    bool NotifyWhenAbandonedCargoFound = false;

    bool operator==(const ModelPlayerFleetSettings&) const = default;
    bool AreSameAs(const ModelPlayerFleetSettings& other) const { return *this == other; }
};

// How a fleet behaves. The running game also remembers the player's choices in this form.
struct ModelFleetSettings {
    bool AllowCombatInterception = true;
    bool AllowAttack = true;
    float Aggression = 13;
    float TargetInterceptionLowerDistance = 1300;
    float TargetInterceptionUpperDistance = 1500;
    bool PreferCloak = false;
    DockedPreference PreferToDock = DockedPreference::DontCare;
    int MaxJumpDistance = 99;
    bool DestroyWhenNoPilots = false;
    float FormationTightness = 0.9f;
    FleetCargoCollectionPreference CargoCollectionPreference = FleetCargoCollectionPreference::CompatibleEquipment;
    std::optional<ModelPlayerFleetSettings> PlayerFleetSettings;

    bool operator==(const ModelFleetSettings&) const = default;
    bool AreSameAs(const ModelFleetSettings& other) const { return *this == other; }
};
