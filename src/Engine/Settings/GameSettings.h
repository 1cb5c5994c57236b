/*
 * Gathers the game's tuning values in one component and gives the program a single way to reach
 * them. Callers go through Current(), which answers from a cached reference and turns to
 * FindCurrent() when that reference yields nothing. SetCurrent() replaces the cached reference and
 * so decides which record later calls see. Settings of single features hang off the record as
 * references to other components, while general values sit directly in it with their defaults. The
 * record does no checking of its own, so whoever edits related fields has to keep them consistent.
 */
#pragma once

#include "Common/DateTime.h"
#include "Common/Units/ShieldDamageType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Units/UnitAttributeLevels.h"
#include "Platform/Scene/Component.h"

// The record holds these types only through Ref, so declaring them is enough and their headers
// stay out of everything that includes this one. Code that reaches into such a member must include
// that type's own header.
class ActiveSectorPathfindingSettings;
class AsteroidFieldPlacementSettings;
class AsteroidRespawnSettings;
class AutoRepairSettings;
class AutoSaveSettings;
class AutoTurretTargetSearchSettings;
class BackgroundObjectsSettings;
class CargoClass;
class CargoLeakageSettings;
class ColorSettings;
class ComponentDamageEffectSettings;
class ComponentDamageSettings;
class DamageFlashSettings;
class DebugSettings;
class DialogEventSettings;
class DistanceSettings;
class DitchUnitSettings;
class DynamicCommsSettings;
class EngineEconomySettings;
class FactionSettings;
class FormationSettings;
class GameAudioSettings;
class GameplaySettings;
class GasCloudSettings;
class GeneralFleetSettings;
class HeatmapSettings;
class HudCameraSettings;
class HudSettings;
class HypersleepSettings;
class IntelSettings;
class LootSettings;
class MercenarySettings;
class MissionSettings;
class MissionSpecSettings;
class ModdedUnitSeederSettings;
class NpcMiningSettings;
class NpcPiilotArrivalSettings;
class NpcPilotBehaviourMineDropSettings;
class NpcPilotBehaviourSettings;
class NpcTargetSearchSettings;
class PassengerFareSettings;
class PassengerGroupSettings;
class PerformanceSettings;
class PilotRankingSystem;
class PirateRaidSettings;
class RearmSettings;
class SandboxPlayerSettings;
class SandboxSettings;
class SaveGameSettings;
class Sector;
class SectorIntelSettings;
class SectorMapSettings;
class SectorSecuritySettings;
class SkirmishSettings;
class SpaceConstructorSettings;
class TeamColourSettings;
class TractorBeamSettings;
class TraderHeatmapSettings;
class UIButtonColorSettings;
class UniverseBoundsSettings;
class UnstableWormholeSettings;
class VideoSettings;
class VirtueChangeSettings;
class WealthLevels;
class WorldPlayerPermissions;
class WorldSeedSettings;

// The game's one tuning record, authored on the game controller's template. Times are in seconds.
class GameSettings : public Component {
    COMPONENT(GameSettings, Component)

public:
    // The settings of the running application. Throws before the game controller exists. Read tens of thousands of
    // times a frame, so the answer is kept until the game controller changes or the settings are gone.
    static GameSettings& Current() {
        // Get() runs once and its result is both tested and returned, so one lookup serves the
        // common path. The [[likely]] mark only guides code layout; the answer is the same without
        // it.
        if (GameSettings* settings = current.Get()) [[likely]]
            return *settings;
        // Reached when nothing has been set yet or the cached object is gone. Because the function
        // returns a reference, callers have no null answer to test for.
        return FindCurrent();
    }
    // Takes effect from the next Current() call. References that callers already hold still point
    // to the earlier record, so fetch them anew after a change. An empty Ref clears the cache and
    // sends the next call to FindCurrent().
    static void SetCurrent(Ref<GameSettings> settings) { current = settings; }

