#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>

#include "Engine/Core/EngineTypes.h"
#include "Platform/Scene/Component.h"

// The engine of one running scenario. It knows every world object and definition by id, owns the active sector and
// the frame loop, chooses the player's view, and is where the world reports what happened to it.
class EngineKVO : public Component {
    COMPONENT(EngineKVO, Component)

public:
    EngineKVO();
    ~EngineKVO() override;

    static constexpr float GateEntryCoolDownTime = 3;  // seconds between automatic wormhole entries
    static constexpr int UnitShieldPoints = 6;
    static constexpr float DegreesPerShieldPoint = 60;

    // None between scenarios.
    static Ref<EngineKVO> Instance();
    // True from the moment the world is ready until its engine is destroyed.
    static bool LoadedAndReady();
    static bool IsLoading();
    static bool LoadFailed();
    bool HasInitialized() const { return hasInitialized; }
    const std::exception_ptr& GetInitFailure() const { return initFailure; }  // why it never will

    // Events
    Event<Unit&, Ref<Sector>, Ref<Sector>> PlayerPropertyChangedSector;  // old sector, new sector
    Event<EngineKVO&, Unit&> UnitInitialised;
    // Player faction, attacking faction, attacking unit, damage.
    Event<EngineKVO&, Ref<Faction>, Ref<Faction>, Ref<Unit>, float, DamageDirectType> LocalPlayerFactionReceivedDamage;
    Event<EngineKVO&> MissionsChanged;
    Event<EngineKVO&, Unit&, Ref<Sector>, Ref<Unit>, Ref<Faction>> UnitKilled;  // attacking unit and faction
    Event<EngineKVO&, Unit&> UnitDestroyed;                                     // raised before UnitKilled
    Event<EngineKVO&, Unit&, Ref<Sector>, Ref<Unit>, Faction&> UnitAttacked;
    Event<EngineKVO&, Unit&> UnitConstructed;
    Event<EngineKVO&, Unit&, Ref<UnitHangarBay>, Ref<UnitHangarBay>> UnitHangarChanged;  // old bay, new bay
    Event<EngineKVO&> WorldLoaded;
    Event<EngineKVO&, Ref<Unit>> PlayerUnitChanged;      // previous unit
    Event<EngineKVO&, Ref<Sector>> ActiveSectorChanged;  // previous sector
    Event<EngineKVO&> CameraMoved;
    Event<EngineKVO&> PlayerCreditsDeal;  // the player's own deal is moving his credits: the change is to be heard

    // Components of the engine scene
    Ref<ActiveSectorData> activeSectorData;
    Ref<AdvDialogController> advDialogController;
    Ref<EngineAmbientSoundManager> AmbientSoundManager;
    Ref<DockAmbientSoundPlayer> AmbientSoundPlayer;
    Ref<BarNamesController> barNamesController;
    Ref<CargoLeakageController> cargoLeakageController;
    Ref<CharacterNames> characterNames;
    Ref<CharacterNameSettings> characterNameSettings;
    Ref<CompatibleComponentsCacher> CompatibleComponentCacher;
    Ref<EngineDebugInfo> DebugInfo;
    Ref<EngineDialogEvents> DialogEvents;
    Ref<Light> DirectionalLight;
    Ref<StationDistanceCalculator> DistanceCalculator;
    Ref<DynamicCommsWelcomeMessageCalculator> dynamicCommsWelcomeMessageCalculator;
    Ref<EngineEconomySettings> EconomySettings;
    Ref<EngineResources> engineResources;
    Ref<GasCloudController> EnvironmentController;
    Ref<FactionNames> factionNames;
    Ref<FactionSpawner> factionSpawner;
    Ref<FleetRecentAttacksLog> fleetRecentAttacksLog;
    Ref<HudCamera> hudCamera;
    Ref<MissionManager> missionManager;
    Ref<NpcPathfindingController> npcPathfindingController;
    Ref<OutlawNamesController> outlawNamesController;
    Ref<PassengerManager> passengerManager;
    Ref<PathFinder> pathFinder;
    Ref<PlayerWaypointUnitSyncer> playerWaypointUnitSyncer;
    Ref<EnginePooler> Pooler;
    Ref<RandomUniverseEventsController> RandomEventsController;
    Ref<ShieldHitRenderer> shieldHitRenderer;
    Ref<ShipNames> shipNames;
    Ref<SkyBackgroundTextureMapping> skyBackgroundTextureMapping;
    Ref<SpaceConstructor> spaceConstructor;
    Ref<StationBuildDistanceValidator> stationBuildDistanceValidator;
    Ref<EngineStats> Stats;
    Ref<TurretControllerSpawner> turretControllerSpawner;
    Ref<CurrentUnitChanger> UnitChanger;
    Ref<UnitRecentAttacksLog> unitRecentAttacksLog;
    Ref<UniverseEventsNotifierController> universeEventsNotifierController;
    Ref<PlayerWaypointController> WaypointController;

