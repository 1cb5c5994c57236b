/*
 * Registers the field lists of the general engine settings with the schema: economy, performance,
 * debug switches, world generation, world discovery and gameplay. Each DESCRIBE block stands alone
 * and only names members, while types and defaults belong to the class headers. The blocks hold no
 * conditions and compute nothing, so the work of maintaining them is keeping each list in step
 * with its class. Entries that refer to other types, such as asteroid types or the thruster draw
 * distances, are the reason for headers beyond those of the six described classes.
 */
#include "Engine/Asteroids/AsteroidType.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Presentation/ThrusterDrawDistanceSettings.h"
#include "Engine/Settings/WorldDiscoverySettings.h"
#include "Engine/Settings/WorldGeneratorSettings.h"
#include "Engine/WorldGeneration/WorldPopulatorSectorTypeSettings.h"

// The entries follow the declaration order of EngineEconomySettings and cover each of its members.
// Keep it that way, since reading the two side by side is then enough to spot a gap.
DESCRIBE(EngineEconomySettings) {
    // Ordered pairs are listed as plain single entries, so the schema list itself does not tie a
    // minimum to its maximum. For example, CargoFactoryMaxBuyPrice and CargoFactoryMinBuyPrice can
    // be set separately, and whoever changes one has to look at the other.
    schema.Fields(
        FIELD(FactionAIMinTradeEfficiency), FIELD(FactionAITradeEfficiencyPower), FIELD(StationMiscTaxRate),
        FIELD(StationShipSaleTaxRate), FIELD(ShipSaleRounding), FIELD(GeneralRounding), FIELD(EquipmentCostMultiplier),
        FIELD(MiningMinPower), FIELD(MiningMaxPower), FIELD(CargoFactoryBayInputReserve),
        FIELD(CargoFactoryBayOutputReserve), FIELD(AITradeSearchScorePerMetreTravelled),
        FIELD(AITradeEfficiencyMinCostFuzziness), FIELD(AITradeEfficiencyMaxCostFuzziness),
        FIELD(AITradeSearchMinPriceObscure), FIELD(AITradeSearchMaxPriceObscure),
        FIELD(AITradeSearchHighStockLevelCostDiscount), FIELD(AITradeSearchHighStockReferenceValue),
        FIELD(AITradeSearchLowStockLevelCostDiscount), FIELD(AITradeSearchLowStockLevelThreshold),
        FIELD(AITradeSearchHighStockLevelThreshold), FIELD(ClearTraderCachedPricesInterval),
        FIELD(ApplyGoodRelationsMarkup), FIELD(ApplyTraderMarkup), FIELD(AsteroidYieldQuantityMultiplier),
        FIELD(CargoFactoryMaxBuyPrice), FIELD(CargoFactoryMaxSellPrice), FIELD(CargoFactoryMinBuyPrice),
        FIELD(CargoFactoryMinSellPrice), FIELD(CargoFactoryHighStock), FIELD(CargoFactoryLowStock),
        FIELD(CargoFactoryLowStockMin), FIELD(CargoFactoryRequiredInputsMultiplier), FIELD(CargoGoodOpinionMultiplier),
        FIELD(CargoGoodOpinionPower), FIELD(CargoPriceMultiplierColorAffect), FIELD(ConsumerRevenueMultiplier),
        FIELD(ConsumerProductionTimeMultiplier), FIELD(PreferredProductionTimeCycle), FIELD(ProductionTimePerCredits),
        FIELD(SetMiscPrices), FIELD(TraderInitWithCargoMaxVolume), FIELD(TraderInitWithCargoMinVolume),
        FIELD(TraderInitWithCargoProbability), FIELD(TraderMarkupUpper), FIELD(TraderMarkupLower),
        FIELD(TrimTraderCargo), FIELD(TrimTraderCargoThresholdCargoUsage), FIELD(TrimTraderCargoTrimLevel),
        FIELD(RepairCostPerHullPoint), FIELD(HullValuePerHullPoint), FIELD(TradeIllegalCargoThreshold),
        FIELD(OwnStationTradeScorePercentage));
}

