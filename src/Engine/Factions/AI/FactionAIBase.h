#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "Common/Factions/FactionAIType.h"
#include "Common/Factions/FactionSpawnMode.h"
#include "Common/Units/StationPurpose.h"
#include "Engine/Factions/AI/DistressCall.h"
#include "Engine/Factions/AI/MercenaryHireInfo.h"
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"
#include "Engine/Factions/Intel/DiscoverUnitResult.h"
#include "Platform/Scene/Component.h"

class ActiveFleetOrder;
class Cargo;
class DynamicCommsHandler;
class EngineKVO;
class FactionAIAttackModule;
class FactionAIMercenary;
class FactionAIPatrolSettings;
class FactionAISettings;
class FactionAIStrategy;
class FactionAIUnitsUnderAttackProcessor;
class FactionAttitude;
class FactionEmpireExpansionSearch;
class FactionShipBuilder;
class FactionStationBuildRequestProcessor;
class FactionStationBuilder;
class FactionTypeInfo;
class FleetOrder;
class MoveToOrder;
class PatrolOrder;
class NpcPilot;
class Person;
class ProtectOrder;
class ReturnToBaseOrder;
class SectorTarget;
class UnitClass;
struct FactionWarDeclaration;
struct PatrolRouteOptions;
enum class CargoOwnership;
enum class CollectCargoOwnerMode;
enum class RecentAttackType;

// The brain of one non-player faction, and itself the AI of generic factions. A light pass every frame reacts to
// attacks and steps the running searches; a heavy pass every few seconds crews ships, orders idle fleets and builds.
//
// The object starts a cache line, and the fields that the two most frequent readers need lie in two lines each: the
// light pass reads the first line (the engine, beside the base's fields) and the second (the faction, the marks and
// the running searches); a hostility check reads the first (its virtual call) and the third (the settings and the
// hire). The heavy pass, which follows a light one, finds in the second line the times and marks that most often tell
// it a step has nothing to do, and in the third its strategy and the time of its next spawn. A large universe has a
// thousand factions, checked thousands of times a frame and seldom kept in the caches.
class alignas(64) FactionAIBase : public Component {
    COMPONENT(FactionAIBase, Component)

protected:
    Ref<EngineKVO> engine;  // none until Init

private:
    int repairFleetIndex = -1;  // the fleet whose repair was checked last; in the room left before the next line

protected:
    Ref<Faction> faction;

private:
    // What the light pass reads every frame, together. A module is asked only once its mark here says that it has
    // work, and tells its next mark when it has been asked: the time of the oldest attack that waits to be reacted
    // to, and the time the attack module last started scoring targets.
    float underAttackDueMark = std::numeric_limits<float>::infinity();
    float attackDueMark = 0;
    float nextCheckForRepairsTime = 0;
    float nextCheckForIdles = 2;   // the heavy pass's, in the room before the next field
    double rearmCooldownTime = 0;  // scenario time
    std::unique_ptr<FactionStationBuildRequestProcessor> stationBuildRequestProcessor;
    std::unique_ptr<FactionEmpireExpansionSearch> expansionSearch;
    // What the heavy pass asks before it reads the lists and records of its steps, in the rest of the line.
    float mostPowerfulFleetCombatRating = 0;
    float lastExpansionSearchTime = 0;
    // Every AI hears every call in the universe, so a large universe keeps hundreds in each list. The earliest time
    // of call in it, or one before it, kept here: a trim that finds it fresh reads none of the calls. Infinity once a
    // trim has found the list empty, so that an AI that has heard nothing reads not even the list.
    float earliestDistressCallTime = std::numeric_limits<float>::infinity();  // engine time
    uint32_t recentlyLostUnitCount = 0;  // the length of recentlyLostUnits, for a heavy pass with no loss to avenge

protected:
    // Whether the faction is always at war, which every hostility check asks: a line of their own.
    alignas(64) Ref<FactionAISettings> aiSettings;

public:
    std::optional<MercenaryHireInfo> mercenaryHireInfo;

private:
    // Asked for by every heavy pass, as is the time of the next spawn after it.
    std::unique_ptr<FactionAIStrategy> strategy;

public:
    // Saved with the game; times are scenario time
    double NextUnitSpawnTime = 0;
    double LastBuiltUnitTime = 0;
    double LastOrderedPatrolTime = std::numeric_limits<double>::lowest();
    int NumGroupsSpawned = 0;
    int NumUnitsSpawned = 0;