    // Settings of single features
    Ref<TraderHeatmapSettings> traderHeatmapSettings;
    // Unlike the plain values further down, these references get no initialiser here. They have to
    // be assigned before a feature reads its settings.
    Ref<VirtueChangeSettings> virtueChangeSettings;
    Ref<AsteroidRespawnSettings> asteroidRespawnSettings;
    Ref<DitchUnitSettings> ditchUnitSettings;
    Ref<EngineEconomySettings> EconomySettings;
    Ref<BackgroundObjectsSettings> backgroundObjectsSettings;
    Ref<SpaceConstructorSettings> spaceConstructorSettings;
    Ref<LootSettings> lootSettings;
    Ref<RearmSettings> rearmSettings;
    Ref<HypersleepSettings> hypersleepSettings;
    Ref<NpcMiningSettings> npcMiningSettings;
    Ref<AutoTurretTargetSearchSettings> autoTurretTargetSearchSettings;
    Ref<NpcPiilotArrivalSettings> npcPiilotArrivalSettings;
    Ref<AutoRepairSettings> autoRepairSettings;
    Ref<GeneralFleetSettings> generalFleetSettings;
    Ref<PirateRaidSettings> pirateRaidSettings;
    Ref<TeamColourSettings> teamColourSettings;
    // General rules are split between that component and this record: GlobalDamageMultiplier lives
    // there, PlayerDamageMultiplier here.
    Ref<GameplaySettings> gameplaySettings;
    Ref<VideoSettings> videoSettings;
    Ref<GasCloudSettings> gasCloudSettings;
    Ref<PassengerGroupSettings> passengerGroupSettings;
    Ref<UIButtonColorSettings> UIButtonColors;
    Ref<ComponentDamageEffectSettings> componentDamageEffectSettings;
    Ref<ComponentDamageSettings> componentDamageSettings;
    Ref<DamageFlashSettings> damageFlashSettings;
    Ref<SectorSecuritySettings> sectorSecuritySettings;
    Ref<ColorSettings> colorSettings;
    Ref<NpcTargetSearchSettings> npcTargetSearchSettings;
    Ref<HeatmapSettings> heatmapSettings;
    Ref<HudSettings> hudSettings;
    Ref<SkirmishSettings> skirmishSettings;
    Ref<CargoLeakageSettings> cargoLeakageSettings;
    Ref<IntelSettings> intelSettings;
    Ref<ActiveSectorPathfindingSettings> activeSectorPathfindingSettings;
    Ref<FormationSettings> formationSettings;
    Ref<DistanceSettings> distanceSettings;
    Ref<HudCameraSettings> hudCameraSettings;
    Ref<TractorBeamSettings> tractorBeamSettings;
    Ref<UnstableWormholeSettings> unstableWormholeSettings;
    Ref<SectorIntelSettings> sectorIntelSettings;
    Ref<SandboxPlayerSettings> sandboxPlayerSettings;
    Ref<AutoSaveSettings> autoSaveSettings;
    Ref<PassengerFareSettings> passengerFareSettings;
    Ref<ModdedUnitSeederSettings> ModdedUnitSettings;
    Ref<MercenarySettings> mercenarySettings;
    Ref<DialogEventSettings> dialogEventSettings;
    Ref<SectorMapSettings> sectorMapSettings;
    Ref<SaveGameSettings> saveGameSettings;
    Ref<DynamicCommsSettings> dynamicCommsSettings;
    Ref<MissionSettings> missionSettings;
    Ref<MissionSpecSettings> missionSpecSettings;
    Ref<AsteroidFieldPlacementSettings> DefaultAsteroidPlacementSettings;
    Ref<UniverseBoundsSettings> universeBoundsSettings;
    Ref<DebugSettings> debugSettings;
    Ref<PerformanceSettings> performanceSettings;
    Ref<GameAudioSettings> AudioSettings;
    Ref<SandboxSettings> sandboxSettings;
    Ref<WorldSeedSettings> DefaultWorldSeedSettings;
    // The member's name differs from its type's, so search for both when tracing where these
    // settings are used.
    Ref<NpcPilotBehaviourSettings> AiUnitControllerSettings;
    Ref<NpcPilotBehaviourMineDropSettings> npcPilotBehaviourMineDropSettings;
    Ref<FactionSettings> factionSettings;
    Ref<WorldPlayerPermissions> DefaultWorldPermissions;
    // Two separate references to the same type. Setting one leaves the other as it was, and using
    // the wrong one still compiles.
    Ref<WealthLevels> wealthLevels;
    Ref<WealthLevels> PowerLevels;
    Ref<PilotRankingSystem> DefaultRankingSystem;