    // Templates and definitions
    Ref<DialogProfile> AggressorDialogProfile;
    Ref<Person> AggressorPilotPrefab;
    Ref<Cargo> CargoContainerPrefab;
    std::vector<Ref<UnitClass>> DebrisUnitClasses;
    Ref<DialogProfile> GenericDialogProfile;
    Ref<Fleet> GenericFleetPrefab;
    Ref<Person> GenericPilotPrefab;
    std::vector<Ref<Mission>> MissionPrefabs;
    Ref<Fleet> PlayerFleetPrefab;
    Ref<CargoClass> ScrapMetalCargoClass;
    Ref<NpcPilot> TurretControllerPrefab;
    Ref<Person> WingmenPilotPrefab;
    Ref<WormholeAnimator> WormholeAnimationPrefab;
    Ref<Sprite> WeaponArc90Sprite;
    Ref<Sprite> WeaponArc180Sprite;
    Ref<Sprite> WeaponArc360Sprite;

    // Sounds
    Ref<AudioClip> BuySellAudioClip;
    Ref<AudioClip> EnterShipAudioClip;
    Ref<AudioSource> CargoCollectAudioSource;
    Ref<AudioSource> DefaultCloakAudioSource;
    Ref<AudioSource> DefaultDecloakAudioSource;
    Ref<AudioSource> DefaultHullHitAudioSource;
    Ref<AudioSource> DefaultShieldDownAudioSource;
    Ref<AudioSource> DefaultShieldHitAudioSource;
    Ref<AudioSource> DefaultShieldUpAudioSource;
    Ref<AudioSource> EjectCargoAudioSourcePrefab;
    Ref<AudioSource> JumpGateEnterAudioSourcePrefab;
    Ref<AudioSource> JumpGateExitAudioSourcePrefab;
    Ref<AudioSource> MessageReceivedAudioSource;
    Ref<AudioSource> MessageReceivedUnimportantAudioSource;
    std::vector<std::string> CombatAudioSourceNames;
    std::vector<std::string> JukeboxAudioSourceNames;
    std::vector<std::string> LoseAudioSourceNames;
    std::vector<std::string> WinAudioSourceNames;
    bool UnitAmbientSoundsEnabled = true;

    // Colours; the lists are gradients sampled evenly over 0..1
    std::vector<Colour> AttitudeColors;
    std::vector<Colour> HullColors;
    std::vector<Colour> PriceColors;
    std::vector<Colour> ShieldColors;
    Colour AlliedColor = {0, 1, 0, 1};
    Colour CreditsDownColor = {1, 0, 0, 1};
    Colour CreditsNeutralColor = {0.5f, 0.5f, 0.5f, 1};
    Colour CreditsUpColor = {0, 1, 0, 1};
    Colour CustomPathColor = {1, 1, 1, 1};
    Colour DiscoveredSectorColor = {1, 1, 1, 1};
    Colour HostilityColor = {1, 0, 0, 1};
    Colour MissionPathColor = {1, 1, 1, 1};
    Colour NeutralPriceLabelColor = {0.5f, 0.5f, 0.5f, 1};
    Colour NoShieldColor = {0, 0, 0, 1};
    Colour OwnedColor = {0, 0, 1, 1};
    Colour TextWarningColor = {1, 235 / 255.0f, 4 / 255.0f, 1};
    Colour UndiscoveredSectorColor = {0.5f, 0.5f, 0.5f, 1};

    // State of the running scenario
    double ScenarioElapsedTime = 0;  // scaled seconds, kept in saved games
    float ElapsedTimeAsPilot = 0;    // seconds the player has flown without a break
    std::optional<double> TimeOfLastAutoSave;
    float NextAllowedPlayerGateEntry = 0;  // game time
    bool AllowPlayerDock = true;
    std::vector<Ref<FleetSpawner>> FleetSpawners;
    std::vector<Ref<CargoTrader>> Traders;

    // The next id to try for each kind of object; kept in saved games
    int UnitIdCounter = FirstGeneratedId;
    int PlayerMessageIdCounter = FirstGeneratedId;
    int PersonIdCounter = FirstGeneratedId;
    int FactionIdCounter = FirstGeneratedId;
    int FleetOrderIdCounter = FirstGeneratedId;
    int PassengerGroupIdCounter = FirstGeneratedId;
    int JobIdCounter = FirstGeneratedId;
    int FleetIdCounter = FirstGeneratedId;
    int SectorIdCounter = FirstGeneratedId;
    int MissionIdCounter = FirstGeneratedId;
    int PatrolPathIdCounter = FirstGeneratedId;
    int MissionObjectiveIdCounter = FirstGeneratedId;