    static constexpr int MaxFactionAlliances = 6;
    static constexpr int MinCreditsForTrading = 2000;
    static constexpr int MaxPlaceableBounty = 25000;
    static constexpr int DefaultMaxJumpDistance = 5;
    static constexpr int DefaultShipBuildCap = 4;            // ships per building step
    static constexpr float CheckForRepairsFrequency = 0.7f;  // least seconds between checks
    static constexpr float CheckForIdleFrequency = 5;
    static constexpr float StealCargoVirtueThreshold = 0.38f;          // below it, anybody's cargo is fair game
    static constexpr float StealHostilesCargoVirtueThreshold = 0.98f;  // from it on, not even an enemy's is
    static constexpr float StolenCargoValueToBountyConversion = 0.5f;
    static constexpr float DestroyedShipValueToBountyConversion = 0.1f;

    FactionSpawnMode ShipBuildSectorMode = FactionSpawnMode::AnySector;
    std::vector<Ref<Sector>> ShipBuildSectors;
    bool ShipBuildOnlyAtOwnedDocks = false;
    float MinInterceptionDistance = 1000;
    float MaxInterceptionDistance = 10000;

    FactionAIBase();
    ~FactionAIBase() override;

    // Life cycle
    static Ref<FactionAIBase> CreateFactionAIType(SceneObject& parent, FactionAIType aiType);  // not yet initialised
    virtual FactionAIType GetAIType() const { return FactionAIType::Generic; }
    virtual void Init();
    void OnNewGame();
    void OnWorldInit();
    void OnNewGameFaction(Faction&) {}
    void ValidateSettings();
    void FindFaction();
    void AutoNameGameObject();
    virtual void UpdateLight();
    void UpdateHeavy();
    // The AI rests from the frame while every step of its passes waits for its clock; whatever gives a step work
    // sooner wakes it.
    void WakeUp();

    Ref<Faction> GetFaction() const { return faction; }
    Ref<EngineKVO> GetEngine() const { return engine; }
    Ref<FactionAISettings> GetAISettings() const { return aiSettings; }
    Ref<FactionTypeInfo> GetFactionTypeInfo() const;
    const FactionAIStrategy* GetStrategy() const { return strategy.get(); }
    void AssignStrategyIfNull();
    std::shared_ptr<DynamicCommsHandler> GetCommsHandlerForPilot(Person& pilot);

    // Leader and retirement
    static bool CanStationHostLeader(const Unit& station);
    float GetStationScoreForLeader(const Unit& station) const;
    static float GetStationScoreForLeaderFromStationPurpose(StationPurpose stationPurpose);
    Ref<Unit> GetBestStationForLeader() const;
    Ref<Person> CreateLeaderPilot();
    bool TryCreateLeaderAtOwnedStationIfNone();
    void PickLeaderFromExisingPilotsIfNone();
    void TryCreateOrPickLeaderIfNone();
    void PlaceLeaderAtBestStation();
    bool RetireFactionWhenNeeded();

    // Home sector and home bases
    Ref<Sector> GetHomeSector() const;
    void AutoSetHomeSectorPosition();
    virtual std::optional<Vector3> GetBestHomeSectorPosition(Sector& homeSector);
    std::optional<Vector3> GetBestHomeSectorPositionFromOwnedStations(Sector& homeSector);
    std::optional<Vector3> GetBestHomeSectorPositionFromFriendlyStations(Sector& homeSector);
    Ref<Unit> GetBestHomeBaseFromFriendlyStations(Sector& homeSector);
    virtual float GetStationScoreAsFleetHomeBase(Unit& station, Ref<Fleet> fleet, float maxRandomness);
    std::optional<SectorTarget> FindBestHomeBaseForFleet(Fleet& fleet);
    void UpdateFleetHomeBase(Fleet& fleet);
    bool IsFleetHomeBaseValid(const Fleet& fleet, Ref<Unit> homeBaseUnit) const;
    virtual bool CanTraverseIntoSector(Sector& sector) const;

