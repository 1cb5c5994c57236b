/*
 * Registers the root settings object with the schema and looks up the instance in use.
 * GameSettings brings together the specialised settings groups, among them the AI, economy, debug
 * and faction ones, along with a long run of values of its own. The includes bring in the headers
 * of those groups, whose types the field list refers to. At run time the path starts at the
 * GameController, which holds the settings object; FindCurrent takes it from there, stores it in
 * current and hands it out by reference.
 */
#include "Engine/Settings/GameSettings.h"

#include "Engine/Application/GameController.h"
#include "Engine/Asteroids/AsteroidFieldSettings.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Comms/DynamicCommsSettings.h"
#include "Engine/Factions/Intel/SectorIntelSettings.h"
#include "Engine/Heatmaps/HeatmapSettings.h"
#include "Engine/Missions/MissionSettings.h"
#include "Engine/Missions/MissionSpecSettings.h"
#include "Engine/Npcs/NpcPilotBehaviourSettings.h"
#include "Engine/Ranks/PilotRankingSystem.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Sandbox/SandboxSettings.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/SaveGame/SaveGameSettings.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/AI/ActiveSectorPathfindingSettings.h"
#include "Engine/Settings/AI/AutoTurretTargetSearchSettings.h"
#include "Engine/Settings/AI/DistanceSettings.h"
#include "Engine/Settings/AI/FormationSettings.h"
#include "Engine/Settings/AI/GeneralFleetSettings.h"
#include "Engine/Settings/AI/IntelSettings.h"
#include "Engine/Settings/AI/NpcMiningSettings.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/Settings/AI/PirateRaidSettings.h"
#include "Engine/Settings/AI/RearmSettings.h"
#include "Engine/Settings/CargoLeakageSettings.h"
#include "Engine/Settings/DebugSettings.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Settings/MercenarySettings.h"
#include "Engine/Settings/PassengerFareSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Settings/Presentation/BackgroundObjectsSettings.h"
#include "Engine/Settings/Presentation/ColorSettings.h"
#include "Engine/Settings/Presentation/DamageFlashSettings.h"
#include "Engine/Settings/Presentation/GameAudioSettings.h"
#include "Engine/Settings/Presentation/GasCloudSettings.h"
#include "Engine/Settings/Presentation/HudCameraSettings.h"
#include "Engine/Settings/Presentation/HudSettings.h"
#include "Engine/Settings/Presentation/SectorMapSettings.h"
#include "Engine/Settings/Presentation/TeamColourSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/Settings/Rules/AsteroidRespawnSettings.h"
#include "Engine/Settings/Rules/AutoRepairSettings.h"
#include "Engine/Settings/Rules/ComponentDamageEffectSettings.h"
#include "Engine/Settings/Rules/ComponentDamageSettings.h"
#include "Engine/Settings/Rules/DitchUnitSettings.h"
#include "Engine/Settings/Rules/HypersleepSettings.h"
#include "Engine/Settings/Rules/LootSettings.h"
#include "Engine/Settings/Rules/PassengerGroupSettings.h"
#include "Engine/Settings/Rules/SectorSecuritySettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Settings/Rules/TractorBeamSettings.h"
#include "Engine/Settings/Rules/UnstableWormholeSettings.h"
#include "Engine/Settings/Rules/VirtueChangeSettings.h"
#include "Engine/Settings/UniverseBoundsSettings.h"
#include "Engine/Settings/WealthLevels.h"
#include "Engine/Speech/DialogEventSettings.h"
#include "Engine/Units/UnitAttributeLevels.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "SpaceRig/SpaceConstructorSettings.h"