    // Settings, modules and screens
    GameSettings& GetGameSettings() const;
    PerformanceSettings& GetPerformanceSettings() const;
    Ref<WorldBase> GetWorld() const { return world; }
    void SetWorld(Ref<WorldBase> value) { world = value; }
    const DateAndTimeUtils& GetDateTimeUtils() const;
    AsteroidRespawner& GetAsteroidRespawner() const;
    CachedFleetSettingsController& GetCachedFleetSettingsController() const;
    DestroyedUnitInfoController& GetDestroyedUnitInfoController() const;
    DitchUnitCleanupModule& GetDitchUnitCleanupModule() const;
    DitchUnitModule& GetDitchUnitModule() const;
    MissileLockController& GetMissileLockController() const;
    RecentWormholeEntries& GetRecentWormholeEntries() const;
    TraderHeatmapModule& GetTraderHeatmapModule() const;
    UnitCaptureModule& GetUnitCaptureModule() const;
    UnitRecentAttacksLogsByInflictor& GetUnitRecentAttacksLogsByInflictor() const;
    Ref<MainCamera> GetMainCamera() const { return mainCamera; }
    Ref<CameraSpectator> GetCameraSpectator() const;

    // Registration. Objects call these themselves; only the object that holds an id can give it up.
    void RegisterUnit(Unit& unit);
    void DeregisterUnit(Unit& unit);
    void RegisterSector(Sector& sector);
    void DeregisterSector(Sector& sector);
    void RegisterFaction(Faction& faction);
    void DeregisterFaction(Faction& faction);
    void RegisterFleet(Fleet& fleet);
    void DeregisterFleet(Fleet& fleet);
    void RegisterFleetOrder(FleetOrder& order);
    void DeregisterFleetOrder(FleetOrder& order);
    void RegisterPerson(Person& person);
    void DeregisterPerson(Person& person);
    void RegisterPassengerGroup(PassengerGroup& group);
    void DeregisterPassengerGroup(PassengerGroup& group);
    void RegisterMissionSpec(MissionSpec& job);
    void DeregisterMissionSpec(MissionSpec& job);
    void RegisterMissionSpecAtUnit(Unit& unit, MissionSpec& job);
    void DeregisterMissionSpecFromUnit(Unit& unit, MissionSpec& job);
    void RegisterMission(Mission& mission);
    void DeregisterMission(Mission& mission);
    void RegisterMissionObjective(MissionObjective& objective);
    void DeregisterMissionObjective(MissionObjective& objective);
    void RegisterPath(AIPatrolPath& path);
    void DeregisterPath(AIPatrolPath& path);
    void RegisterTriggerGroup(TriggerGroup& group);
    void AddUnitToShipsByFactionType(Unit& unit);
    void RemoveUnitFromShipsByFactionType(Unit& unit);

    // Fresh ids
    int GetUniqueUnitId();
    int GetUniqueSectorId();
    int GetUniqueFactionId();
    int GetUniqueFleetId();
    int GetUniqueFleetOrderId();
    int GetUniquePersonId();
    int GetUniquePassengerGroupId();
    int GetUniqueJobId();
    int GetUniqueMissionId();
    int GetUniqueMissionObjectiveId();
    int GetUniquePatrolPathId();

    // Objects by id; none for an unknown id
    Ref<Unit> GetUnitByid(int id) const;
    Ref<Sector> GetSectorById(int id) const;
    Ref<Faction> GetFactionByid(int id) const;
    Ref<Fleet> GetFleetByid(int id) const;
    Ref<FleetOrder> GetFleetOrderById(int id) const;
    Ref<Person> GetPersonById(int id) const;
    Ref<PassengerGroup> GetPassengerGroupByid(int id) const;
    Ref<Mission> GetMissionById(int id) const;
    Ref<MissionObjective> GetMissionObjectiveByid(int id) const;
    Ref<AIPatrolPath> GetPatrolPathByid(int id) const;
    Ref<TriggerGroup> GetTriggerGroupById(int id) const;

    // Live lists, in order of registration. Copy one before doing anything that can change it.
    const std::vector<Ref<Sector>>& GetSectors() const { return sectors; }
    const std::vector<Ref<Faction>>& GetFactions() const { return factions; }
    const std::vector<Ref<Fleet>>& GetFleets() const { return fleets; }
    const std::vector<Ref<Unit>>& GetUpdatableUnits() const { return updatableUnits; }  // has empty slots
    const std::vector<Ref<Unit>>& GetUnitsByClass(const UnitClass& unitClass) const;
    const std::vector<Ref<Unit>>& GetUnitsByType(UnitType type) const;
    const std::vector<Ref<Unit>>& GetUnitsbyStationPurpose(StationPurpose exactPurpose) const;
    const std::vector<Ref<MissionSpec>>& GetJobsAtUnit(const Unit& unit) const;

    // Snapshots, in order of id
    std::vector<Ref<Unit>> GetUnits() const;
    std::vector<Ref<Person>> GetPeople() const;
    std::vector<Ref<FleetOrder>> GetFleetOrders() const;
    std::vector<Ref<PassengerGroup>> GetPassengerGroups() const;
    std::vector<Ref<MissionSpec>> GetJobs() const;
    std::vector<Ref<Mission>> GetMissions() const;
    std::vector<Ref<AIPatrolPath>> GetPatrolPaths() const;
    std::vector<Ref<TriggerGroup>> GetTriggerGroups() const;