// thrusterDrawDistanceSettings is a group of settings of its own, which has its own header above.
// It is a single entry here, so its inner values are not listed in this block.
DESCRIBE(PerformanceSettings) {
    // The names mix rates and times, which pull in opposite directions. Raising a PerSecond value
    // allows more work in a second, while raising an Interval value spaces the work out. Names
    // ending in Frequency need care: IntelSettings gives its frequencies in seconds, where a
    // larger number means rarer scans, so check how a value is read before changing it. Several
    // values also have a twin ending in Player, which is set separately from the general one.
    schema.Fields(
        FIELD(MinNpcCargoCollectorCheckInterval), FIELD(MaxNpcCargoCollectorCheckInterval),
        FIELD(thrusterDrawDistanceSettings), FIELD(NpcTargetScanActiveFrequency), FIELD(NpcTargetScanInactiveFrequency),
        FIELD(NpcTargetScanProcessedUnitsPerSecond), FIELD(PassengerManagerTimeBetweenReplenish),
        FIELD(AITradeSearchSearchesPerSecond), FIELD(AIBountyHunterSearchSearchesPerSecond),
        FIELD(AITradeSearchSearchesPerSecondPlayer), FIELD(AICargoSearchSearchesPerSecond),
        FIELD(AICargoSearchSearchesPerSecondPlayer), FIELD(PreferredTimeBetweenUnitUpdates),
        FIELD(PreferredTimeBetweenGroupUpdates), FIELD(CreateImpactParticles), FIELD(ShowDamageEffects),
        FIELD(ShowShieldHitEffects), FIELD(UnitRollMaxDistance), FIELD(AIActivePilotMineCalcInterval),
        FIELD(MaxShieldHitDist), FIELD(UnitTrailsDrawLowerDist), FIELD(UnitTrailsDrawUpperDist),
        FIELD(FactionAIUpdateInterval), FIELD(FactionIntelMaxScansProcessedPerSecond), FIELD(FactionIntelScanInterval),
        FIELD(MaxHeatmapCellsUpdatedPerSecond), FIELD(HeatmapDissipationUpdateFrequency),
        FIELD(EmpireAIExpansionSearchItemsPerSecond), FIELD(PassengerGroupDestinationSearchItemsPerSecond),
        FIELD(FactionTraderTargetCacheMaxAge), FIELD(DisableCollidersInActiveSector),
        FIELD(DisableCollidersInActiveSectorLowerDistance), FIELD(DisableCollidersInActiveSectorUpperDistance),
        FIELD(NpcPilotTargetScoresPerSecond), FIELD(AutoTurretTargetScoresPerSecond),
        FIELD(AIMineSearchSearchesPerSecond), FIELD(LightingFxMaxCameraDistanceMultiplier),
        FIELD(EjectedCargoPhysicsMaxRangeFromCamera), FIELD(CountermeasureParticlesMaxDistance));
}

// The entries follow the order of the flags in DebugSettings and cover each of them. A new switch
// needs a line in both places.
DESCRIBE(DebugSettings) {
    // Enabled, Ignore, Disable and Only flags stand side by side, so true does not mean the same
    // thing throughout the list. Read the name before flipping a value: DamageEnabled at false
    // takes damage away, while IgnoreDockingDistance at false keeps the distance check.
    schema.Fields(FIELD(DamageEnabled), FIELD(FleetTargettingEnabled), FIELD(FleetlessNpcTargettingEnabled),
                  FIELD(NpcTargettingEnabled), FIELD(AIGroupAutoObjectiveAssignEnabled), FIELD(FactionAIUpdateEnabled),
                  FIELD(FactionUpdateEnabled), FIELD(CountermeasureDisruptionEnabled),
                  FIELD(CountermeasureFindDisruptedMissile), FIELD(IgnoreDockingDistance), FIELD(ShieldsEnabled),
                  FIELD(DisableDetectorCollliderCreate), FIELD(UnitUpdateEnabled), FIELD(UnitTeamColoursEnabled),
                  FIELD(FactionIntelPerformScansEnabled), FIELD(FactionIntelPerformScansForPlayerFactionOnly),
                  FIELD(FactionIntelPerformScansForPlayerUnitOnly), FIELD(FactionHeatmapEnabled),
                  FIELD(OptimizeNpcPathfindingPaths), FIELD(MissileUpdateEnabled), FIELD(EngineThrustEnabled),
                  FIELD(ProjectileUpdateEnabled), FIELD(NpcUpdateEnabled), FIELD(NpcPathfindingEnabled),
                  FIELD(NpcPathfindingPlayerUnitOnly), FIELD(ScanningEnabled), FIELD(CollisionEnabled),
                  FIELD(FleetUpdateEnabled), FIELD(NpcMissileAvoidanceEnabled), FIELD(EditorDrawPathfindingMapForNpc));
}

