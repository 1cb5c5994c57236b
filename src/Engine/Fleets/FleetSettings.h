#pragma once

#include "Common/Fleets/DockedPreference.h"
#include "Common/Fleets/FleetCargoCollectionPreference.h"
#include "Platform/Scene/Component.h"

// A fleet's standing preferences. A running order is asked first; these answer when there is none.
class FleetSettings : public Component {
    COMPONENT(FleetSettings, Component)

public:
    // Its entry in the table behind every Ref is taken from the blocks of the sector objects, right after that of
    // the fleet made with it, so that most pilots that follow their fleet to its settings on every tick find both
    // entries in one line.
    FleetSettings() : Component(SlotGroup::SectorObjects) {}

    static constexpr float DefaultTargetInterceptionLowerDistance = 2000;
    static constexpr float DefaultTargetInterceptionUpperDistance = 3500;

    // Read by the fleet's pilots on every tick, so first: right after the component's own fields, where they share a
    // cache line wherever the settings lie.
    float FormationTightness = 0.9f;  // 0 is the widest formation, 1 the tightest
    bool AllowCombatInterception = true;
    bool AllowAttack = true;

    bool NotifyWhenOrderComplete = false;
    bool NotifyWhenScannedHostile = false;
    bool NotifyWhenAbandonedUnitFound = false;
    bool NotifyWhenAbandonedCargoFound = false;
    float Aggression = 0.5f;  // 0..1; lowers the score that a target needs
    // An interception starts inside the lower distance, and takes on further targets inside the upper.
    float TargetInterceptionLowerDistance = DefaultTargetInterceptionLowerDistance;
    float TargetInterceptionUpperDistance = DefaultTargetInterceptionUpperDistance;

    bool PreferCloak = false;
    DockedPreference PreferToDock = DockedPreference::DontCare;
    int MaxJumpDistance = 99;
    bool DestroyWhenNoPilots = true;
    FleetCargoCollectionPreference CargoCollectionPreference = FleetCargoCollectionPreference::CompatibleEquipment;
};