    // Scenarios and saving
    int NumAutosaves = 3;
    bool SaveOnlyWhenDocked = false;
    DateTime DefaultScenarioStartDate = DateTime(2235, 11, 16);
    // A ratio, not a time, so the rule about seconds does not apply. Between two clocks that
    // differ by a factor of 48, half an hour on one is a full day on the other.
    float GameTimeToRealTimeConversion = 48;
    Ref<Sector> LoadGameScenePrefab;
    float AbortMissionPenaltyMultiplier = 4;
    int MaxDynamicMissions = 3;
    // A fraction despite the name: 0.05 stands for 5 percent, and writing 5 would mean 500
    // percent.
    float MissionsDeliverShipPercentage = 0.05f;
    int MissionsDeliverShipBaseIncome = 750;
    bool ShowMissionMsgs = false;
    bool ShowObjectiveMsgs = false;

    // Player
    float PlayerAmbientSoundVolumeMultiplier = 0.3f;
    int PlayerMessagesMaxUnimportant = 30;
    // Short names run from 2 to 10 characters by default, and the other name limits from 3 to 30.
    // A minimum above its maximum would leave no length that satisfies both.
    int FactionMinShortNameChars = 2;
    int FactionMaxShortNameChars = 10;
    int FactionMaxLongNameChars = 30;
    int FactionMinNameChars = 3;
    bool AllowPlayerDock = false;
    // The levels are held by value, which is why the header of UnitAttributeLevels is included
    // above while the Ref types are only declared.
    std::vector<UnitAttributeLevels> AttributeLevels;
    // Gaining 10 points a level from zero meets the maximum of 100 after ten levels. Change both
    // values together to keep that span.
    int AttributePointsPerLevel = 10;
    int MaxAttributePoints = 100;
    float PlayerDamageMultiplier = 0.75f;
    bool PlayerXpEnabled = true;
    int PilotNameMinChars = 3;
    int PilotNameMaxChars = 12;
    int PilotTitleMinChars = 3;
    int PilotTitleMaxChars = 20;
    float NewStationPlayerNotificationProbability = 0.75f;
    // Counts jumps, unlike the world distances elsewhere in this record.
    float NewStationPlayerNotificationMaxJumpDistance = 6;
    float NewStationPlayerNotificationMinTimeBeforeShow = 600;
    int MaxPlayerFleetStackedOrders = 8;
    std::vector<std::string> RandomTitles;