// SectorTypeSettings and AsteroidTypes point to types from other headers, which is why those are
// included above. The other entries are plain values.
DESCRIBE(WorldGeneratorSettings) {
    // Some names are close but stand for separate entries: MinDistanceBetweenSectors and
    // MinSectorDistance are both listed, so take care not to drop one as a duplicate. The scene
    // count, gate distance, sector distance and snap radius each come as a Min and a Max, and a
    // change to one side should keep Min at or below Max.
    schema.Fields(FIELD(LineOvershootDistance), FIELD(SectorTypeSettings), FIELD(SeedValue), FIELD(SnapNodesEnabled),
                  FIELD(MinNumScenes), FIELD(MaxNumScenes), FIELD(Snakiness), FIELD(MinGateDistanceMultiplier),
                  FIELD(MaxGateDistanceMultiplier), FIELD(MaxConnections), FIELD(MinAngleBetweenGates),
                  FIELD(MinDistanceBetweenSectors), FIELD(MaxDistanceBetweenSectors), FIELD(MinSectorSnapRadius),
                  FIELD(MaxSectorSnapRadius), FIELD(MinSectorDistance), FIELD(AsteroidTypes),
                  FIELD(AsteroidTypeWeightRandomness));
}

// These are two separate entries, and the list sets up no link between them.
DESCRIBE(WorldDiscoverySettings) { schema.Fields(FIELD(DiscoverAllNormalJumpGates), FIELD(DiscoverEverything)); }

// The names that start with FleetStrategyAssignment_ keep their underscore because an entry has to
// be spelled just as its member is.
DESCRIBE(GameplaySettings) {
    // Look for related entries before adding one, since they can differ by a word.
    // GlobalDamageMultiplier stands beside GlobalHullDamageMultiplier, the cargo lifetime has
    // separate entries for ore and for cargo ejected by the player, and clearing an invalid target
    // has one entry for the player and one for NPCs. The Min and Max entries for asteroid health
    // and for the time before a faction builds a ship are also pairs to change together.
    schema.Fields(
        FIELD(CombatEfficiencyChangePerKill), FIELD(VirtueChangeRateMultiplier),
        FIELD(ProbabilityOfFactionAIUpgradingStation), FIELD(CaptureProbabilityMultiplier),
        FIELD(WeaponsFireSensorRangeChange), FIELD(ShieldsUpWhenCloaked), FIELD(DecloakWhenReceiveDamage),
        FIELD(DecloakUnitsWhenCollisionDamage), FIELD(CanDetectCloakedUnits), FIELD(CanTargetCloakedUnits),
        FIELD(NotifyPlayerTargettedByCloakedShip), FIELD(NotifyPlayerTargettedMaxDistanceToTriggerInCombat),
        FIELD(CargoLifetime), FIELD(CargoOreLifetime), FIELD(CargoPlayerEjectedLifetime), FIELD(CargoBaseHealth),
        FIELD(CargoHealthPerVolumeUnit), FIELD(CargoMaxHealth), FIELD(GlobalDamageMultiplier),
        FIELD(GlobalHullDamageMultiplier), FIELD(ProbabilityOfBanditsRandomAttack),
        FIELD(ProbabilityOfEmpireRandomAttack), FIELD(MinAsteroidHealth), FIELD(MaxAsteroidHealth),
        FIELD(WormholeEntryScanCooldownTime), FIELD(SeededStaticIntelMultiplier),
        FIELD(MinTimeBeforeFactionSectorExpansion), FIELD(MinDamageBeforeNpcShipNeedsRepair),
        FIELD(NpcFactionSmallShipRatio), FIELD(MinTimeBeforeFactionShipBuild), FIELD(MaxTimeBeforeFactionShipBuild),
        FIELD(LaserInaccuracyMultiplier), FIELD(PowerGeneratorRateMultiplier), FIELD(TimeBeforeUnitRecapture),
        FIELD(CapturedUnitAutoTurretCooldownTime), FIELD(LaserOvershootMultiplier),
        FIELD(ProbabilityCountermeasuresDisruptMissileInactiveSector), FIELD(ProbabilityOfMaleNpc),
        FIELD(DismantledStationRefundPercent), FIELD(DismantledShipRefundPercent), FIELD(AllowBanditOnBanditAttack),
        FIELD(FleetStrategyAssignment_ScoreFuzziness), FIELD(FleetStrategyAssignment_ShipEffectivenessWeight),
        FIELD(FleetStrategyAssignment_FactionStrategyWeight), FIELD(ClearPlayerTargetWhenInvalidInstantly),
        FIELD(ClearNpcTargetWhenInvalidInstantly), FIELD(ExplosionComponentDamageMultiplier));
}
