/*
 * Holds default limits on how often background work runs and how far away effects are drawn.
 * Budgets given per second have to be spread over frames by the code that uses them. Paired limits
 * have to keep the lower at or below the higher, which the type itself does not enforce.
 */
#pragma once

#include "Platform/Scene/Component.h"

class ThrusterDrawDistanceSettings;

// Update rates and draw distances. Rates are per second; intervals and ages are in seconds.
class PerformanceSettings : public Component {
    COMPONENT(PerformanceSettings, Component)

public:
    float MinNpcCargoCollectorCheckInterval = 1;
    float MaxNpcCargoCollectorCheckInterval = 6;
    Ref<ThrusterDrawDistanceSettings> thrusterDrawDistanceSettings;
    float NpcTargetScanActiveFrequency = 2;
    float NpcTargetScanInactiveFrequency = 6;
    float NpcTargetScanProcessedUnitsPerSecond = 20;
    float PassengerManagerTimeBetweenReplenish = 0.1f;
    // A budget: at 50 frames a second, 100 searches come to 2 a frame. The player's figure below
    // is three times as large.
    float AITradeSearchSearchesPerSecond = 100;
    float AIBountyHunterSearchSearchesPerSecond = 100;
    float AITradeSearchSearchesPerSecondPlayer = 300;
    float AICargoSearchSearchesPerSecond = 60;
    float AICargoSearchSearchesPerSecondPlayer = 120;
    float PreferredTimeBetweenUnitUpdates = 3;
    float PreferredTimeBetweenGroupUpdates = 3;
    bool CreateImpactParticles = true;
    bool ShowDamageEffects = true;
    bool ShowShieldHitEffects = true;
    float UnitRollMaxDistance = 400;
    float AIActivePilotMineCalcInterval = 0.2f;
    float MaxShieldHitDist = 200;
    float UnitTrailsDrawLowerDist = 75;
    float UnitTrailsDrawUpperDist = 100;
    float FactionAIUpdateInterval = 3;
    int FactionIntelMaxScansProcessedPerSecond = 120;
    float FactionIntelScanInterval = 2;
    // At 10 cells a second, a heatmap of 200 cells takes 20 seconds to go round once.
    int MaxHeatmapCellsUpdatedPerSecond = 10;
    float HeatmapDissipationUpdateFrequency = 10;
    float EmpireAIExpansionSearchItemsPerSecond = 4;
    float PassengerGroupDestinationSearchItemsPerSecond = 8;
    float FactionTraderTargetCacheMaxAge = 120;
    bool DisableCollidersInActiveSector = true;
    // Two limits 200 apart, not one. Setting them equal would remove the band between them.
    float DisableCollidersInActiveSectorLowerDistance = 2000;
    float DisableCollidersInActiveSectorUpperDistance = 2200;
    float NpcPilotTargetScoresPerSecond = 20;
    float AutoTurretTargetScoresPerSecond = 20;
    int AIMineSearchSearchesPerSecond = 30;
    float LightingFxMaxCameraDistanceMultiplier = 5;
    float EjectedCargoPhysicsMaxRangeFromCamera = 1500;
    float CountermeasureParticlesMaxDistance = 1000;
};