    // Counts and queries
    int GetUnitCount() const;
    int GetPersonCount() const;
    int GetJobCount() const;
    int GetTriggerGroupCount() const;
    int GetShipCountByFactionType(FactionType exactType) const;
    int GetFactionTypeShipCap(const FactionTypeInfo& type) const;
    int GetCargoCount(const CargoClass& cargoClass) const;
    bool CanSpawnUnitsInSector(const Sector& sector, UnitType type, int count) const;
    int CountUnitsInArea(Sector& sector, Vector3 sectorPosition, float radius, LayerMask mask,
                         const std::function<bool(Unit&)>& predicate) const;
    bool IsUnitDiscoveredByLocalFaction(Ref<Unit> unit) const;
    // The visitor must not add or remove units.
    void EnumerateUnits(const std::function<void(Unit&)>& visit) const;
    void EnumerateUnitsWithPredicate(const std::function<void(Unit&)>& visit,
                                     const std::function<bool(Unit&)>& predicate) const;
    void EnumerateUnitsOfType(UnitType type, const std::function<void(Unit&)>& visit) const;

    // World-wide actions
    void AbortInvalidMissions();
    void DestroyInvalidJobsAtUnit(Unit& unit);
    void DestroyJobsAtUnit(Unit& unit);
    void RecalculateAllNetWorths();
    void AllFactionsDiscoverOwnUnits();
    void InvalidateAllTraderTargets();
    void SetFactionSpawningEnabled(bool enabled);
    void ValidateWorldState();

    // Definitions; none for an unknown id
    Ref<UnitClass> GetUnitClassById(int id) const;
    Ref<CargoClass> GetCargoClassById(int id) const;
    Ref<ComponentClass> GetComponentClassById(int id) const;
    Ref<DialogProfile> GetDialogProfileById(int id) const;
    Ref<MissionData> GetMissionDataById(int id) const;
    Ref<PilotRank> GetPilotRankById(int id) const;
    Ref<PilotRankingSystem> GetPilotRankingSystemById(int id) const;
    Ref<Faction> GetFactionPrefabById(int id) const;
    const std::vector<Ref<UnitClass>>& GetUnitClasses() const { return unitClasses; }
    const std::vector<Ref<UnitClass>>& GetFactionAIBuildableShips() const { return factionAIBuildableShips; }
    const std::vector<Ref<CargoClass>>& GetCargoClasses() const { return cargoClasses; }
    const std::vector<Ref<ComponentClass>>& GetComponentClasses() const { return componentClasses; }
    const std::vector<Ref<ComponentType>>& GetComponentsTypes() const { return componentTypes; }
    const std::vector<Ref<ComponentBayType>>& GetComponentBayTypes() const { return componentBayTypes; }
    const std::vector<Ref<FactionTypeInfo>>& GetFactionTypes() const { return factionTypes; }
    std::vector<Ref<CargoClass>> GetTradableCargoClasses() const;
    std::vector<Ref<Faction>> GetFactionPrefabs() const;
    std::vector<Ref<MissionData>> GetMissionDatas() const;
    Ref<Mission> GetMissionPrefab(JobType type) const;
    Ref<Mission> InstantiateMission(MissionType type) const;  // throws when the type has no template
    std::shared_ptr<FleetFormation> GetFleetFormationById(int styleId) const;
    std::shared_ptr<FleetFormation> GetDefaultFleetFormation() const { return defaultFleetFormation; }
    FactionStrategy GetUnitClassShipStrategyFlags(const UnitClass& unitClass) const;
    float GetUnitClassEffectivenessAtStrategy(const UnitClass& unitClass, FactionStrategy exactStrategy) const;

    // Templates by name; none when there is no such template
    static std::vector<Ref<UnitClass>> LoadUnitClasses();
    static std::vector<Ref<Sector>> LoadSectorPrefabs();
    static Ref<ActiveUnit> LoadActiveUnit(const std::string& className);
    static Ref<ActiveUnit> LoadAndInstantiateActiveUnit(const std::string& className);
    static Ref<ActiveUnit> GetOrLoadActiveUnitPrefab(const UnitClass& unitClass);
    static Ref<ActiveUnit> InstantiateActiveUnit(const UnitClass& unitClass);
    static Ref<Person> LoadPerson(const std::string& name);
    static Ref<Fleet> LoadFleet(const std::string& name);
    static Ref<AudioSource> LoadMusicAudioSource(const std::string& name);
    static Ref<ActiveSectorData> LoadAndCreateActiveScene(const std::string& resourceName);
    static Ref<Texture> LoadSceneTexture(const Sector& sector);