    // NPC pilots and fleets
    float AIMineAvoidanceCheckDistance = 350;
    float EquipmentDealerNodeWaitTime = 360;
    int AIShipCapPerScene = 30;
    float AIPreferredThrottleWhenAvoiding = 0.6f;
    bool AIActivePilotAvoidProximitityToLargerCombatTarget = true;
    float AISelectBestCombatTargetMinFrequency = 2;
    float AISelectBestCombatTargetMaxFrequency = 6;
    float AIActivePilotTurnChangeRate = 0.5f;
    bool AICloakingUpdateEnabled = true;
    bool AICollisionDamageEnabled = false;
    // The floor for the preferred wait of the same kind: 5 against 120 seconds here, and 5 against
    // 30 for the player-owned pair. A preferred wait below its minimum would contradict it.
    float AIDockMinCoolDownTime = 5;
    float AIDockPlayerOwnedMinCoolDownTime = 5;
    float AIDockPlayerOwnedPreferredCoolDownTime = 30;
    float AIDockPreferredCoolDownTime = 120;
    bool AIFiringUpdateEnabled = true;
    float AIGroupCombatCooldownTime = 20;
    float AIGroupSpawnMinPlayerDistance = 800;
    float AIGroupStaleTargetRemoveTime = 10;
    float AILostCloakedTargetCoolDownTime = 240;
    float AILostCombatCombatCoolDownTime = 5;
    float AIMaxMineAvoidDist = 200;
    // Both factors scale a safe distance: for a distance of 100 they give 110 and 130. They stay
    // above 1 because a smaller factor would fall inside that distance.
    float AIMineSafeDistanceMinMultiplier = 1.1f;
    float AIMineSafeDistanceMultiplier = 1.3f;
    float AIMinTradeOpinion = 0.3f;
    float AIPilotRegroupDist = 300;
    float AIPointDefenseDeploymentProbability = 0.45f;
    float AIPointDefenseMaxDeploymentRange = 350;
    float AIPointDefenseMinMissileLifetime = 1.5f;
    // Where a chance is rolled at each update, this interval matters as much as the probability.
    // Three rolls at 0.45 leave about a 0.17 chance that none succeeds.
    float AIPointDefenseUpdateInterval = 0.85f;
    float AITimeBetweenPathfinding = 8;
    float AITurretExistingTargetScore = 5;
    float AITurretPreferredTargetScore = 5;
    bool AllowAiGroupSpawners = true;
    float InactiveGroupMoveSpdMultiplier = 0.4f;
    // The two thresholds form a band from 50 to 200, so this one has to stay below the upper one.
    float RegroupSpdChangeThreshold = 50;
    float RegroupSpdChangeThresholdUpper = 200;
    bool AllowFleetToSetHomeBaseToUnownedUnalliedCapitalShip = false;
    // At 1.2, a gate 1000 away gives a range of 1200, a fifth beyond the gate.
    float MaxExploreRangeGateDistanceMultiplier = 1.2f;
    float AIMinSpeedToDeployMine = 30;

    // Factions and bounties
    int MinorFactionNetWorthThreshold = 2500000;
    int BountyMinCreditsPlaced = 5000;
    float BountyProbabilityForEachPilot = 0.25f;
    // The two factors bracket a reward: for a base of 10000 they give 1500 and 5000.
    float BountyGroupMinRewardMultiplier = 0.15f;
    float BountyGroupMaxRewardMultiplier = 0.5f;
    bool RecordFactionTransactionForAI = true;
    int NumberOfFactionTransactionsHistory = 30;
    bool BanditsAlwaysAtWarWithBandits = false;

    // Loot and cargo
    bool ShowQuickTractorButtonForHostileCargo = true;
    float MiningProbabilityDamageRef = 10;
    bool CanTransferCargoFromAnyDistance = false;
    float TransferCargoDistance = 70;
    float MaxTransferCargoDistance = 1200;
    float CargoDeployMinDistanceFromWormhole = 750;
    float CargoDeployMinDistanceFromDockableStations = 200;
    // The maximum comes before the minimum in this pair and several others below, so go by the
    // name and not the position when editing.
    float AsteroidSpawnMaxForce = 90;
    float AsteroidSpawnMinForce = 45;
    bool CanEjectCargoWhileDocked = true;
    // An exponent, not a factor. Raised to the power of 2, a fraction of 0.5 becomes 0.25, while 0
    // and 1 stay as they are.
    float DestroyedUnitCargoDropPower = 2;
    float DestroyedUnitMaxDroppedCargo = 0.75f;
    float DestroyedUnitMinDroppedCargo = 0.05f;
    bool DestroyedUnitsCreateDebris = false;
    float EjectCargoForce = 5;
    bool EquipmentDealerInfiniteCargo = true;
    float ExpireCargoInActiveSceneDistanceFromCamera = 1750;
    // This list and the three value lists below start empty and are filled separately. The record
    // holds no rule that ties their lengths together.
    std::vector<Ref<CargoClass>> LootableCargoClasses;
    float LootableCargoMaxMultiplier = 2;
    std::vector<int> LootableCargoMaxValues;
    std::vector<int> LootableCargoMinValues;
    std::vector<float> LootableCargoShipValueDivisors;
    // Maximum and minimum are equal by default, so a speed drawn between them is always 30. Raise
    // this one or lower the other to get variation.
    float LootContainerMaxAngularVelocity = 30;
    float LootContainerMinAngularVelocity = 30;
    float LootSpawnMaxForce = 30;
    float LootSpawnMinForce = 10;
    float PassengersGroupExpireTime = 500;
    int PassengersPreferredGroupCount = 10;
    bool RetainLootOwnership = true;
    float SpawnAsteroidMaxAngularVelocity = 60;
    float SpawnAsteroidMaxRandomAngle = 20;
    float SpawnAsteroidMinAngularVelocity = 30;

