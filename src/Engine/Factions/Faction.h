#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>

#include "Common/Factions/FactionType.h"
#include "Common/Units/StationPurpose.h"
#include "Common/Units/TradeType.h"
#include "Common/Units/UnitType.h"
#include "Engine/Factions/FactionTransaction.h"
#include "Engine/Factions/ICreditsSource.h"
#include "Engine/Factions/Relations/FactionAttitude.h"
#include "Engine/Factions/Relations/FactionStanceSet.h"
#include "Engine/Factions/TradeNetwork/TraderBuyerIndex.h"
#include "Engine/Factions/War/FactionRecentDamage.h"
#include "Platform/Scene/Component.h"
#include "Utils/FlatIntMap.h"

class ActiveFleetOrder;
class AvatarProfile;
class CargoTrader;
class EngineEconomySettings;
class EngineKVO;
class FactionAIBase;
class FactionAISettings;
class FactionBountyBoard;
class FactionFleetComposition;
class FactionHeatmap;
class FactionIntel;
class FactionIntelProcessor;
class FactionIntelScanner;
class FactionRecentDamageSettings;
class FactionSettings;
class FactionSpawnerSpawnType;
class FactionStats;
class FactionTradeNetwork;
class FactionTypeInfo;
class Fleet;
class FleetFormationStyle;
class MissionSpec;
class Person;
class PilotRankingSystem;
class Sector;
struct FactionWarDeclaration;
enum class DamageDirectType;
enum class FactionAIType;

// One side in the universe, the player's included. It holds the credits, units, fleets and people of that side,
// its attitude to every faction it has met, and what it knows of the universe.
class Faction : public Component, public ICreditsSource {
    COMPONENT(Faction, Component)

private:
    // What every frame reads of each faction, together and first: a large universe has a thousand factions, which do
    // not stay in the caches from one frame to the next.
    Ref<EngineKVO> engine;
    float nextFactionAIUpdate = 0;
    float nextRecentAttacksChkTime = 0;
    // Whether the intel processor may hold detections, so that the frame reads the processor only then.
    bool intelQueued = false;
    friend class FactionIntelProcessor;
    void OnIntelQueued();

public:
    // Beside the flag above, in the room it leaves before the kind: the update asks it every time, to learn whether
    // the faction's recent damage and hostilities are its to check, and so when it is next due.
    bool DynamicFactionAttitudes = false;  // off: damage never leads to war, nor time to peace
    // In the room left before the processor: every sighting that the processor hands on asks the faction's kind, and
    // the frame has just read this line to learn whether the processor has work.
    FactionType factionType = FactionType::None;
    std::shared_ptr<FactionIntelProcessor> IntelProcessor;

private:
    // The faction whose update processed detections next after this one's, the last time this one's did: its update
    // asks, while its own turns run, for what the next one's first turns will read (see FactionIntelProcessor::Update).
    // Only a hint, none or out of date at times, and on this line, which the round of updates asks for ahead.
    Ref<Faction> nextProcessingIntel;
    void NoteProcessingIntel();

public:
    // What a hostility check reads of a faction, together: a sighting asks it both ways, of two factions that a large
    // universe seldom keeps in the caches. The factions that the game makes have ids from FirstGeneratedId up, a
    // thousand in a large universe, and beside the id is the asking faction's stance towards each of those that it
    // does not hold Neutral, few enough to lie in this line for nearly every faction: a check reads this line of
    // each faction and, for a generated id, nothing else. The attitudes themselves lie further down, by target id in
    // a table for the low ids of authored factions and in a map for any other; `relations` holds the same in order
    // of creation. An attitude's stance is written only through SetAttitudeNeutrality, which files it here too, so
    // the two cannot differ.
    alignas(64) int UniqueId = -1;

private:
    Ref<FactionAIBase> factionAi;

public:
    // In the room that the references leave before the tables: every sighting of a unit asks it of the unit's
    // faction, just before its check of hostility reads this line, where the flag lay on a line of its own.
    bool IsIgnoredByAI = false;

private:
    // By id - FirstGeneratedId; a code that is none of the three stances defers to the attitude.
    FactionStanceSet stanceByGeneratedId;
    // Here rather than at the end, so that the vectors below, the fleets and the attitudes among them, lie where the
    // start and the end that every walk over one reads share a line.
    size_t hostilityTimeoutCheckIndex = 0;

public:
    static constexpr float WorstOpinion = -1;
    static constexpr float UnfriendlyOpinion = -0.5f;
    static constexpr float SlightlyUnfriendlyOpinion = -0.25f;
    static constexpr float NeutralOpinion = 0;
    static constexpr float SlightlyFriendlyOpinion = 0.25f;
    static constexpr float FriendlyOpinion = 0.5f;
    static constexpr float BestOpinion = 1;
    static constexpr float MinOpinionForOtherFactionToDock = -0.4f;

