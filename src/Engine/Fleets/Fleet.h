#pragma once

#include <limits>

#include "Common/Factions/FactionStrategy.h"
#include "Common/Fleets/DockedPreference.h"
#include "Common/Fleets/FleetState.h"
#include "Common/Units/ShipHullType.h"
#include "Engine/Fleets/AIObjectiveTarget.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Npcs/RotationYawCache.h"
#include "Engine/Npcs/TargetScanner.h"
#include "Engine/Sectors/SectorObject.h"
#include "Engine/Sectors/SectorTarget.h"

class ActiveFleetOrder;
class CargoClass;
class EngineKVO;
class Faction;
class FleetOrder;
class FleetSettings;
class NpcPilot;
class Unit;
class UnitComponentHolder;
class Wormhole;
struct AISpecificTarget;
struct FleetFormation;

// Ships flown by NPC pilots that act as one. The fleet's own position, the fleet point, travels along a path while
// each pilot flies to a formation slot around it; a queue of orders says where to.
class Fleet : public SectorObject {
    COMPONENT(Fleet, SectorObject)

    // What the engine's tick of the fleet and the ticks of its pilots read of it comes first, in the cache line that
    // the base's sector begins and the two after it: the first two hold what the pilots read as well, the third what
    // only the fleet's tick reads. The target scanner and the navigation target follow. A large universe has thousands
    // of fleets and their pilots, each ticked about once a frame, and each line of a fleet that a tick reads is a wait
    // on memory. The flags come first, into the bytes the base leaves after its own, so that the first line also holds
    // the fleet's id and its combat rating: a faction's passes over its fleets (the search for the strongest, the
    // repair checks) then read one line of each to learn whether it is valid and how strong it is.
    bool hasInit = false;
    bool inCombat = false;
    bool isArmed = false;
    Ref<EngineKVO> engine;
    Ref<Faction> faction;
    Ref<NpcPilot> leader;
    Ref<ActiveFleetOrder> activeOrder;

public:
    Ref<FleetSettings> Settings;

private:
    FleetState curState = FleetState::Idle;

public:
    int UniqueId = -1;

private:
    float cachedCombatRating = 0;

    std::vector<Ref<NpcPilot>> pilots;
    mutable RotationYawCache heading;
    float movementSpeed = 0;
    float preferredSpeed = 0;
    // The order that the running order carries out, kept by SetActiveOrder and by the running order when it changes,
    // only to be asked for ahead of the ticks of the fleet and of its pilots, whose requests have this line (see
    // RequestTickEntries and RequestPilotEntries): a tick never follows it for what it says.
    Ref<FleetOrder> runningFleetOrder;

    std::vector<Ref<UnitComponentHolder>> npcShips;
    Ref<UnitComponentHolder> firstShip;  // npcShips' first, kept by AddShip and ClearShips: a lone ship's, read here
    float cumulativeMovement = 0;
    float cumulativeMovementSinceLastIdle = 0;
    float lastTimeCheckMovementPerSecond = 0;
    float nextUpdateMoveSpeedTime = 0;
    float lastTimeInCombat = 0;
    float nextOrderPathFind = 0;
    float movementPerSecond = 0;

    // A member rather than an optional, whose flag would lie in the scanner's last line and be read by every pilot's
    // look at the hostiles, where the pilots read nothing else of that line.
    FleetTargetScanner targetScanner;
    // The slowest ship's speed, which every speed update reads, shares the scanner's last line.
    float minMoveSpeed = -1;  // negative until computed
    float lastGroupMinMoveSpeedCalculation = 0;
    float combatInterceptionTimeout = 0;
    float lastTimeActiveOrderChanged = -100;
    float lastUpdate = 0;
    alignas(64) AIObjectiveTarget navTarget;  // its first line holds what a fleet under way and its pilots read

public:
    static constexpr int MaxFleetPilots = 8;
    static constexpr float NpcCargoCollectScore_DontCare = 0;
    static constexpr float NpcCargoCollectScore_Never = std::numeric_limits<float>::lowest();
    static constexpr float NpcCargoCollectScore_Always = std::numeric_limits<float>::max();

    struct EquipmentCargo {
        float IncompatibleLoad = 0;
        float IncompatibleValue = 0;
        float CompatibleLoad = 0;
    };