    // Pilots
    Ref<Person> GetPilotPrefab() const;
    bool CanUseShip(const Unit& unit) const;
    Ref<Unit> GetFirstUsableShip() const;
    void CreatePilotsAndHandleSurplusShips(bool createPilots);
    Ref<Person> FindPersonNotAttachedToFleet() const;
    int CountPeopleNotAttachedToFleet() const;
    Ref<NpcPilot> FindNpcPilotForUnit(Unit& unit);
    Ref<NpcPilot> FindOrCreateNpcPilotForUnit(Ref<Person> pilotPrefab, Unit& unit);
    Ref<Person> SpawnAndInitialisePerson(Ref<Person> pilotPrefab);
    Ref<NpcPilot> SpawnAndInitialiseNpcPilot(Ref<Person> pilotPrefab, Ref<Unit> unit);
    Ref<NpcPilot> SpawnAndInitialiseNpcPilotWithRandomName(Ref<Person> pilotPrefab, Ref<Unit> unit);
    void AssignAllPilotRanks(bool updateDebugInfo);

    // Forming fleets
    Ref<Fleet> GetFleetPrefab() const;
    void UpdateIdleNpcs();
    std::vector<Ref<Unit>> PopulatePilottedUnitsWithoutAFleet() const;  // strongest first
    void CreateFleets();
    Ref<Fleet> GetBestFleetForUnit(Unit& unit);
    static float GetGroupUnitIntoFleetScore(Unit& unit, Fleet& fleet, int pilotCount);  // lowest is best
    virtual bool CanGroupUnitIntoFleet(Unit& unit, Fleet& fleet, int& pilotCount);
    static int GetPreferredFleetShipCount(const Fleet& fleet);  // drawn anew each time
    virtual bool CanMergeFleetsWithDifferentCloakCapabilities() const { return false; }
    virtual bool GroupStealthShipsTogether() const { return true; }
    static Ref<Fleet> SpawnFleet(Faction& owner, Ref<Fleet> fleetPrefab, Ref<Sector> sector, Vector3 sectorPosition,
                                 Ref<Unit> homeBase = {});
    Ref<Fleet> CreateFleetAndNpcForUnit(Unit& unit);
    Ref<Fleet> CreateFleetAndNpcForUnit(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab, Unit& unit);
    Ref<Fleet> CreateFleetAndNpcForUnitAndAssignStrategy(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab, Unit& unit);
    Ref<Fleet> CreateFleetAndNpcPilotsForUnits(Ref<Fleet> fleetPrefab, Ref<Person> pilotPrefab,
                                               const std::vector<Ref<Unit>>& units);
    virtual void OnNewFleetSpawned(Fleet&) {}
    Ref<Fleet> GetFleetWithFewestUnits() const;
    bool ShouldDisbandFleet(const Fleet& fleet) const;
    void ValidateNewFleetStrategy(const Fleet& fleet) const;

    // Fleet settings and stance
    virtual void SetFleetSettings(Fleet& fleet);
    virtual void SetDefaultFleetStance(Fleet& fleet);
    void SetFleetStance(Fleet& fleet);
    void SetAllFleetStances();
    void SetFLeetInterceptionDistance(Fleet& fleet) const;
    float GetFleetAggression(const Fleet& fleet) const;
    float GetDefaultFleetAggressionForFaction() const;

    // Whether a fleet may be given an order now
    static bool CanUseFleet(const Fleet& fleet);
    static bool CanOrderFleet(const Fleet& fleet);
    static bool HasFleetOrderCooldownTimeElapsed(const Fleet& fleet);
    static bool CanOverrideFleetOrder(const Fleet& fleet, float priority);
    static bool CanOrderFleetAtPriority(const Fleet& fleet, float priority);  // both of the above
    static void OnFleetOrdered(Fleet& fleet);                                 // starts the cooldown
    Ref<Fleet> GetFirstIdleUsableGroup() const;