    static constexpr float LowVirtue = 0.3f;
    static constexpr float SlightlyLowVirtue = 0.4f;
    static constexpr float NeutralVirtue = 0.5f;
    static constexpr float SlightlyHighVirtue = 0.6f;
    static constexpr float HighVirtue = 0.7f;

    std::string Name;
    std::string ShortName;
    std::string Description;
    Colour TeamColour{1, 1, 1, 1};

    // Personality, each 0..1
    float TradeEfficiency = 0.5f;
    float Aggression = 0.5f;
    float Virtue = 0.5f;
    float Greed = 0.5f;
    float Cooperation = 0.5f;

    bool IsCivilian = false;
    bool WasSeeded = false;
    bool DestroyWhenNoUnits = false;
    bool CreateMissions = false;
    bool ShouldFactionShowMissionSpecs = true;
    bool TradeIllegalGoods = false;
    bool CouldHaveFleetsWithRestrictedSpend = false;  // net worth then counts order budgets
    std::vector<Ref<CargoClass>> RestrictedTradeGoods;

    int AdditionalRpProvision = 0;
    float RequisitionPointMultiplier = 1;
    float MinAIUnitControllerCombatEfficiency = 0.25f;
    float MaxAIUnitControllerCombatEfficiency = 1;
    std::vector<Ref<AvatarProfile>> PersonAvatarProfiles;
    Ref<FleetFormationStyle> PreferredFormationStyle;
    Ref<PilotRankingSystem> pilotRankingSystem;
    Ref<FactionSpawnerSpawnType> SpawnType;

    Ref<FactionIntel> Intel;
    Ref<FactionIntelScanner> IntelScanner;
    Ref<FactionHeatmap> Heatmap;
    Ref<FactionAISettings> AISettings;
    Ref<FactionStats> Stats;

    Event<Unit&, Ref<Unit>, Ref<Faction>> UnitLost;  // the lost unit, its destroyer, the destroyer's faction

    // Life cycle
    ~Faction() override;
    void Init();
    void SafeDestroy();
    // The faction and its AI rest from the frame until their next work is due; whatever makes work sooner wakes them.
    void WakeUp();
    void DestroyAllFactionPeople();
    Ref<EngineKVO> GetEngine() const { return engine; }
    void SetEngine(Ref<EngineKVO> value);  // registers with the new engine, deregisters from the old
    bool IsValidInGame() const { return static_cast<bool>(engine); }
    virtual void OnNewGameFaction(Faction&) {}
    double GetSpawnTime() const { return spawnTime; }
    void SetSpawnTime(double value) { spawnTime = value; }
    void SetSpawnTimeToCurrent();
    static FactionSettings& GetFactionSettings();

    // Kind
    bool IsPlayerFaction() const;
    bool IsAIFactionType() const;
    bool IsCivilianFromFactionType() const;
    bool IsFreelancer() const;
    bool IsGang() const;
    bool IsFreelancerOrGang() const;
    bool IsMinor();
    Ref<FactionTypeInfo> GetFactionTypeInfo() const { return factionTypeInfo; }
    void SetFactionTypeInfo(Ref<FactionTypeInfo> value) { factionTypeInfo = value; }
    Ref<FactionTypeInfo> FindFactionTypeInfo() const;
    std::string GetFactionTypeDescription();
    static std::string GetFactionTypeDescription(Faction& faction);
    std::string GetReputationDescription() const;

    // Names
    std::string GetShortNameElseLong() const;
    std::string GetLongNameElseShort() const;
    std::string GetShortFriendlyName() const;
    std::string GetFriendlyName(bool shortName = false) const;
    bool HasGeneratedName() const { return generatedNameId >= 0; }
    int GetGeneratedNameId() const { return generatedNameId; }
    void SetGeneratedNameId(int value) { generatedNameId = value; }
    int GetGeneratedSuffixId() const { return generatedSuffixId; }
    void SetGeneratedSuffixId(int value) { generatedSuffixId = value; }
    void ClearGeneratedName();
    void UpdateGeneratedName();
    void AutoNameGameObject();