    // Time
    bool IsPaused() const;
    void SetIsPaused(bool paused);
    void TogglePause();
    void Pause();
    void Resume(float timeScale);
    void ExitHypersleepIfActive();
    int GetGameDay() const;
    void ChangeScenarioElapsedTime(double seconds);  // also restarts the autosave interval

    // Frame loop
    int GetInactiveUnitUpdateCount() const;
    int GetInactiveGroupUpdateCount() const;
    virtual bool IsFleetNeedingDestruction(Fleet& fleet) const;
    void RegisterDestroyedUnit(Unit& unit);
    void DeregisterDestroyedUnit(Ref<Unit> unit);  // to be reused

    // Saving
    static constexpr const char* AutoSaveFailedMessage = "Autosave failed: the game was not saved";
    // Starts an autosave when saving is allowed; it is written in the background. `done` hears, in a later frame,
    // false when the save was attempted and failed, which the HUD tells, and true otherwise (also when none was made).
    void AutoSaveIfPossible(std::function<void(bool saved)> done = {});
    std::string GetSaveFileName() const;

    // Active sector and wormholes
    Ref<Sector> GetActiveSector() const { return activeSector; }  // none in transit and in hypersleep
    void SetActiveSector(Ref<Sector> sector);
    void SetActiveSceneToPlayerUnit();
    void SetAllScenesActive(bool active);
    void DeactivateInactiveScenes();
    void SetCameraParticleSystemsActive(bool active);
    // Without a wormhole, both the position and the rotation must be given.
    bool TryStartSectorTransition(Unit& unit, Ref<Wormhole> wormhole, Ref<Sector> targetSector,
                                  std::optional<Vector3> targetSectorPosition = {},
                                  std::optional<Quaternion> targetLocalRotation = {});
    void PreSectorChangeCleanup();
    bool IsShowingJumpGateAnimation() const;
    bool AllowPlayerEnterGate() const;
    bool CanPlayerEnterWormholeAutomatically() const;
    bool TryEnterWormhole(Ref<Wormhole> wormhole);
    bool CheckPlayerUnitWormholeCollision(Vector3 worldPosition, Vector3 forward, float checkDistance);

    // The map of sectors. Jump counts follow stable wormholes, are -1 without a route, and are cached for good.
    int GetSectorJumpCount(const Sector& a, const Sector& b);
    bool AreSectorsConnectedByStableWormholes(const Sector& a, const Sector& b);
    int CacheSectorConnectionDistance(const Sector& a, const Sector& b, std::uint64_t pairId);
    Vector3 GetSectorMapCenter() const;
    void RefreshSectorDistancesFromUniverseCenter();
    void RefreshSectorContentType();
    int GetControlledSectorCount() const { return controlledSectorCount; }
    int GetUncontrolledSectorCount() const;

    // The local player. Each of these is none, or false, without one.
    Ref<GamePlayer> GetLocalPlayer() const { return localPlayer; }
    void SetLocalPlayer(Ref<GamePlayer> player);
    Ref<Person> GetLocalPerson() const;
    Ref<Faction> GetLocalFaction() const;
    Ref<Unit> GetPlayerUnit() const;
    Ref<Unit> GetPlayerRootUnit() const;  // the outermost carrier when docked
    Ref<Unit> GetLocalUnit() const { return GetPlayerUnit(); }
    Ref<Unit> GetLocalRootUnit() const { return GetPlayerRootUnit(); }
    Ref<Unit> GetLocalPilottedUnit() const;
    Ref<Sector> GetLocalUnitSector() const;
    Ref<Sector> GetLocalPlayerSector() const;
    Vector3 GetLocalPlayerWorldPosition() const;
    bool IsPlayerPilot() const;  // at the controls and not docked
    bool IsPlayerPilotAndHudCurrentPanel() const;
    bool IsPlayerUnitOwnedByPlayer() const;
    bool IsPlayerRootUnitOwnedByPlayer() const;
    bool IsPlayerUnitDocked() const;
    bool PlayerUnitAutoPilotEnabled() const;
    bool AllowUiMessagesNavigation() const;
    bool IsPlayerInCombat() const { return playerInCombat; }
    void SetPlayerInCombat(bool value);
    void SetPlayerCombatTimeout();
    void ChangePlayerUnit(Unit& unit);
    void PilotCurrentUnit();
    void TryReplenishRootUnitMissions();
    bool CanPlayerRenameUnit(Ref<Unit> unit) const;
    bool CanPlayerRenameUnitNpcPilot(Ref<Unit> unit) const;
    bool CanPlayerSelfDestructUnit(Ref<Unit> unit) const;
    void RenameUnit(Unit& unit, const std::string& name);