    // Orders for idle fleets
    void AssignOrdersToIdleFleet(Fleet& fleet);
    virtual void AssignOrdersToIdleFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit);
    virtual void AssignOrdersToTimedOutFleet(Fleet& fleet, Ref<Unit> groupLeaderUnit);
    virtual void AssignOrdersToWarFleet(Fleet& fleet);
    virtual void AssignOrdersToScavengeFleet(Fleet& fleet);
    virtual void AssignDefaultOrderMaxDuration(FleetOrder& fleetOrder);
    virtual void OrderPatrol(Fleet& fleet);
    void OnGroupObjectiveTimeout(Fleet& fleet, ActiveFleetOrder& objective);
    bool TryOrderSellCargo(Fleet& fleet, bool sellEquipment, float lowSpaceThreshold);
    void AssignScavengerOrders(Fleet& fleet);
    bool TryOrderScavengerFleetToRespondToDistressCall(Fleet& fleet);
    bool TryOrderScavengerToRecentlyDestroyedShip(Fleet& fleet);
    void OrderFleetToScavengerInSector(Fleet& fleet, Sector& sector, std::optional<Vector3> customSectorPosition);
    void AssignExploreOrder(Fleet& fleet);
    void OrderExplore(Fleet& fleet);
    MoveToOrder& OrderMoveToRandomSectorPosition(Fleet& fleet, Sector& sector);
    Ref<Fleet> GetFleetToEscort(const Fleet& fleet) const;
    static bool FleetCanHaveEscort(const Fleet& fleet);
    static bool CanEquipmentDealerParkAtStation(const Unit& station);
    FactionAIPatrolSettings& GetPatrolSettingsOrDefault() const;
    CollectCargoOwnerMode GetCollectCargoOwnerMode() const;
    static CollectCargoOwnerMode GetCollectCargoOwnerMode(float virtue);

    // Repair and rearm
    void RepairFleets();
    void RearmFleets();
    bool TryRepairFleet(Fleet& fleet);
    virtual bool CanRepairFleet(const Fleet& fleet) const;
    virtual bool CanRearmFleet(const Fleet& fleet) const;
    static bool DoesFleetHaveRepairOrder(const Fleet& fleet);
    static bool DoesFleetHaveRearmOrder(const Fleet& fleet);
    bool IsGroupActiveMercenaryGroup(const Fleet&) const { return mercenaryHireInfo.has_value(); }

    // Attack and defence
    void RegisterUnitUnderAttack(Unit& attackedUnit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit,
                                 RecentAttackType attackType);
    void HandleUnitUnderAttack(Unit& attackedUnit, Ref<Faction> attackingFaction, Unit& attackerUnit,
                               RecentAttackType attackType);
    void TryOrderUnitToRespondToAttack(Fleet& fleet, Unit& attackerUnit);
    bool TryOrderFleetToFightBack(Fleet& fleet, Unit& attackerUnit);
    ReturnToBaseOrder& OrderFleetReturnToBase(Fleet& fleet);
    void OrderOtherFleetsToDefendAttackedUnit(Unit& attackedUnit);
    static float GetUnitDefendOrderPriority(Unit& unit);
    void AppealToHelpFromControllingFaction(Faction& sectorController, Ref<Faction> attackingFaction,
                                            Sector& attackSector);
    virtual Ref<Unit> GetUnitToDefend(Fleet& fleet, float& priority);
    virtual bool TryOrderFleetToDefend(Fleet& fleet);
    void OrderDefensivePatrol(Fleet& fleet);
    ProtectOrder& OrderFleetToProtectUnit(Fleet& fleet, Unit& unit, float priority);
    ProtectOrder& OrderFleetToProtectSectorTarget(Fleet& fleet, const SectorTarget& target);
    void OrderFleetToProtectFleet(Fleet& fleet, Fleet& targetFleet);
    bool HostilesNearSectorPosition(Sector& sector, Vector3 sectorPosition, float maxDistance) const;
    virtual void NotifyScannedHostileTargetByFleet(Fleet& scanner, Unit& hostileUnit, float distance);
    virtual void NotifyScannedHostileTargetByNpc(NpcPilot& npcPilot, Unit& hostileUnit, float distance);
    bool TryOrderFleetToAttack(Fleet& fleet);
    FactionAIAttackModule* GetAttackModule() const { return attackModule.get(); }

    // Distress calls
    bool FactionTypeShouldSendDistressCalls() const { return true; }
    void SendDistressCalls(Unit& attackedUnit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit);
    static bool FleetNeedsToSendDistressCall(Fleet& fleet, Unit& attackingUnit);
    void SendDistressCallAndToPlayer(Unit& attackedUnit, Ref<Faction> attackingFaction, Ref<Unit> attackingUnit,
                                     Fleet& attackedFleet);
    void SendDistressCall(Unit& attackedUnit, Ref<Fleet> attackedGroup, Ref<Faction> attackingFaction);
    void SendDistressCallToLocalPlayer(Unit& attackedUnit, Ref<Unit> attackingUnit, Ref<Faction> sourceFaction);
    std::string GetDistressCallFromText(Unit& attackedUnit) const;
    const std::vector<DistressCall>& GetRecentDistressCalls() const { return recentDistressCalls; }
    bool TryOrderNavalGroupToRespondToDistressCall(Fleet& fleet);
    std::optional<size_t> GetRespondableDistressCallForRescue(Fleet& responder) const;
    std::optional<size_t> GetRespondableDistressCallForScavenge(Fleet& responder) const;
    bool AreDistressCallParticipantsHostileToUs(const DistressCall& call) const;
    virtual bool IsDistressCallStale(float timeOfCall) const;
    void TrimInvalidDistressCalls();

    // War, peace and alliances
    virtual bool IsAlwaysAtWarWithFaction(Faction& otherFaction) const;
    bool RequestToJoinWar(Faction& requestor, const FactionWarDeclaration& declaration);
    void OnRequestFriendsToJoinWar(FactionWarDeclaration& declaration);
    bool RequestPermissionToDeclareWarOn(Faction&, bool /*isBeingAttacked*/) const { return true; }
    bool RequestEnforcePeace(FactionAttitude& attitude);
    std::optional<int> RequestTruce(Faction& requestor);  // its price; none when refused
    void SetPermanentWarWithFactionAndWorstOpinion(Faction& otherFaction, bool twoWay);
    void OnNewAttitudeWithFaction(Faction& otherFaction, FactionAttitude& attitude);
    virtual std::optional<float> GetInitialOpinionWithDiscoveredFaction(Faction& otherFaction);
    bool ShouldIgnoreNewlyDiscoveredFaction(Faction& otherFaction) const;
    bool AllyWithOtherFactionRandomly(FactionAttitude& attitude);
    int GetTotalNumberOfAlliances() const;
    void BreakAllAlliances();
    void BreakAllianceTwoWay(FactionAttitude& attitude);
    void ProcessRequestForHelp(FactionAIBase& requestor, Ref<Faction> attackingFaction, Sector& attackSector);
    virtual float GetDamageMultiplierForIndirectFireFromNpcFaction(const Faction& sourceFaction) const;

    // Dealings with other factions
    virtual bool RequestDock(Ref<Unit> dockTarget, Ref<Faction> requestorFaction);
    bool WillTradeWith(Ref<Faction> otherFaction) const;
    virtual bool WillSellIntelTo(Ref<Faction> otherFaction) const;
    virtual bool WillSellIntelItemTo(Ref<Faction> buyer, const Unit& unit) const;
    bool RequestHireMercenary(Fleet& mercenaryFleet, Fleet& targetFleet, FactionAIMercenary& mercenary);
    int GetHiredMercenaryHours(Fleet& mercenaryFleet, FactionAIMercenary& mercenary);
    int GetMaxMercenaryHireHours(int hourlyRate) const;
    static Ref<Person> GetActualControllerOfUnit(const Unit& unit);

    // Loose cargo, abandoned units, scans and theft
    virtual void OnNewUnitScanned(Unit& scanner, Unit& scanned, DiscoverUnitResult result);
    void OnUnitScanned(Unit& scannedUnit, Unit& scanningShip);
    float GetPriorityToCollectCargo(const Cargo& cargo) const;
    static bool CanOrderFleetToCollectCargo(Fleet& fleet);
    static bool IsFleetCollectingCargo(const Fleet& fleet);
    void OrderFleetToCollectCargo(Fleet& fleet, Unit& cargo);
    void OrderFleetToClaimUnit(Fleet& fleet, Unit& unit, float priority);
    virtual bool RequestStealCargo(Ref<Faction> ownerFaction, CargoOwnership cargoOwnership);
    virtual bool CanClaimUnit(const Unit&) const { return true; }
    virtual bool RequestCapture(const Unit&) const { return true; }
    void OnClaimedUnit(Unit& targetUnit, Ref<Fleet> claimerFleet);
    void HandleCargoStolen(Ref<Faction> thievingFaction, Ref<Unit> thievingUnit, int cargoValue);
    virtual bool ShouldApplyCargoStolenDamage(const Faction&) const { return true; }

    // Bounties
    void HandleOwnedUnitKilled(Unit& lostUnit, Ref<Unit> attacker, Ref<Faction> attackerFaction);
    bool ShouldPlaceBounty() const;
    bool ShouldPlaceBountyOnUnit(Ref<Faction> unitFaction, Ref<Unit> unit) const;
    void TryPlaceBounty(int bounty, Person& pilot);
    void TryPlaceBountyWithRounding(float bounty, Person& pilot);
    void PlaceRevengeBounty(const UnitClass& lostUnitClass, Ref<Unit> attacker, Ref<Faction> attackerFaction);
    void RandomlyRatOnBountyTarget(Unit& unit);
    void HandleBountyHunterTargetDestroyedByOtherFaction(Fleet& bountyHunterFleet, Faction& attackingFaction);
    bool HasBountyObjectivesTargettingFaction(Faction& targetFaction) const;

    // Requisition points, the budget that limits how much a faction fields
    int GetRawRpProvision() const;
    int GetTotalRpProvision() const;  // scaled by the faction's and the world's multipliers
    int GetTotalRpUsage() const;
    int GetAvailableRequisitionPoints() const;
    int CalculateAvailableRp(float percentage);
    void CalculateRpUsageAndProvision() { CalculateAvailableRp(1); }
    int GetLastRpProvision() const { return lastRpProvision; }
    int GetLastRpUsage() const { return lastRpUsage; }

    // Building
    void UpdateBuilding();
    void SetNextBuildUnitsTime();
    void SetLastBuiltUnitTimeToCurrent();

    FactionShipBuilder& GetShipBuilder();
    const FactionShipBuilder* FindShipBuilder() const { return shipBuilder.get(); }  // none until first used
    virtual void OnBuildShips();
    virtual int GetMaxShipBuildDistFromHomeSector() const { return 6; }
    virtual bool CanBuildShipsInSector(Sector&) const { return true; }
    virtual bool BuildStealthShips() const;
    virtual float GetPreferenceToBuildCloakedShips() const;
    void CacheBuildableShipUnitClasses();
    const std::set<int>& GetCachedBuildableUnitClasses() const { return cachedBuildableUnitClasses; }
    bool IsShipUnitClassValidForBuilding(UnitClass& unitClass) const;
    bool IsUnitClassValidPurposeForBuilding(UnitClass& unitClass) const;
    bool IsUnitClassValidCombatRatingForBuilding(const UnitClass& unitClass) const;
    bool IsUnitClassValidStealthPurposeForBuilding(const UnitClass& unitClass) const;

    FactionStationBuilder& GetStationBuilder();
    virtual void OnBuildStations();
    virtual bool AllowNewStationBuild() const { return true; }
    virtual bool CanBuildStation(const UnitClass&) const { return true; }
    virtual bool CanBuildStationInSector(Sector& sector, const UnitClass& unitClass) const;
    virtual float GetStationTypeBuildPriority(const UnitClass&) const { return 0; }
    virtual int GetPreferredCountOfUnitClass(const UnitClass& unitClass) const;
    bool CanRequestToBuildNewStations() const;
    bool RequestToBuildNewStation(UnitClass& unitClass, Sector& sector, Vector3 sectorPosition);
    bool AnyFleetBuildingStations() const;
    virtual void OnNewStationConstructionStarted(Unit& newStation);
    virtual void OnNewStationFullyConstructed(Unit& newStation);
    int GetUpgradeStationsAvailableCredits() const;
    void UpgradeStations(int availableCredits);

    // Expansion
    void UpdateExpansion();
    void StartExpansionSearch();
    void UpdateExpansionSearch();
    bool IsSearchingForExpansion() const { return expansionSearch != nullptr; }
    void OnExpansionSearchFoundBestSector(Sector& sector);
    bool CanStartConstructionOfSectorControl(Sector& sector) const;
    void CacheMostPowerfulFleet();
    Ref<Fleet> GetStrongestFleet(const std::function<bool(Fleet&)>& predicate, float& bestCombatRating) const;