    // AI
    Ref<FactionAIBase> GetFactionAI() const { return factionAi; }
    void SetFactionAI(Ref<FactionAIBase> value) { factionAi = value; }
    void CreateAISettingsIfNull();
    void CreateOrInitFactionAIIfNeeded();
    void CreateAndInitFactionAIFromType(FactionAIType aiType);
    float GetNextFactionAIUpdate() const { return nextFactionAIUpdate; }
    void SetNextFactionAIUpdate(float value);
    void OnGroupObjectiveTimeout(Fleet& fleet, ActiveFleetOrder& objective);

    // Units. The lists are live: walk a copy while units may come or go.
    const std::vector<Ref<Unit>>& GetUnits() const { return units; }
    const std::vector<Ref<Unit>>& GetUnitsByType(UnitType type) const;
    void AddUnit(Unit& unit);
    void RemoveUnit(Unit& unit);
    void ClaimUnit(Unit& unit, Ref<Fleet> claimingFleet, bool silent);
    void CaptureUnit(Unit& unit, bool silent);
    bool RequestCapture(Unit& unit);
    void PowerUpStations();
    FactionFleetComposition& GetFleetComposition();

    // Counts. The estimates are cheaper, and include units that are being destroyed.
    int GetValidShipCount() const;
    int GetValidStationCount() const;
    int GetValidStationPurposeCount(StationPurpose purpose) const;  // kept, not counted: see CountLivingStation
    int GetValidNonMinorStationCount() const;
    int GetValidShipAndStationCount() const;
    bool AnyValidShipsAndStations() const;
    int GetCountOfUnitType(UnitType type) const;
    int EstimateShipAndStationCount() const;
    int EstimateCountOfNonMinorShip() const;
    int EstimateCountOfNonMinorStation() const;
    int EstimateNonMinorShipAndStationCount() const;

    // People, fleets and job offers. Fleets and offers enter and leave their lists themselves.
    const std::vector<Ref<Person>>& GetPeople() const { return people; }
    void AddPilot(Person& person);
    void RemovePilot(Person& person);
    Ref<Person> GetLeaderPerson() const { return leaderPerson; }
    void SetLeaderPerson(Ref<Person> value);
    Ref<Person> GetPilotNearbyToPosition(Sector& sector, Vector3 sectorPosition, float radius) const;
    void RemoveRankingSystemCompletely();
    std::vector<Ref<Fleet>>& GetFleets() { return fleets; }
    const std::vector<Ref<Fleet>>& GetFleets() const { return fleets; }
    // The fleets whose running order is to build a station of this purpose, of a class that is set.
    int GetCountOfFleetsBuildingStationOfPurpose(StationPurpose purpose);

    // What the counts above keep, told by the units and fleets as they change. A station that is listed here and
    // valid and not destroyed moves the count of its purpose by one as it comes or goes.
    void CountLivingStation(StationPurpose purpose, int change);
    // A fleet of this faction whose running order may have become one to build a station, or that joined it.
    void NoteFleetRunningOrderChanged(Fleet& fleet);
    std::vector<Ref<MissionSpec>>& GetMissionSpecs() { return missionSpecs; }

    // Sectors
    Ref<Sector> GetHomeSector() const { return homeSector; }
    void ChangeHomeSector(Ref<Sector> newSector);
    void FindAndPickHomeSectorIfNull();
    Ref<Sector> PickHomeSectorFromOwnedUnits();
    std::string GetFactionHomeSectorDescription() const;
    std::optional<Vector3> GetHomeSectorPosition() const { return homeSectorPosition; }
    void SetHomeSectorPosition(std::optional<Vector3> value) { homeSectorPosition = value; }
    const std::vector<Ref<Sector>>& GetControlledSectors() const { return controlledSectors; }
    int GetControlledSectorCount() const { return static_cast<int>(controlledSectors.size()); }
    void OnSectorControlled(Sector& sector);
    void OnSectorNotControlled(Sector& sector);
    std::set<int>& GetAutopilotExcludedSectors() { return autopilotExcludedSectors; }
    void ToggleAllowSectorNavigation(Ref<Sector> sector);
    Ref<Sector> CalculateNearestControlledSectorToHomeSector(int& jumpDistance) const;
    Ref<Faction> CalculateNearestControlledSectorFactionToHomeSector(int& jumpDistance) const;
    Ref<Faction> GetNearestControlledSectorFactionToHomeSector();
    bool IsNearestControlledSectorFactionStale() const;
    void CacheNearestControlledSectorFaction();