    // Views and cameras
    void ShowHud();
    void SetHudVisibility();
    void ApplyAllPlayerPrefs();
    void ApplyHudPlayerPrefs();
    void CameraOrbitPlayerUnit();
    void CameraStartOrbitUnit(Ref<Unit> unit);
    void CameraStartSpectateUnit(Ref<Unit> unit, bool allowFlyby, bool allowViewport, bool allowOrbit);
    void TrySetCameraSpectatorEnabled(bool enabled);
    void TrySetHudCameraEnabled(bool enabled);
    void InitialiseCamerasForHud();
    void SnapHudCameraToTarget();
    void MoveCamera(Vector3 position);
    void OnCameraMoved();

    // The interface's cinematic has ended: an intro gives way to play, and the view follows the player again.
    void NotifyCinematicFinished();

    // What happens to units. `silent` spares the player the message, never the bookkeeping.
    void OnUnitInitialised(Unit& unit);
    void HandleUnitAttacked(Ref<Unit> unit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit, float baseDamage,
                            DamageDirectType directType);
    void NotifyUnitDestroyed(Unit& unit);
    void NotifyUnitKilled(Unit& unit, Ref<Sector> sector, Ref<Unit> attackingUnit, Ref<Faction> attackingFaction);
    void NotifyUnitFinishingDismantling(Unit& unit);
    void NotifyUnitCaptured(Unit& unit, Ref<Faction> previousOwner, bool silent);
    void NotifyUnitClaimed(Unit& unit, Faction& claimingFaction, Ref<Fleet> claimingFleet, bool silent);
    void OnSectorControlUnitChangedOwner(Unit& unit, Ref<Faction> previousOwner, bool silent);
    void NotifyNewStationConstructionStarted(Unit& station, bool silent);
    void NotifyUnitConstructionFinished(Unit& unit, bool silent);
    void NotifyUnitHangarBayChanged(Unit& unit, Ref<UnitHangarBay> oldBay, Ref<UnitHangarBay> newBay);
    void OnUnitScanned(Unit& scannedShip, Unit& scanningShip);
    void HandleCargoTractoredByUnit(Cargo& cargo, Ref<Faction> cargoOwnerFaction, CargoClass& cargoClass,
                                    Unit& collectingUnit, int desiredQuantity, int transferredUnits);

    // What happens to people, factions and the world
    bool OnAboutToKillPerson(Person& person);  // false keeps the person alive
    void NotifyPilotAboutToBeKilled(Person& pilot, Ref<Faction> attackingFaction);
    void ProcessBounties(Person& pilot, Ref<Faction> attackingFaction);
    void NotifyFactionRetiring(Faction&) {}
    void OnFactionTraded(Ref<Faction> traderFaction, Ref<Faction> dockFaction, CargoClass& cargoClass, int unitsTraded);
    void OnCargoConsumed(Ref<Faction> faction, CargoClass& cargoClass, int unitsConsumed);
    void NotifySectorControlChanged(Sector& sector, Ref<Faction> oldController, Ref<Faction> newController);
    void NotifyWorldLoadedAndReady();
    void OnCombatDifficultyChanged();

    // What happens to the player
    void NotifyLocalPlayerChangedCurrentUnit(Ref<Unit> oldUnit);
    void NotifyLocalPlayerChangedPilotting(Ref<UnitComponentHolder> ship, bool isPilotting);
    void NotifyLocalPlayerKilled();
    void NotifyLocalPlayerFactionReceivedDamage(Ref<Faction> sourceFaction, Ref<Unit> sourceUnit, float baseDamage,
                                                DamageDirectType directType);
    void NotifyPlayerInCombat();
    void NotifyPlayerTargettedByHostileNpc(Unit& source);
    void RaisePlayerPropertyChangedSector(Unit& unit, Ref<Sector> oldSector, Ref<Sector> newSector);
    void OnPlayerUnitDocked(Unit& unit);
    void UnloadPassengersFromPlayerUnit(Unit& playerUnit, Unit& dock);
    void OnPlayerFleetCreated(Fleet& fleet);
    void OnPlayerFleetInvalidOrder(ActiveFleetOrder& order, const std::string& reason);
    void OnPlayerFleetCompletedOrder(ActiveFleetOrder& order);
    void OnPlayerFleetMaxDurationReached(ActiveFleetOrder&) {}
    void OnPlayerScannedNewHostile(Unit& scanner, Unit& scanned, DiscoverUnitResult result);
    void OnPlayerScannedNewAbandonedUnit(Unit& scanner, Unit& scanned, DiscoverUnitResult result);
    void OnBountyPlacedOnPlayerPilot(Person& target, Faction& faction, int bountyValue);

    // News of other factions' stations
    void BroadcastStationPositionToPlayer(Unit& station);
    bool ShouldSendPlayerNotificationForNewStation(Unit& station) const;
    bool CanSendPlayNotificationForNewStation(Unit& station) const;
    static bool ShouldSendNewStationNotificationForStationPurpose(StationPurpose purpose);
    void SendPlayerNotificationForNewStation(Unit& station);