    // Building and repair
    float TurretBuildDistanceRadiusMultiplier = 1.5f;
    float MinDistanceBetweenStations = 250;
    float MinDistanceBetweenMinorStations = 50;
    float CostToRepairShieldPoint = 1;
    float OwnedStationShipRepairMultiplier = 0.75f;
    float UIUnderConstructionDrawDistance = 200;
    // At 0.1 seconds a hit point, 5000 points take 500 seconds. Dismantling has its own rate,
    // equal by default, so a change to one does not carry over to the other.
    float ConstructionTimePerHp = 0.1f;
    float DismantlingTimePerHp = 0.1f;
    float ConstructionInitialHealth = 0.1f;
    float ComponentRepairCostMultiplier = 0.95f;

    // Weapons, shields and damage
    bool TurretInaccuracyEnabled = true;
    // Collision damage has two switches, this one and AICollisionDamageEnabled. Both start off, so
    // look at both when changing the behaviour.
    bool CollisionDamageEnabled = false;
    ShieldDamageType CollisionShieldDamageType = ShieldDamageType::Envelope;
    // The two weights add up to 1. Change them as a pair to keep a weighted sum on the same scale.
    float TurretInaccuracyDmgWeight = 0.8f;
    float TurretInaccuracyNormalWeight = 0.2f;
    float TurretMaxInaccuracyDegrees = 10;
    int DamageParticlesMaxCount = 4;
    float DamageParticlesMaxHealth = 0.2f;
    float DamageParticlesMinHealth = 0.1f;
    float DamageParticlesThreshold = 0.75f;
    float DamageShakeDuration = 0.75f;
    // At 0.02, a hit of 50 damage gives a magnitude of 1.
    float DamageToShakeMagnitudeMultiplier = 0.02f;
    float DebrisLifetime = 240;
    float ExplosionDamageToForceRatio = 0.1f;
    float ExplosionTorqueMultiplier = 10;
    float InactiveFireMultiplier = 0.1f;
    float MaxDamageParticlesTime = 8;
    // Has to stay at or above MinShieldRestoreDelay further down; the defaults span 10 to 120
    // seconds.
    float MaxShieldRestoreDelay = 120;
    float MaxShieldRestoreDelayValue = 1000;
    float MinDamageParticlesTime = 3;
    float MinShieldRestoreDelay = 10;
    bool ReduceLaserDamageWithRange = false;
    float ShieldRelativeRegenRate = 0.01f;
    float ShieldRestoreNormalizedValue = 0.05f;
    Ref<SceneObject> ShieldRingPrefab;
    // The types are combined with |, so this value is a set of flags. Test it with &, since
    // comparing it with Ship alone would fail while Cargo is set too.
    UnitType TractorableUnitTypes = UnitType::Ship | UnitType::Cargo;
    float TractorBeamRetractSpeed = 5;
    // The defaults rise in order: minimum force distance 50, maximum force distance 100, break
    // distance 125. A break distance below the others would end the beam before the force range is
    // used up.
    float TractorBreakDistance = 125;
    float TractorMaxForceApplyDist = 100;
    float TractorMinForceApplyDist = 50;
    float UnitCollisionDamageFactor = 1;
    float UnitCollisionDamageForceThreshold = 5;
    float UnitCollisionEngineCooldownThreshold = 0;
    float UnitCollisionImmobilizationFactor = 0.25f;
    float UnitCollisionMaxImmobileTime = 2;
    float UnitDesctructionMinTorqueMultiplier = 0.5f;
    float UnitDesctructionTorqueMultiplier = 10;
    // At 0.8, a ship moving at 100 passes on 80 to its projectile; 0 would pass on nothing and 1
    // the full speed.
    float ProjectileVelocityInheritanceFactor = 0.8f;
    // An exponent, not a factor: 0.5 raised to 1.4 is about 0.38, so a higher value makes
    // fractions fall faster.
    float ExplosionDamageFalloutPower = 1.4f;