    // Bounties
    Ref<FactionBountyBoard> GetBountyBoard() const { return bountyBoard; }
    void SetBountyBoard(Ref<FactionBountyBoard> value);
    void FindBountyBoard();
    FactionBountyBoard& FindOrCreateBountyBoard();
    Ref<FactionBountyBoard> GetNearestBountyBoardToHomeSector();
    void RemoveAllPlacedBounty();

    // Credits
    int GetCredits() const override { return credits; }
    void SetCredits(int value) override;  // clamped to 0..FactionConstants::MaxCredits
    bool IsAffordable(int creditsCost) const { return credits >= creditsCost; }
    bool IsAffordableConsideringReserve(int creditsCost) override;
    int GetCreditsReserve();
    void SetCreditsReserve(int value);
    int GetCreditsAboveReserve() { return credits - GetCreditsReserve(); }
    int RecalculateCreditsReserve() const;
    int GetBaseCreditsReserve() const;

    // Transactions. A credits source, when given, pays or is paid in the faction's place.
    void ApplyTransaction(int creditsValue, FactionTransactionType transactionType, Ref<Faction> otherFaction = {},
                          Ref<Unit> location = {}, Ref<CargoClass> relatedCargoClass = {},
                          Ref<UnitClass> relatedUnitClass = {},
                          FactionTransactionTaxType taxType = FactionTransactionTaxType::None,
                          std::optional<int> relatedCount = {}, ICreditsSource* creditsSource = nullptr);
    // A trade in which the other faction pays or is paid.
    void RegisterNormalTradeWithFaction(Ref<Unit> tradeStation, Ref<Faction> otherFaction, float tradeValueToUs,
                                        FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass = {},
                                        Ref<UnitClass> relatedUnitClass = {}, std::optional<int> relatedCount = {},
                                        ICreditsSource* creditsSource = nullptr);
    // A service or a ship, on which only the tax reaches another faction.
    void RegisterTaxedTradeWithFaction(Ref<Unit> tradeStation, Ref<Faction> otherFaction, float tradeValueToUs,
                                       FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass = {},
                                       Ref<UnitClass> relatedUnitClass = {}, std::optional<int> relatedCount = {});
    void GiveTaxToControllingFaction(Ref<Unit> placeOfTrade, float tradeValueToUs,
                                     FactionTransactionType transactionType, Ref<CargoClass> relatedCargoClass = {},
                                     Ref<UnitClass> relatedUnitClass = {}, std::optional<int> relatedCount = {});
    void ProvideTaxFromTransaction(float transactionValue, float taxRate, Ref<Faction> otherFaction,
                                   Ref<Unit> tradeLocation, FactionTransactionTaxType taxType,
                                   Ref<CargoClass> relatedCargoClass = {}, Ref<UnitClass> relatedUnitClass = {},
                                   std::optional<int> relatedCount = {});
    static FactionTransactionTaxType GetTaxTypeFromTransactionType(FactionTransactionType transactionType);
    const std::vector<FactionTransaction>& GetRecentTransactions() const { return recentTransactions; }  // newest first
    void SetRecentTransactions(std::vector<FactionTransaction> value) { recentTransactions = std::move(value); }
    float GetLastTransactionTime() const { return lastTransactionTime; }

    // Net worth and statistics
    int64_t CalculateNetWorth() const;
    int64_t GetCachedNetWorth();
    bool IsNetWorthStale() const;
    void UpdateNetWorth();
    int64_t GetHighestEverNetWorth() const { return highestEverNetWorth; }
    void SetHighestEverNetWorth(int64_t value) { highestEverNetWorth = value; }
    void UpdateHighestEverNetWorth();
    float GetRelativeNetWorthTo(Faction& faction);
    static float GetRelativeNetWorthTo(int64_t ourNetWorth, Faction& faction);
    FactionStats& GetOrCreateStats();
    void CreateStats();
    void CreateStatsIfNull();
    void RecordStartingStats();