    // The player's credits and cargo
    void RegisterTaxedPlayerTrade(Ref<Unit> station, float value, FactionTransactionType type,
                                  Ref<CargoClass> cargoClass = {}, Ref<UnitClass> unitClass = {},
                                  std::optional<int> count = {});
    void RegisterPlayerTrade(Ref<Unit> station, float value, FactionTransactionType type,
                             Ref<CargoClass> cargoClass = {}, Ref<UnitClass> unitClass = {},
                             std::optional<int> count = {});
    void AddCreditsToPlayerFactionWithMsg(int credits, FactionTransactionType type, Ref<Faction> otherFaction = {},
                                          Ref<Unit> location = {}, Ref<CargoClass> cargoClass = {});
    void RaiseExchangedCreditsMessage(int credits);
    void AnnounceCredits(int credits);  // the counter beeps as it runs to the new sum, and the change is told
    void TransferToPlayerCargoWithMsg(Unit& target, CargoClass& cargoClass, int quantity, bool ignoreCapacity);
    void TransferToPlayerCargoWithMsg(Unit& target, const CargoBayItem& item, bool ignoreCapacity);
    void TransferToPlayerCargoWithMsg(CargoClass& cargoClass, int quantity, bool ignoreCapacity);
    void TransferToPlayerCargoWithMsg(const CargoBayItem& item, bool ignoreCapacity);
    static void ShowPlayerCargoTfrMsg(const CargoClass& cargoClass, int quantity);

    // NPC trade
    void ExcludeUnitFromNpcTraderTargets(const Unit& unit);
    bool IsUnitExcludedFromNpcTraderTargets(const Unit& unit) const;

    // The bounties of all boards, by the person they are on
    using BountyList = std::vector<std::shared_ptr<FactionBountyItem>>;
    void AddBountyOnPerson(const Person& person, const std::shared_ptr<FactionBountyItem>& bounty);
    void RemoveBounty(const std::shared_ptr<FactionBountyItem>& bounty);
    void RemoveBountiesOnPersonInternal(const Person& person);
    void RemoveBountiesOnPersonPlacedByFaction(const Person& person, Ref<Faction> faction);
    const BountyList& GetBountiesOnPerson(const Person& person) const;  // live; empty without bounties
    bool HasPersonGotBounty(const Person& person) const;
    int GetBountyCountOnPilot(const Person& person) const;
    int GetBountyValueOnPerson(const Person& person) const;
    std::optional<SectorLocation> GetBountyPilotLastKnownSectorPosition(const Person& person) const;
    int GetTotalBountyPersonTargets() const;

    // Speech
    Ref<DialogProfile> GetDialogProfileForPerson(const Person& person) const;
    static bool CanApplyDialogProfileToPerson(const DialogProfile& profile, const Person& person);
    void RequestSpeech(Person& pilot, DialogEvent& dialogEvent, const CompiledDialogEventHandler& handler,
                       float extraDelay, const DialogRequestArguments& arguments);
    void NotifyDialogEventMsgShown(const DialogEvent& dialogEvent);
    bool CanShowDialog() const;

    // Display colours
    Colour GetUnitShieldColor(const Unit& unit, int shieldIndex) const;
    Colour GetUnitShieldColor(Ref<UnitComponentHolder> holder, int shieldIndex) const;
    Colour GetUnitHullColor(const Unit& unit) const;
    Colour GetHullColor(float normalisedHealth) const;
    Colour GetPriceColor(TradeType tradeType, const CargoClass& cargoClass, float price) const;
    Colour GetPilotHostilityColor(Ref<Person> pilot, Ref<Person> viewer) const;
    Colour GetFactionHostilityColor(Ref<Faction> faction, Ref<Faction> viewer) const;
    Colour GetFactionHostilityColor(float attitude01) const;
    Colour GetFactionHostilityColorForPlayerTarget(Ref<Faction> faction) const;
    Colour GetFactionHostilityColorForPlayerTarget(const Unit& unit) const;
    Colour GetAttitudeNeutralColor() const;
    Colour GetSecurityColor(float security) const;
    static int WrapShieldIndex(int index);

    // Pooled effects; none when the template has no pool
    Ref<SceneObject> GetPooledObject(SceneObject& prefab);
    template <class T>
    Ref<T> GetPooledObject(SceneObject& prefab) {
        const Ref<SceneObject> copy = GetPooledObject(prefab);
        return copy ? copy->template GetComponent<T>() : Ref<T>();
    }
    Ref<AudioSource> PlayPooledAudioSource(AudioSource& prefab, Vector3 position);
    Ref<AudioSource> PlayPooledAudioSource(SceneObject& prefab, Vector3 position);
    Ref<ParticleEmitter> PlayPooledParticleSystem(SceneObject& prefab, Vector3 position, Quaternion rotation);
    Ref<TrailRenderer> GetPooledTrailRenderer(SceneObject& prefab);
    Ref<AnimatedUnitExplosion> PlayPooledAnimatedUnitExplosion(SceneObject& prefab, Unit& unit);
    void PlayPooledDebris(SceneObject& prefab, Vector3 position);
    void PlayCollectCargoAudio(Vector3 worldPosition);
    void PlayChangeShipAudio();
    void PlayWinAudio();
    void PlayLoseAudio();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct Modules;
    struct State;