    int Seed = -1;
    std::string Name;  // empty for an automatic name
    FactionStrategy FleetStrategy = FactionStrategy::Unspecified;
    bool ExcludeFromFactionAI = false;
    std::vector<Ref<FleetOrder>> OrderQueue;  // front first; the running order is not in it
    std::optional<float> LastTimeoutTime;
    float LastAiIssuedOrderTime = std::numeric_limits<float>::lowest();

    Event<Fleet&> AllPilotsRemoved;
    Event<Fleet&> AllObjectivesRemoved;

    // Lifecycle. Init comes before the faction is set.
    void Init();
    void Tick();
    void SafeDestroy();
    void DestroyPilots();
    void DestroyPilotsAndShips();
    Ref<EngineKVO> GetEngine() const { return engine; }
    // What the engine's tick of the fleet in its turn reads first, asked for a few fleets ahead of it in three steps
    // (see Unit::RequestTickFields): the fleet's own fields; the entries of its faction, leader, running order,
    // navigation target and of the order that the running order carries out, the place that a new target names and,
    // while the fleet intercepts, its settings; then the faction's engine, the leader, the target, those settings, and
    // the limits of that order, its time-out and longest duration, which the running order's tick checks before
    // anything else it does. The running order's own lines are asked for earlier, with the fleet's ships (see
    // RequestShipsAhead).
    void RequestTickFields() const;
    void RequestTickEntries() const;
    void RequestTickObjects() const;
    // A step after the three, for a target scan in progress: the fields of the first units of its next pass, whose
    // list and entries came with the entries and the objects (see TargetScanner::RequestNextTargets).
    void RequestTickTargets() const;
    // What the tick of one of its pilots reads of the fleet, asked for in three steps as well: the fleet's first line,
    // which points at its object, the two lines that hold its leader, order, settings and pilots, the scanner's list
    // of hostiles and the line of its navigation target; then the entries of the settings and the order, the place of
    // the fleet's object and the route's first point while it is under way; then the settings and the order itself.
    void RequestPilotReads() const;
    void RequestPilotEntries() const;
    void RequestPilotObjects() const;
    // What the engine's tick of a fleet reads of its leader's ship, of its own ships and of its route's next point,
    // asked for further ahead in seven steps: ahead[d], for d from 2 to 8, is the fleet d turns after the one about to
    // tick, or null, and bit d of checkingHolds, kept from one turn to the next, whether it checks its holds, bit 8 + d
    // whether it sums their capacity (see the source).
    static void RequestShipsAhead(const Fleet* const* ahead, std::uint32_t& checkingHolds);
    void SetEngine(Ref<EngineKVO> value);
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Ref<Faction> value);
    bool IsOwnedByPlayer() const;
    bool IsActive() const { return true; }
    bool IsMobile() const { return true; }
    bool IsValid() const override;
    bool ShouldZeroPositionY() const override { return true; }
    float GetObjectRadius() const override { return VeryBasicFleetRadiusCalculation(); }
    float VeryBasicFleetRadiusCalculation() const;

    // Members. Pilots join and leave through NpcPilot::SetFleet.
    void AddNpc(Ref<NpcPilot> npcPilot);
    void RemoveNpc(Ref<NpcPilot> pilot);
    void SetPilotsFleet(Ref<Fleet> fleet);
    const std::vector<Ref<NpcPilot>>& GetNpcPilots() const { return pilots; }  // cheapest ship first
    const std::vector<Ref<UnitComponentHolder>>& GetShips() const { return npcShips; }
    const std::vector<ShipHullType>& GetNpcShipHullTypes() const { return npcShipHullTypes; }
    std::vector<Ref<Unit>> GetUnits() const;  // in pilot order
    int GetPilotCount() const { return static_cast<int>(pilots.size()); }
    bool ContainsUnit(Ref<Unit> unit) const;
    bool AllUnitsInSector(Ref<Sector> targetSector) const;
    Ref<NpcPilot> GetLeader() const { return leader; }
    void SetLeader(Ref<NpcPilot> value);
    Ref<Unit> GetLeaderUnit() const;
    void DesignateLeader();
    void RecacheControlledUnits();
    void NpcPilotsControlShips();
    void DiscoverOwnUnits();
    void LogIfMaxPilotsExceeded() const;
    bool CheckCanAllUnitCloak() const;
    bool GetPrefersCloak() const;

    // State
    FleetState GetCurState() const { return curState; }
    void SetCurState(FleetState value);
    bool IsIdle() const;
    bool IsIdleAndNoObjectives() const;
    void ClearStateAndTarget();
    void StartRegroup() { SetCurState(FleetState::Regrouping); }
    bool RequestUndock(NpcPilot& npcPilot) const;
    DockedPreference GetPreferToDockWhenIdle() const;

    // Orders
    void EnqueueOrder(Ref<FleetOrder> order, bool raiseDialog);
    void InsertOrderInQueue(Ref<FleetOrder> order, int index);
    void InsertOrderAndRequeueActive(Ref<FleetOrder> order);
    void SetOrder(Ref<FleetOrder> order);
    void ClearOrders();
    Ref<ActiveFleetOrder> TakeNextOrder();
    void AssignNextOrder();
    void AssignNextOrderIfNoCurrentOrder();
    Ref<ActiveFleetOrder> GetActiveOrder() const { return activeOrder; }
    void SetActiveOrder(Ref<ActiveFleetOrder> value);
    void NoteRunningFleetOrderChanged();  // the running order now carries out another order, or none
    float GetLastTimeActiveOrderChanged() const { return lastTimeActiveOrderChanged; }
    bool HasAnyOrders() const;
    Ref<FleetOrder> GetCurrentOrNextOrder() const;
    Ref<FleetOrder> GetLastOrder() const;
    bool HasRecentlyTimedOutObjective() const;
    void ValidateNewOrder(FleetOrder& order);
    void ValidateShouldBeAddingOrder();

    // Notices from the running order, and the leader's remarks
    void OnOrderCompleted(ActiveFleetOrder& order, bool silent);
    void OnFleetOrderMaxDurationReached(ActiveFleetOrder& order);
    void OnInvalidFleetOrder(ActiveFleetOrder& order, const std::string& message);
    void OnGroupObjectiveIimeout(ActiveFleetOrder& order);
    void RaiseDialogForNewOrder();
    bool ShouldRaiseDialogEvent() const;

    // The navigation target. The requestor is told when it is reached or cannot be.
    AIObjectiveTarget& GetNavTarget() { return navTarget; }
    const AIObjectiveTarget& GetNavTarget() const { return navTarget; }
    void SetTargetToSectorObject(Ref<ActiveFleetOrder> requestor, Ref<SectorObject> target);
    void SetTargetToFleet(Ref<ActiveFleetOrder> requestor, Ref<Fleet> fleet);
    void SetTargetToUnit(Ref<ActiveFleetOrder> requestor, Ref<Unit> unit);
    void SetTargetToSectorPosition(Ref<ActiveFleetOrder> requestor, Ref<Sector> targetSector, Vector3 position);
    void SetTargetToSectorWorldPosition(Ref<ActiveFleetOrder> requestor, Sector& targetSector, Vector3 worldPosition);
    void SetTargetToCurrentSectorPosition(Ref<ActiveFleetOrder> requestor);
    void SetTargetToDock(Ref<ActiveFleetOrder> requestor, Ref<Unit> dockTarget);
    void SetTargetToWormhole(Ref<ActiveFleetOrder> requestor, Wormhole& wormhole);
    void SetTargetToGroupLeader();
    void ClearTarget() { navTarget.IsActive = false; }
    void ClearTargetIfInvalid();

    // The path
    bool FindPathToTargetWrapper();
    bool RequiresPathFind() const;
    const std::vector<WorldNavpoint>& GetPath() const { return navTarget.Waypoints; }
    std::optional<WorldNavpoint> GetCurrentWaypoint() const;
    Ref<Unit> GetCurrentNavpointTargetUnit() const;
    float GetRequiredDistToTarget(const WorldNavpoint& navpoint) const;
    bool IsNavpointValid(const WorldNavpoint& navpoint, std::string& message) const;
    void HandleControllerReachedGroupNavpoint(NpcPilot& controller);
    void NotifyLeaderReachedNavpoint();

    // Wormholes
    bool IsAboutToEnterGate() const;
    bool RequestGateEntry(NpcPilot&) const { return true; }
    Ref<Wormhole> GetWormholeBeingEntered() const { return enteringGate; }
    // Where a pilot flies into the wormhole being entered.
    Vector3 GetPilotGateEntrySectorPosition(const NpcPilot& pilot) const;
    void SetWormholeBeingEntered(Ref<Wormhole> value);
    int GetPilotsNotInGateTargetSector() const;

    // Formation and speed
    std::shared_ptr<FleetFormation> GetFleetFormation() const { return fleetFormation; }
    void SetFleetFormation(std::shared_ptr<FleetFormation> value) { fleetFormation = std::move(value); }
    void AssignFleetFormationIfNull();
    void SetFormationPositions();
    float GetDefaultFormationScale() const;
    Vector3 GetLocalFormationPositionForPilot(const NpcPilot& pilot) const;
    Vector3 GetPilotFleetFormationSectorPosition(const NpcPilot& pilot) const;
    int GetPilotsMovingToFormationCount() const;
    float CalculateMaxPilotDistFromNavpoint(const AIObjectiveTarget& target) const;
    void NotifyNpcPilotDistanceFromNavpoint(float distance);
    void SetPositionToLeaderShipPosition();
    float GetHeading() const;  // the yaw of the fleet point's forward, in degrees
    float GetMoveSpeed() const { return movementSpeed; }
    float GetPreferredSpeed() const { return preferredSpeed; }
    float GetActualMovementPerSecond() const { return movementPerSecond; }
    bool IsMovingSignificantly() const { return movementPerSecond > 1; }
    float GetCachedMinMoveSpeed();
    float CalculateMoveSpeed();
    float CalculatePreferredSpeed();
    static float CalculatePreferredMoveSpeed(float minMovementSpeed);
    float GetDistanceScorePerMetreTravelled();
    static float GetDistanceScorePerMetreTravelled(float groupMinSpd);

    // Combat
    bool IsArmed() const { return isArmed; }
    bool IsInCombat() const { return inCombat; }
    void SetInCombat(bool value);
    float GetLastTimeInCombat() const { return lastTimeInCombat; }
    void SetLastTimeInCombat(float value) { lastTimeInCombat = value; }
    bool IsUnderAttack() const;
    bool IsUnderAttackBy(const Unit& unit) const;
    bool AllowAttack() const;
    bool AllowCombatInterception() const;
    bool CanMoveIntoCombatState() const;
    bool RequestInterception(NpcPilot& requestor, Unit& target, float distance, float targetScore, bool priorityTarget);
    bool RequestInterceptionInternal(NpcPilot& requestor, Unit& target, float distance, float targetScore,
                                     bool priorityTarget) const;
    void ExtendCombatInterceptionTime(float time);
    void ClearCombatInterception();
    bool IsUnitTargettedByOtherPilots(const NpcPilot& exclusion, const Unit& target) const;
    bool HasPilotsIntercepting() const;
    float GetAdditionalCombatTargetPriority(Unit& combatTarget) const;
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets) const;
    FleetTargetScanner& GetTargetScanner() { return targetScanner; }
    const std::vector<AIGroupHostileTarget>& GetHostileTargets() const { return targetScanner.GetHostileTargets(); }
    bool HasHostileTargets() const { return !GetHostileTargets().empty(); }
    static float GetInterceptScoreThresholdFromAggression(float aggression);
    static float GetAttackTargetScoreThresholdFromAggression(float aggression);
    float GetInterceptScoreThresholdFromAggression() const;
    float GetAttackTargetScoreThresholdFromAggression() const;
    float CalculateSimpleCombatRating() const;
    void UpdateSimpleCombatRating() { cachedCombatRating = CalculateSimpleCombatRating(); }
    float GetCachedSimpleCombatRating() const { return cachedCombatRating; }

    // Cargo, summed afresh
    float CalculateCargoUsage() const;
    float CalculateTotalCargoCapacity() const;
    float GetFreeCargoSpace() const;
    float GetFreeCargoSpace01() const;
    float GetTradableCargoValue() const;
    float GetTradableCargoLoad() const;
    int GetTotalCapacityForCargoCount(CargoClass& cargoClass) const;
    int GetCargoCount(CargoClass& cargoClass) const;
    bool CalculateHasTradableCargos() const;
    EquipmentCargo GetEquipmentCargo() const;
    std::vector<Ref<CargoClass>> GetCargoBayClasses() const;

    // Cargo, up to a minute old (capacity: two minutes)
    void CacheCargoStatsIfStale();
    void CacheCargoUsageStats();
    void InvalidateCargoUsageStats();
    void InvalidateCargoCapacityStats();
    float GetCachedTradableCargoLoad();
    float GetCachedTradableCargoValue();
    float GetCachedIncompatibleEquipmentValue();
    float GetCachedIncompatibleEquipmentLoad();  // always fresh
    float GetCachedCompatibleEquipmentLoad();    // always fresh
    bool HasTradableCargosUsingCache() { return GetCachedTradableCargoValue() > 0; }
    float GetCachedFreeCargoSpace();
    float GetCachedFreeCargoSpace01();
    float GetCachedTotalCargoCapacity();
    float GetCachedCargoUsage();

    // Loose cargo and mining
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const;
    float ScoreCargoCollectFromValue(const CargoClass& cargoClass, int availableQuantity) const;
    bool IsCargoOwnershipCompatible(CargoOwnership cargoOwnership, Ref<Faction> ownerFaction) const;
    bool HasAnyShipGotAMiningTurret() const;
    bool HasAnyShipGotATractorTurret() const;
    bool HasMiningEquipment() const { return HasAnyShipGotAMiningTurret() && HasAnyShipGotATractorTurret(); }

    // Health
    float GetActualHealth() const;
    float GetActualMaxHealth() const;
    float GetActualShieldHealth() const;
    float GetActualMaxShieldHealth() const;
    bool HealthStatsStale() const;
    void CacheHealthStats();
    float GetCachedHealth() { return GetHealthStats().Hull; }
    float GetCachedMaxHealth() { return GetHealthStats().MaxHull; }
    float GetCachedShieldHealth() { return GetHealthStats().Shield; }
    float GetCachedMaxShieldHealth() { return GetHealthStats().MaxShield; }

    // Docking
    void DockAll(Ref<Unit> dock);
    void DockAllAtHomeBase();
    void UndockAll();
    bool AllUnitsAtDock(Ref<Unit> dock) const;
    bool ArePilotsAllAtSameDock() const;
    bool AllShipsDockedAtNavTarget() const;
    bool AllControllersDockCooldownElapsed() const;
    bool IsAnyShipDocked() const;
    bool AreAllShipsUndocked() const { return !IsAnyShipDocked(); }
    bool CanDockAllAtUnit(Unit& dock) const;
    bool CanDockAllAtUnitIgnoreOccupancy(Unit& dock) const;
    bool CanUnitsFitInHangarIgnoreOccupancy(Unit& dock) const { return CanDockAllAtUnitIgnoreOccupancy(dock); }

    // Home base
    const std::optional<SectorTarget>& GetHomeBase() const { return homeBase; }
    bool HasHomeBase() const { return homeBase.has_value(); }
    void SetHomeBase(std::optional<SectorTarget> value) { homeBase = std::move(value); }
    void SetHomeBaseToUnit(Unit& unit);
    void SetHomeBaseToSectorPosition(Ref<Sector> homeSector, Vector3 position);
    Ref<Unit> GetHomeBaseUnit() const;
    bool IsHomeBaseValid() const;
    static bool IsHomeBaseUnitValid(Ref<Unit> unit, const Fleet& fleet);
    Ref<Sector> GetHomeSector() const;
    Ref<Sector> GetHomeSectorOrFactionHomeSector() const;
    Ref<Sector> GetHomeSectorOrCurrent() const;
    Vector3 GetHomeSectorPosition() const;
    Vector3 GetHomeSectorPositionOrCurrent() const;

    // Names
    std::string GetFriendlyName(bool shortName) const;
    std::string GetFriendlyNameNoPrefix(bool shortName) const;
    const std::string& GetDesignation() const;
    const std::string& GetShortDesignation() const;
    void UpdateDesignation() const;
    std::string GetGameObjectName() const;
    void AutoNameGameObject();
    std::string GetFleetStatus() const { return GetFleetStatusText(curState); }
    static std::string GetFleetStatusText(FleetState state);  // empty when idle or moving

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnIsInActiveSectorChanged() override;

private:
    static constexpr float Stale = std::numeric_limits<float>::lowest();

    struct CargoUsage {
        EquipmentCargo Equipment;
        float TradableValue = 0;
        float TradableLoad = 0;
        float FreeSpace = 0;
    };
    struct HealthStats {
        float Hull = -1, MaxHull = -1, Shield = -1, MaxShield = -1;
    };

    void OnFactionChanged(Ref<Faction> oldFaction);
    bool CanAddNpc(Ref<NpcPilot> npcPilot) const;
    void AddNpcPilotInternal(NpcPilot& npcPilot);
    void CacheControlledUnits();
    void AddShip(Ref<UnitComponentHolder> ship);
    void ClearShips();
    void CacheControllerHullTypes();
    void OnAllPilotsRemoved();

    bool IsDisbanded() const { return hasInit && !engine; }  // though its object lasts until the frame ends
    bool CanTick() const;
    void UpdateIsInCombat();
    void UpdateState(float elapsedTime);
    void UpdateIdleFleet();
    void UpdateGroupRegrouping();
    void UpdateGroupCombatInterception();
    void UpdateGroupEnteringGate();
    void UpdateMoveToTargetState(float elapsedTime);
    void UpdateMoveSpeed();
    void SampleMovement();
    bool RequiresRegroup(float maxDistanceFromNavpoint) const;
    bool RequestRegroup() const;

    void InitOrderAndInsertInQueue(FleetOrder& order, int index);
    void SendPlayerCompletedMessage(ActiveFleetOrder& order);

    void OnTargetSet(Ref<ActiveFleetOrder> requestor);
    bool IsPathFindDue() const;
    bool FindPathToTarget();
    std::optional<WorldNavpoint> GetDestination() const;
    void OnPathFindFailed();
    bool AdjustTargetForLastKnownPosition(Unit& targetUnit, WorldNavpoint& destination) const;
    bool NavigateToWaypoint(const WorldNavpoint& navpoint, float elapsedTime, bool isLastWaypoint);
    Vector3 GetApproachPosition(const WorldNavpoint& navpoint) const;
    void MoveFleetPoint(Vector3 direction, float step);
    float GetFarthestSlotDistance() const;
    bool HasSlotInsideObstacle() const;
    void TakeArrivalRotation();
    void OnPilotReachedPathNavpoint(NpcPilot& pilot);
    void OnPilotReachedRegroupNavpoint(NpcPilot& pilot);
    void OnPilotReachedGate(NpcPilot& pilot);
    void OnLeaderReachedNavpoint();
    bool HandleWaypointReached();
    void OnAllWaypointsRemoved();
    bool TryToDockControllerAtNavpoint(NpcPilot& controller, Ref<Unit> dock);
    void InitGateEntry();
    void UpdateRandomWormholeExitPosition(Wormhole& wormhole);
    void SetPositionToWormholeExit(Wormhole& gate);
    void SendShipThroughGate(NpcPilot& pilot, Wormhole& gate);

    void AssignCachedFormationPositions();
    void PlaceFleetPoint(Vector3 position, Quaternion rotation);
    void DockEachShip(Ref<Unit> dock);
    const HealthStats& GetHealthStats();

    std::optional<SectorTarget> homeBase;
    mutable std::string designation;  // both made from the seed when first asked for
    mutable std::string shortDesignation;

    std::vector<ShipHullType> npcShipHullTypes;
    bool canAllUnitsCloak = false;

    float nextRegroupCheck = 0;
    float regroupCoolDownTime = 0;
    float offsetFromJumpgate = 0;  // sideways, so that fleets do not queue on one spot
    Vector3 wormholeExitSectorPosition;
    Quaternion wormholeExitRotation;
    Quaternion wormholeEntryRotation;       // the fleet's heading on reaching the gate being entered
    bool hasWormholeEntryRotation = false;  // not when the passage was taken up again beyond it

    std::shared_ptr<FleetFormation> fleetFormation;
    float leastFormationScale = 0;  // the tightest scale that keeps its largest ships' slots clear of each other
    Ref<Wormhole> enteringGate;

    CargoUsage cachedCargoUsage;
    float lastTimeCachedCargoUsageStats = Stale;
    float cachedTotalCargoCapacity = 0;
    float lastTimeCachedTotalCargoCapacity = Stale;
    // A repair check of the faction AI reads the stamp and then the sums: they share a line, which nothing else of
    // the fleet's holds (a large universe has left it in memory by the time the check comes round to the fleet).
    alignas(32) float lastCachedHealthStatsTime = -100;
    HealthStats cachedHealth;
};