    // Prices
    float MarkupPriceMultiplier(TradeType tradeType, float priceMultiplier) const;
    int GetMarkedUpPrice(TradeType tradeType, float price) const;
    int GetMarkedUpPriceAfterOpinionChange(TradeType tradeType, float price, Ref<Faction> otherTrader,
                                           float priceMultiplier = 1) const;
    float ApplyFactionOpinionToPriceMultiplier(TradeType tradeType, Ref<Faction> otherTrader,
                                               float priceMultiplier) const;
    float GetOpinionPriceMultiplierChange(TradeType tradeType, Ref<Faction> otherTrader,
                                          const EngineEconomySettings& economy) const;
    static float GetOpinionPriceMultiplierChange(TradeType tradeType, const EngineEconomySettings& economy,
                                                 float opinion);

    // What and where the faction trades
    bool WillBuyCargoType(const CargoClass&) const { return true; }
    bool WillTradeCargoType(CargoClass& cargoClass) const;
    const std::vector<Ref<CargoTrader>>& GetValidTraderTargets();  // a cache: entries may have been destroyed since
    // Those of the valid trader targets that buy the class, in the same order.
    std::span<const Ref<CargoTrader>> GetValidTraderTargetsBuying(const CargoClass& cargoClass);
    void RecacheValidTradeTargetIfNeeded();
    void RecacheValidTraderTargets();
    void InvalidateTraderTargets();
    void CheckValidTraderTarget(Unit& unit);
    void RemoveValidTraderTarget(Unit& dock);
    bool ValidTraderTargetsFoundRefinery() const { return validTraderTargetsFoundRefinery; }
    const std::shared_ptr<FactionTradeNetwork>& GetTradeNetwork() const { return tradeNetwork; }
    void SetTradeNetwork(std::shared_ptr<FactionTradeNetwork> value) { tradeNetwork = std::move(value); }
    void CreateTradeNetworkIfRequired();

    // Attitudes. Creating one tells the AI, which may at once change attitudes on both sides; an attitude that a
    // save brings back is made without telling it, since the save holds the stance and opinion that it had.
    const std::vector<std::shared_ptr<FactionAttitude>>& GetRelations() const { return relations; }
    FactionAttitude* GetAttitude(Ref<Faction> faction) const;
    bool HasAttitudeToFaction(Ref<Faction> faction) const { return GetAttitude(faction) != nullptr; }
    // none towards no faction or this one
    FactionAttitude* GetOrCreateAttitude(Ref<Faction> faction, bool tellAi = true);
    FactionAttitude* CreateNewAttitude(Faction& faction, bool tellAi = true);
    void CreateAttitudeIfNone(Ref<Faction> faction);
    FactionAttitude* CreateOrSetAttitude(Faction& targetFaction, float opinion, Neutrality neutrality);
    // The one way to change the stance of one of this faction's attitudes; another's attitude is refused (throws). It
    // raises no war or peace: that is SetNeutralityWith's.
    void SetAttitudeNeutrality(FactionAttitude& attitude, Neutrality neutrality);
    void RemoveAttitude(Faction& targetFaction);
    void DiscoverAllFactions();
    bool IsKnownToPlayer();

    // Neutrality. "Always hostile" is the AI's standing enmity, whatever stance is stored.
    Neutrality GetNeutralityWithInternal(Ref<Faction> faction) const;
    Neutrality GetNeutralityWith(Ref<Faction> faction) const;
    bool IsHostileTo(Ref<Faction> faction) const;
    bool IsHostileTo(const Unit& unit) const;
    bool IsHostileTo(const Person& person) const;
    bool IsHostileToOrAlwaysHostileTo(Ref<Faction> faction) const;
    bool IsHostileToOrAlwaysHostileTo(const Unit& unit) const;
    bool IsAlwaysHostileToFaction(Ref<Faction> faction) const;
    bool IsAlliedTo(Ref<Faction> faction) const;
    static bool IsFactionHostileTo(Ref<Faction> sourceFaction, Ref<Faction> targetFaction);
    static bool IsEitherFactionHostileTo(Ref<Faction> sourceFaction, Ref<Faction> targetFaction);
    void SetNeutralityWith(Ref<Faction> faction, Neutrality neutrality);
    bool SetAsHostileTo(Ref<Faction> faction, bool permanentWar = false, bool makeAlliesHostile = false);
    void SetAsHostileToTwoWay(Faction& faction, bool permanentWar = false);
    void SetAsNeutralWith(Ref<Faction> faction);
    void SetAsPeaceTwoWay(Faction& faction);
    void MakePeace(Ref<Faction> otherFaction);
    static void MakePeace(Faction& faction1, Faction& faction2);
    void SyncNeutrality(Faction& faction);
    void SyncNeutralityIfAttitudeExists(Faction& faction);
    void UpdateHostilityCoolDownTime(FactionAttitude& attitude, float currentOpinion) const;
    float GetHostilityCoolDownTime(float currentOpinion) const;  // seconds
    std::vector<Ref<Faction>> GetFactionsWithNeutrality(Neutrality neutrality) const;
    std::vector<Ref<Faction>> GetEnemies() const { return GetFactionsWithNeutrality(Neutrality::Hostile); }
    std::vector<Ref<Faction>> GetAllies() const { return GetFactionsWithNeutrality(Neutrality::Allied); }

