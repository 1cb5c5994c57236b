#pragma once

#include "Platform/Scene/Component.h"

// Tuning of the factions' threat maps.
class HeatmapSettings : public Component {
    COMPONENT(HeatmapSettings, Component)

public:
    int HeatmapCellSize = 100;
    float MaxCombatRatingReferenceValue = 10;  // the rating that gives full heat
    float ThreatDissipationRatePerSecond = 1.0f / 600;
    int NewThreatCellRange = 3;  // at least 1
    float HostileTargetStaleTime = 60;
};

// Tuning of the list of rich traders that outlaws raid.
class TraderHeatmapSettings : public Component {
    COMPONENT(TraderHeatmapSettings, Component)

public:
    int MaxTargetsPerSector = 4;
};