    // Interface and sound
    Colour TargetSpeakingActiveColor = {1, 0.92156863f, 0.015686275f, 1};
    Colour TargetSpeakingInactiveColor = {1, 1, 1, 1};
    Colour AffordableColor = {0, 1, 0, 1};
    float AudioCombatMusicTimeout = 25;
    float CloakedPlayerUnitAlphaRange = 0.8f;
    float CloakedUnitAlphaRange = 0.9f;
    // These scores matter in relation to one another. Added in full, armed and bearing make 7,
    // less than the 10 for hostile, but with distance they make 12 and exceed it.
    float PlayerAutoTargetArmedScore = 4;
    float PlayerAutoTargetBearingScore = 3;
    float PlayerAutoTargetDistanceScore = 5;
    float PlayerAutoTargetHostileScore = 10;
    float PlayerAutoTargetLockedMissileScore = 10;
    float PlayerAutoTargetMaxDistance = 1000;
    bool QuickMsgLinksEnabled = false;
    // Keep this below the upper threshold. The gap of 0.05 leaves a band between them; with a
    // single mark, a level hovering there could switch the display to and fro.
    float ShowCapacitorLowerThreshold = 0.9f;
    float ShowCapacitorUpperThreshold = 0.95f;
    float SpeechModelMinTimeBeforeRepeat = 30;
    Colour TextCargoColor = {0, 1, 0, 1};
    Colour TextSceneColor = {0, 1, 0, 1};
    Colour TextHeadingColor = {0, 1, 0, 1};
    Colour TextUnitClassColor = {0, 1, 0, 1};
    Colour TextUnitNameColor = {0, 1, 0, 1};
    Colour UnaffordableColor = {1, 0, 0, 1};
    float UIAutoMultiSelectTime = 1.2f;

    // Flight and distances
    float MoonTimePerRevolution = 120;
    bool CanEntershipFromAnyDistance = false;
    float ClaimShipDistance = 70;
    float EnterShipDistance = 70;
    float ActiveUnitMaxRollAngle = 60;
    float ActiveUnitMaxRollTurnValue = 100;
    float ActiveUnitRollLerp = 1;
    float ActiveUnitTurnArrivalAggression = 0.4f;
    float DockableDistance = 75;
    float EnginePowerToEnergyUsage = 4;
    float HyperdriveAcceleration = 20;
    float HyperdriveMovespeed = 100;
    float JumpGateExitDistance = 180;
    float UndockDistance = 50;
    float UnitDefaultAngularDrag = 2;
    bool UnitRollEnabled = true;
    float ScanRange = 1500;

private:
    // The slow path of Current(). It is declared here and defined elsewhere, so the search is not
    // copied into callers, and it is private so that they cannot bypass the cached reference.
    static GameSettings& FindCurrent();
    // Shared by the whole program: inline lets the header define it without a duplicate in each
    // source file. It belongs to the class and not to a record, so a second GameSettings object
    // does not bring its own cache.
    static inline Ref<GameSettings> current;
};