    // Opinion, -1..1
    float GetOpinion(Ref<Faction> faction) const;
    float GetOpinionNormalized(Ref<Faction> faction) const;
    std::optional<float> GetEffectiveOpinionOrNull(Ref<Faction> faction) const;  // enemies -1, allies 1
    static float NormalizeOpinion(float opinion) { return (opinion + 1) * 0.5f; }
    static float ClampOpinion(float value);
    void SetOpinionWith(Ref<Faction> faction, float opinion);
    void SetOpinionWithTwoWay(Faction& faction, float opinion);
    void ChangeOpinion(Ref<Faction> faction, float change);
    void ChangeOpinion(FactionAttitude& attitude, float change);
    void ApplyTradeValueToAttitudes(Ref<Faction> otherFaction, float tradeValue);
    void ChangeVirtue(float newVirtue);
    // The known factions whose effective opinion of this one lies beyond the given value.
    std::vector<Ref<Faction>> GetKnownFactionsWithOpinionLessThan(float opinion);
    std::vector<Ref<Faction>> GetKnownFactionsWithOpinionGreaterThan(float opinion);

    // Docking at this faction's units
    bool RequestDock(Ref<Unit> dockTarget, Ref<Faction> requestorFaction);
    bool RequestDock(Ref<Unit> dockTarget, const Unit& requestor);
    bool RequestDockByAttitude(Ref<Faction> requestorFaction) const;
    void UndockAllShipsOfFaction(Faction& faction);

    // Harm done to and by this faction
    void HandleDamageFromSource(float damage, Ref<Faction> sourceFaction, Ref<Unit> sourceUnit,
                                DamageDirectType damageDirectType);
    void HandleOwnedUnitKilled(Unit& lostUnit, UnitClass& lostUnitClass, Ref<Unit> attacker,
                               Ref<Faction> attackerFaction, DamageDirectType damageDirectType);
    void HandleOwnedPersonKilled(Person& person, Ref<Unit> killerUnit, Ref<Faction> killerFaction,
                                 DamageDirectType damageDirectType);
    void HandleKilledAnotherFactionsUnit(Unit& killedUnit, Ref<Unit> killerUnit, Ref<Faction> killedUnitFaction);
    void HandleCargoStolen(Ref<Faction> thievingFaction, Ref<Unit> thievingUnit, int cargoValue);
    void OnUnitScanned(Unit& scannedUnit, Unit& scanningShip);
    void OnIntelDatabaseChanged();

