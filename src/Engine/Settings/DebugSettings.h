/*
 * Holds independent on/off flags, each with a default for normal play. The flags have no logic
 * linking them here, so setting one changes no other. Their sense differs: with an Enabled flag
 * true lets the mechanism run, while with an Ignore or Disable flag true takes something away.
 */
#pragma once

#include "Platform/Scene/Component.h"

// Switches that turn whole mechanisms off. God mode flips them while the game runs, so read them at each use.
class DebugSettings : public Component {
    COMPONENT(DebugSettings, Component)

public:
    bool DamageEnabled = true;
    bool FleetTargettingEnabled = true;
    bool FleetlessNpcTargettingEnabled = true;
    bool NpcTargettingEnabled = true;
    bool AIGroupAutoObjectiveAssignEnabled = true;
    bool FactionAIUpdateEnabled = true;
    bool FactionUpdateEnabled = true;
    bool CountermeasureDisruptionEnabled = true;
    bool CountermeasureFindDisruptedMissile = true;
    // Inverted sense: false keeps the distance in force.
    bool IgnoreDockingDistance = false;
    bool ShieldsEnabled = true;
    // Inverted sense: false lets the colliders be created.
    bool DisableDetectorCollliderCreate = false;
    bool UnitUpdateEnabled = true;
    bool UnitTeamColoursEnabled = true;
    bool FactionIntelPerformScansEnabled = true;
    // This flag and the next narrow the scans and do not replace FactionIntelPerformScansEnabled,
    // which is a separate switch.
    bool FactionIntelPerformScansForPlayerFactionOnly = false;
    bool FactionIntelPerformScansForPlayerUnitOnly = false;
    // Off by default, unlike the other flags whose names end in Enabled, apart from
    // NpcMissileAvoidanceEnabled.
    bool FactionHeatmapEnabled = false;
    bool OptimizeNpcPathfindingPaths = false;
    bool MissileUpdateEnabled = true;
    bool EngineThrustEnabled = true;
    bool ProjectileUpdateEnabled = true;
    bool NpcUpdateEnabled = true;
    bool NpcPathfindingEnabled = true;
    bool NpcPathfindingPlayerUnitOnly = false;
    bool ScanningEnabled = true;
    bool CollisionEnabled = true;
    bool FleetUpdateEnabled = true;
    bool NpcMissileAvoidanceEnabled = false;
    bool EditorDrawPathfindingMapForNpc = false;
};