protected:
    void OnUpdate() override;
    void OnDestroyed() override;

    // What an AI type adds to the shared start-up and heavy pass
    virtual void OnNewGameExtra() {}
    virtual void OnWorldInitExtra() {}
    virtual void UpdateHeavyExtra() {}
    virtual void UpdateHeavyInternal();
    // The time after which the next update may have work, minus infinity while a step works frame by frame.
    virtual float GetNextDueTime() const;

    bool TryOrderFleetToDefendOrAttack(Fleet& fleet, float attackChance);
    void OrderPatrolAwayFromStations(Fleet& fleet, int minNodes, int maxNodes, int maxJumps);
    static bool IsLab(const UnitClass& unitClass);
    bool TrustsEnoughToSellIntel(Ref<Faction> otherFaction) const;  // the wariness of criminals

private:
    struct RecentlyLostUnit {
        Ref<UnitClass> unitClass;
        Ref<Unit> Attacker;
        Ref<Faction> AttackerFaction;
    };

    void FindAIPatrolSettingsIfNull();
    bool ReviewFleetStrategy(Fleet& fleet);
    void InitFLeetOnWorldInit(Fleet& fleet);
    void OnFailedToAssignStrategyToFleet(Fleet& fleet);
    void ReapplyFactionSettingsFromPrefab();
    bool IsFreeToFly(Ref<Person> person) const;
    std::vector<Ref<Unit>> GetUsableShipsStrongestFirst(const std::function<bool(Unit&)>& filter) const;
    int CountShipsJoining(Fleet& fleet) const;
    void OrderNextIdleFleet();
    PatrolRouteOptions GetPatrolRouteOptions() const;
    void QueuePatrol(Fleet& fleet, PatrolOrder& patrol);
    void OrderScouting(Fleet& fleet);
    void OrderTrading(Fleet& fleet);
    void OrderMining(Fleet& fleet);
    void OrderEquipmentDealerTour(Fleet& fleet);
    void OrderEscort(Fleet& fleet);
    void OrderFleetToFlee(Fleet& fleet);
    DistressCall TakeDistressCall(size_t index);
    void HearDistressCall(const DistressCall& call);
    void ConsiderCollectingCargo(Fleet& fleet, Cargo& cargo);
    void ConsiderClaiming(Fleet& fleet, Unit& unit);
    void ConsiderPlacingBounty(float bounty, Ref<Unit> offender, Ref<Faction> offenderFaction);
    void AvengeOldestLoss();
    void ConsiderUpgradingStations();
    void ResentSectorHolder(Faction& holder);

    std::unique_ptr<FactionAIAttackModule> attackModule;
    std::unique_ptr<FactionAIUnitsUnderAttackProcessor> unitsUnderAttackProcessor;
    // Held in place: every wake of the light pass asks it whether it is due, which behind a pointer was a wait on
    // the line of the pointer and then on the rearmer's own; in place, all of it lies on the pointer's old line.
    FactionAIRearmer fleetRearmer{*this};
    std::unique_ptr<FactionShipBuilder> shipBuilder;
    std::unique_ptr<FactionStationBuilder> stationBuilder;
    std::shared_ptr<DynamicCommsHandler> commsHandler;

    std::deque<Ref<Fleet>> idleFleetQueueChecker;

    std::deque<RecentlyLostUnit> recentlyLostUnits;
    std::vector<DistressCall> recentDistressCalls;
    std::map<int, double> lastSentDistressCallTimes;  // by fleet id, calls that reached the player
    std::map<int, float> defendTargetCooldownTime;    // by station id

    std::set<int> cachedBuildableUnitClasses;
    int lastRpProvision = 0;
    int lastRpUsage = 0;
};