    // Recent damage and war
    static FactionRecentDamageSettings& GetRecentDamageSettings();
    std::vector<FactionRecentDamage> GetRecentDamageItems() const;
    FactionRecentDamage* GetRecentDamageItem(Ref<Faction> faction);
    FactionRecentDamage& GetOrCreateRecentDamageItem(Faction& faction);
    float GetRecentDamageFrom(Ref<Faction> targetFaction) const;
    void RemoveRecentDamageFrom(Ref<Faction> faction);
    void UpdateRecentDamageReceived();
    void UpdateHostilities();
    float GetRecentAttacksThreshold(float opinion) const;
    bool SetHostileIfRecentAttackThresholdBreach(Faction& damageInflictorFaction, float damageReceived);
    static bool ShouldShowPlayerNotificationForNpcWar(const FactionWarDeclaration& warDeclaration);
    bool RequestToJoinInWar(Faction& requestor, const FactionWarDeclaration& warDeclaration);
    void RequestHelpAgainstAttackingFaction(FactionAIBase& requestor, Ref<Faction> attackingFaction,
                                            Sector& attackSector);

protected:
    void OnUpdate() override;

private:
    void RestUntilDue();
    void CreateCompanions();
    void TakeUnitFromItsOwner(Unit& unit);
    void OnMadeHostileTo(FactionAttitude& attitude);
    void OnMadePeaceWith(const FactionAttitude& attitude);
    void CheckRecentDamage(FactionRecentDamage& record);
    void SetAttitudeById(int targetId, std::shared_ptr<FactionAttitude> attitude);  // none: forgets it
    void SetStanceById(int targetId, Neutrality neutrality);  // for the ids that stanceByGeneratedId covers
    friend class FactionAttitude;
    void FileOpinion(int place, float opinion) { opinionByGeneratedPlace[static_cast<size_t>(place)] = opinion; }
    static void DissipateRecentDamageReceived(FactionRecentDamage& recentDamage);
    static void GenerateNotificationsForWar(Faction& damageInflictorFaction,
                                            const FactionWarDeclaration& warDeclaration);

    Ref<FactionTypeInfo> factionTypeInfo;
    Ref<FactionBountyBoard> bountyBoard;
    double spawnTime = 0;
    int generatedNameId = -1;
    int generatedSuffixId = -1;

    std::vector<Ref<Unit>> units;
    std::map<UnitType, std::vector<Ref<Unit>>> unitsByType;
    std::shared_ptr<FactionFleetComposition> fleetComposition;
    std::vector<Ref<Person>> people;
    Ref<Person> leaderPerson;
    std::vector<Ref<Fleet>> fleets;
    // Every fleet that builds a station and some that no longer do: a fleet is added whenever its running order
    // becomes one or it joins with one, and dropped by a count that finds it no longer builds, so that counting the
    // builders does not visit every fleet.
    std::vector<Ref<Fleet>> possibleStationBuilders;
    std::vector<std::pair<StationPurpose, int>> livingStationsByPurpose;  // no purpose twice; counts not negative
    std::vector<Ref<MissionSpec>> missionSpecs;

    Ref<Sector> homeSector;
    std::optional<Vector3> homeSectorPosition;
    std::vector<Ref<Sector>> controlledSectors;
    std::set<int> autopilotExcludedSectors;
    Ref<Faction> cachedNearestControlledSectorFaction;
    float lastCachedNearestControlledSectorFaction = 0;  // 0: never

    int credits = 10000;
    std::optional<int> creditsReserve;  // computed on first use
    std::vector<FactionTransaction> recentTransactions;
    float lastTransactionTime = 0;
    int64_t cachedNetWorth = 0;
    float lastCachedNetWorthTime = 0;  // 0: never
    int64_t highestEverNetWorth = 0;

    std::shared_ptr<FactionTradeNetwork> tradeNetwork;
    std::vector<Ref<CargoTrader>> validTraderTargets;  // every change invalidates validTraderBuyers
    TraderBuyerIndex validTraderBuyers;
    bool validTraderTargetsFoundRefinery = false;
    std::optional<float> lastValidTraderTargetCacheTime;

    FactionAttitudeBlocks attitudeBlocks{this};
    std::vector<std::shared_ptr<FactionAttitude>> relations;               // in order of creation
    FlatIntMap<std::shared_ptr<FactionAttitude>> attitudeByOtherTargetId;  // beside attitudeByTargetId below
    // The opinion of the attitude that the map above holds for each id from FirstGeneratedId on, by its place as in
    // stanceByGeneratedId, and 0, the opinion of no attitude, for every other place: the prices of every trade and
    // service ask an opinion of another faction, and in a large universe the map and the attitudes, tens of
    // kilobytes a faction, seldom stay in the caches, where this holds sixteen opinions to a line. Written only
    // through FileOpinion, which every attitude calls as its opinion changes while the faction holds it by such an id.
    std::vector<float> opinionByGeneratedPlace;
    std::map<Ref<Faction>, FactionRecentDamage> recentDamageReceived;
    // Read only for the authored factions; after the map, where it shares a line with nothing hot.
    std::vector<std::shared_ptr<FactionAttitude>> attitudeByTargetId;
};