    static inline int LiveEngines = 0;  // created and not yet destroyed

    // Start-up
    void Init();
    void InitialisePools();
    void TakeOverCamera();
    void LoadWorldData();
    void LoadFactionDefinitions();
    void LoadUnitClassDefinitions();
    void LoadDialogProfiles();
    void CompileFleetFormations();
    void CompileShipStrategies();
    void CompileShipEffectiveness();

    // Frame loop
    bool IsInactive(const Ref<Sector>& sector) const;  // whether it lives and is not simulated
    void UpdateLocalPlayer();
    void MovePlayerUnitBackWhenTooFarOutOfBounds(Unit& unit);
    void MovePlayerUnitWhenInactive(Unit& unit);
    void UpdateModules();
    void UpdateInactiveUnits();
    void RequestUnitsAhead(int index) const;
    void RequestFleetsAhead(int index) const;
    void UpdateInactiveFleets();
    void UpdateInactiveGroupSpawners();
    void CleanupEmptyFleets();
    void CleanupDestroyedUnits();

    void AssignUpdatableSlot(Unit& unit);
    void FreeUpdatableSlot(Unit& unit);
    void ClearSectorPresentation(bool hadActiveSector);
    bool CanStartSectorTransition(Ref<Sector> targetSector) const;
    void StartWormholeAnimation();
    void EndWormholeAnimation();
    void FinishSectorTransition();
    void OnPlayerEnteredUnit(Unit& unit);
    void OnPlayerUnitChangedSector();
    void LogAttack(Unit& unit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit);
    void RemoveBountiesIf(const Person& person, const std::function<bool(const FactionBountyItem&)>& matches);
    void TakeSectorControl(Unit& unit, Ref<Faction> previousOwner, bool silent);
    bool ReleaseSectorControl(Unit& unit, bool importantNews);
    bool HasPlayerDiscovered(Sector& sector) const;

    std::shared_ptr<Modules> modules;
    std::unique_ptr<State> state;  // made with the engine, so registration works from the start
    bool hasInitialized = false;
    std::exception_ptr initFailure;
    bool loadedAndReady = false;
    Ref<WorldBase> world;

    std::vector<Ref<Sector>> sectors;
    std::vector<Ref<Faction>> factions;
    std::vector<Ref<Fleet>> fleets;
    std::vector<Ref<Unit>> updatableUnits;
    std::vector<int> freeUnitIndices;

    std::vector<Ref<UnitClass>> unitClasses;
    std::vector<Ref<UnitClass>> factionAIBuildableShips;
    std::vector<Ref<CargoClass>> cargoClasses;
    std::vector<Ref<ComponentClass>> componentClasses;
    std::vector<Ref<ComponentType>> componentTypes;
    std::vector<Ref<ComponentBayType>> componentBayTypes;
    std::vector<Ref<FactionTypeInfo>> factionTypes;
    float totalShipCapWeight = 0;
    std::shared_ptr<FleetFormation> defaultFleetFormation;

    int curInactiveUnitIndex = 0;
    // The fleets of the pilots a few units ahead in that round, by their place in it, as RequestUnitsAhead found them:
    // its later steps ask for their lines without following each pilot to its fleet again. Where the round wraps or
    // changes, a step may find another unit's fleet there, and only asks for lines that go unread.
    static constexpr unsigned FleetsAheadRing = 4;
    mutable std::array<Ref<Fleet>, FleetsAheadRing> fleetsAhead;
    // In the same way, the pilots with a target among them, none for the others: the steps that ask for what a pilot's
    // fight reads pass the rest by without following them.
    mutable std::array<Ref<NpcPilot>, FleetsAheadRing> fightersAhead;
    int curInactiveFleetIndex = 0;
    // Which of the fleets a few turns ahead in that round run an order that checks the holds, a bit for each turn
    // ahead, as RequestFleetsAhead found them (see Fleet::RequestShipsAhead).
    mutable std::uint32_t fleetsAheadCheckingHolds = 0;
    int curInactiveFleetSpawnerIndex = 0;
    int badGroupCheckIndex = 0;
    std::vector<Ref<Unit>> destroyedUnitsToCleanup;

    Ref<Sector> activeSector;
    Ref<WormholeAnimator> wormholeAnimator;
    float timeScaleOnWormholeEntry = 1;
    bool invulnerableOnWormholeEntry = false;
    int controlledSectorCount = 0;

    Ref<GamePlayer> localPlayer;
    bool playerInCombat = false;
    float playerCombatTimeout = 0;
    Ref<MainCamera> mainCamera;
    std::vector<Ref<CustomParticles>> cameraParticleSystems;
};