// Each entry has to repeat the member's identifier letter for letter, including unusual spellings
// such as npcPiilotArrivalSettings, UnitDesctructionTorqueMultiplier and
// AIActivePilotAvoidProximitityToLargerCombatTarget. Correcting one here alone would leave the
// entry naming no member, so change the declaration and its uses along with it. Capitals differ
// too: EconomySettings and AudioSettings begin with a capital, while debugSettings and
// factionSettings do not. traderHeatmapSettings and heatmapSettings are two distinct entries.
DESCRIBE(GameSettings) {
    // The list opens with the settings groups and goes on with single values from
    // ShowQuickTractorButtonForHostileCargo. One subject can appear in both parts: lootSettings is
    // a group, yet LootSpawnMinForce and LootSpawnMaxForce are single values, and
    // tractorBeamSettings stands beside TractorBeamRetractSpeed and TractorBreakDistance. Search
    // both parts before adding a value. Related single values can also lie far apart, as
    // TurretInaccuracyEnabled does from TurretMaxInaccuracyDegrees, and pairs such as
    // PilotNameMinChars and PilotNameMaxChars need to be kept in order by whoever edits them.
    schema.Fields(
        FIELD(traderHeatmapSettings), FIELD(virtueChangeSettings), FIELD(asteroidRespawnSettings),
        FIELD(ditchUnitSettings), FIELD(EconomySettings), FIELD(backgroundObjectsSettings),
        FIELD(spaceConstructorSettings), FIELD(lootSettings), FIELD(rearmSettings), FIELD(hypersleepSettings),
        FIELD(npcMiningSettings), FIELD(autoTurretTargetSearchSettings), FIELD(npcPiilotArrivalSettings),
        FIELD(autoRepairSettings), FIELD(generalFleetSettings), FIELD(pirateRaidSettings), FIELD(teamColourSettings),
        FIELD(gameplaySettings), FIELD(videoSettings), FIELD(gasCloudSettings), FIELD(passengerGroupSettings),
        FIELD(UIButtonColors), FIELD(componentDamageEffectSettings), FIELD(componentDamageSettings),
        FIELD(damageFlashSettings), FIELD(sectorSecuritySettings), FIELD(colorSettings), FIELD(npcTargetSearchSettings),
        FIELD(heatmapSettings), FIELD(hudSettings), FIELD(skirmishSettings), FIELD(cargoLeakageSettings),
        FIELD(intelSettings), FIELD(activeSectorPathfindingSettings), FIELD(formationSettings), FIELD(distanceSettings),
        FIELD(hudCameraSettings), FIELD(tractorBeamSettings), FIELD(unstableWormholeSettings),
        FIELD(sectorIntelSettings), FIELD(sandboxPlayerSettings), FIELD(autoSaveSettings), FIELD(passengerFareSettings),
        FIELD(ModdedUnitSettings), FIELD(mercenarySettings), FIELD(dialogEventSettings), FIELD(sectorMapSettings),
        FIELD(saveGameSettings), FIELD(dynamicCommsSettings), FIELD(missionSettings), FIELD(missionSpecSettings),
        FIELD(DefaultAsteroidPlacementSettings), FIELD(universeBoundsSettings), FIELD(debugSettings),
        FIELD(performanceSettings), FIELD(AudioSettings), FIELD(sandboxSettings), FIELD(DefaultWorldSeedSettings),
        FIELD(AiUnitControllerSettings), FIELD(npcPilotBehaviourMineDropSettings), FIELD(factionSettings),
        FIELD(DefaultWorldPermissions), FIELD(wealthLevels), FIELD(PowerLevels), FIELD(DefaultRankingSystem),
        FIELD(ShowQuickTractorButtonForHostileCargo), FIELD(MinorFactionNetWorthThreshold),
        FIELD(MoonTimePerRevolution), FIELD(TurretBuildDistanceRadiusMultiplier), FIELD(AIMineAvoidanceCheckDistance),
        FIELD(EquipmentDealerNodeWaitTime), FIELD(MinDistanceBetweenStations), FIELD(MinDistanceBetweenMinorStations),
        FIELD(AIShipCapPerScene), FIELD(NumAutosaves), FIELD(SaveOnlyWhenDocked),
        FIELD(PlayerAmbientSoundVolumeMultiplier), FIELD(PlayerMessagesMaxUnimportant), FIELD(FactionMinShortNameChars),
        FIELD(FactionMaxShortNameChars), FIELD(FactionMaxLongNameChars), FIELD(FactionMinNameChars),
        FIELD(MiningProbabilityDamageRef), FIELD(TargetSpeakingActiveColor), FIELD(TargetSpeakingInactiveColor),
        FIELD(BountyMinCreditsPlaced), FIELD(BountyProbabilityForEachPilot), FIELD(BountyGroupMinRewardMultiplier),
        FIELD(BountyGroupMaxRewardMultiplier), FIELD(CostToRepairShieldPoint), FIELD(OwnedStationShipRepairMultiplier),
        FIELD(RecordFactionTransactionForAI), FIELD(NumberOfFactionTransactionsHistory),
        FIELD(UIUnderConstructionDrawDistance), FIELD(ConstructionTimePerHp), FIELD(DismantlingTimePerHp),
        FIELD(ConstructionInitialHealth), FIELD(CanEntershipFromAnyDistance), FIELD(CanTransferCargoFromAnyDistance),
        FIELD(ClaimShipDistance), FIELD(EnterShipDistance), FIELD(TransferCargoDistance),
        FIELD(MaxTransferCargoDistance), FIELD(CargoDeployMinDistanceFromWormhole),
        FIELD(CargoDeployMinDistanceFromDockableStations), FIELD(AIPreferredThrottleWhenAvoiding),
        FIELD(TurretInaccuracyEnabled), FIELD(ComponentRepairCostMultiplier), FIELD(GameTimeToRealTimeConversion),
        FIELD(LoadGameScenePrefab), FIELD(AbortMissionPenaltyMultiplier), FIELD(ActiveUnitMaxRollAngle),
        FIELD(ActiveUnitMaxRollTurnValue), FIELD(ActiveUnitRollLerp), FIELD(ActiveUnitTurnArrivalAggression),
        FIELD(AffordableColor), FIELD(AIActivePilotAvoidProximitityToLargerCombatTarget),
        FIELD(AISelectBestCombatTargetMinFrequency), FIELD(AISelectBestCombatTargetMaxFrequency),
        FIELD(AIActivePilotTurnChangeRate), FIELD(AICloakingUpdateEnabled), FIELD(AICollisionDamageEnabled),
        FIELD(AIDockMinCoolDownTime), FIELD(AIDockPlayerOwnedMinCoolDownTime),
        FIELD(AIDockPlayerOwnedPreferredCoolDownTime), FIELD(AIDockPreferredCoolDownTime), FIELD(AIFiringUpdateEnabled),
        FIELD(AIGroupCombatCooldownTime), FIELD(AIGroupSpawnMinPlayerDistance), FIELD(AIGroupStaleTargetRemoveTime),
        FIELD(AILostCloakedTargetCoolDownTime), FIELD(AILostCombatCombatCoolDownTime), FIELD(AIMaxMineAvoidDist),
        FIELD(AIMineSafeDistanceMinMultiplier), FIELD(AIMineSafeDistanceMultiplier), FIELD(AIMinTradeOpinion),
        FIELD(AIPilotRegroupDist), FIELD(AIPointDefenseDeploymentProbability), FIELD(AIPointDefenseMaxDeploymentRange),
        FIELD(AIPointDefenseMinMissileLifetime), FIELD(AIPointDefenseUpdateInterval), FIELD(AITimeBetweenPathfinding),
        FIELD(AITurretExistingTargetScore), FIELD(AITurretPreferredTargetScore), FIELD(AllowAiGroupSpawners),
        FIELD(AllowPlayerDock), FIELD(AsteroidSpawnMaxForce), FIELD(AsteroidSpawnMinForce), FIELD(AttributeLevels),
        FIELD(AttributePointsPerLevel), FIELD(AudioCombatMusicTimeout), FIELD(CanEjectCargoWhileDocked),
        FIELD(CloakedPlayerUnitAlphaRange), FIELD(CloakedUnitAlphaRange), FIELD(CollisionDamageEnabled),
        FIELD(CollisionShieldDamageType), FIELD(TurretInaccuracyDmgWeight), FIELD(TurretInaccuracyNormalWeight),
        FIELD(TurretMaxInaccuracyDegrees), FIELD(DamageParticlesMaxCount), FIELD(DamageParticlesMaxHealth),
        FIELD(DamageParticlesMinHealth), FIELD(DamageParticlesThreshold), FIELD(DamageShakeDuration),
        FIELD(DamageToShakeMagnitudeMultiplier), FIELD(DebrisLifetime), FIELD(DestroyedUnitCargoDropPower),
        FIELD(DestroyedUnitMaxDroppedCargo), FIELD(DestroyedUnitMinDroppedCargo), FIELD(DestroyedUnitsCreateDebris),
        FIELD(DockableDistance), FIELD(EjectCargoForce), FIELD(EnginePowerToEnergyUsage),
        FIELD(EquipmentDealerInfiniteCargo), FIELD(ExpireCargoInActiveSceneDistanceFromCamera),
        FIELD(ExplosionDamageToForceRatio), FIELD(ExplosionTorqueMultiplier), FIELD(HyperdriveAcceleration),
        FIELD(HyperdriveMovespeed), FIELD(InactiveFireMultiplier), FIELD(InactiveGroupMoveSpdMultiplier),
        FIELD(JumpGateExitDistance), FIELD(LootableCargoClasses), FIELD(LootableCargoMaxMultiplier),
        FIELD(LootableCargoMaxValues), FIELD(LootableCargoMinValues), FIELD(LootableCargoShipValueDivisors),
        FIELD(LootContainerMaxAngularVelocity), FIELD(LootContainerMinAngularVelocity), FIELD(LootSpawnMaxForce),
        FIELD(LootSpawnMinForce), FIELD(MaxAttributePoints), FIELD(MaxDamageParticlesTime), FIELD(MaxDynamicMissions),
        FIELD(MaxShieldRestoreDelay), FIELD(MaxShieldRestoreDelayValue), FIELD(MinDamageParticlesTime),
        FIELD(MinShieldRestoreDelay), FIELD(MissionsDeliverShipPercentage), FIELD(MissionsDeliverShipBaseIncome),
        FIELD(PassengersGroupExpireTime), FIELD(PassengersPreferredGroupCount), FIELD(PlayerAutoTargetArmedScore),
        FIELD(PlayerAutoTargetBearingScore), FIELD(PlayerAutoTargetDistanceScore), FIELD(PlayerAutoTargetHostileScore),
        FIELD(PlayerAutoTargetLockedMissileScore), FIELD(PlayerAutoTargetMaxDistance), FIELD(PlayerDamageMultiplier),
        FIELD(PlayerXpEnabled), FIELD(QuickMsgLinksEnabled), FIELD(ReduceLaserDamageWithRange),
        FIELD(RegroupSpdChangeThreshold), FIELD(RegroupSpdChangeThresholdUpper), FIELD(RetainLootOwnership),
        FIELD(ShieldRelativeRegenRate), FIELD(ShieldRestoreNormalizedValue), FIELD(ShieldRingPrefab),
        FIELD(ShowCapacitorLowerThreshold), FIELD(ShowCapacitorUpperThreshold), FIELD(ShowMissionMsgs),
        FIELD(ShowObjectiveMsgs), FIELD(SpawnAsteroidMaxAngularVelocity), FIELD(SpawnAsteroidMaxRandomAngle),
        FIELD(SpawnAsteroidMinAngularVelocity), FIELD(SpeechModelMinTimeBeforeRepeat), FIELD(TextCargoColor),
        FIELD(TextSceneColor), FIELD(TextHeadingColor), FIELD(TextUnitClassColor), FIELD(TextUnitNameColor),
        FIELD(TractorableUnitTypes), FIELD(TractorBeamRetractSpeed), FIELD(TractorBreakDistance),
        FIELD(TractorMaxForceApplyDist), FIELD(TractorMinForceApplyDist), FIELD(UnaffordableColor),
        FIELD(UndockDistance), FIELD(UnitCollisionDamageFactor), FIELD(UnitCollisionDamageForceThreshold),
        FIELD(UnitCollisionEngineCooldownThreshold), FIELD(UnitCollisionImmobilizationFactor),
        FIELD(UnitCollisionMaxImmobileTime), FIELD(UnitDefaultAngularDrag), FIELD(UnitDesctructionMinTorqueMultiplier),
        FIELD(UnitDesctructionTorqueMultiplier), FIELD(UnitRollEnabled), FIELD(PilotNameMinChars),
        FIELD(PilotNameMaxChars), FIELD(PilotTitleMinChars), FIELD(PilotTitleMaxChars),
        FIELD(NewStationPlayerNotificationProbability), FIELD(NewStationPlayerNotificationMaxJumpDistance),
        FIELD(NewStationPlayerNotificationMinTimeBeforeShow),
        FIELD(AllowFleetToSetHomeBaseToUnownedUnalliedCapitalShip), FIELD(MaxPlayerFleetStackedOrders),
        FIELD(MaxExploreRangeGateDistanceMultiplier), FIELD(ProjectileVelocityInheritanceFactor),
        FIELD(ExplosionDamageFalloutPower), FIELD(AIMinSpeedToDeployMine), FIELD(BanditsAlwaysAtWarWithBandits),
        FIELD(RandomTitles), FIELD(ScanRange), FIELD(UIAutoMultiSelectTime));
}

// The assignment and the return are one expression: the controller's gameSettings is stored in
// current, and the object behind it is returned. Each call asks the controller again, so a call
// made after the controller has been given other settings brings current up to date. A reference
// kept from an earlier call still refers to the earlier object. Call this only once the
// GameController exists and its gameSettings is set, because the result is a reference and cannot
// stand for an absent object.
GameSettings& GameSettings::FindCurrent() { return *(current = GameController::Instance()->gameSettings); }
