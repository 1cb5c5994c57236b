/*
 * Plans and buys ships for an AI faction, one order at a time. BuildShips picks the best offer
 * from a cache of yards and the classes they sell, turns it into nextBuildOrder and carries out
 * orders while requisition points, credits and ship capacity last; an order that cannot be paid
 * for yet may wait for a later call. The cache, the chosen item and the pending order are the
 * state the methods share. ArriveWithFirstShips is a separate way in for a faction without ships
 * that finds no yard to buy from: it spawns them in the home sector.
 */
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"

#include <algorithm>
#include <utility>

#include "Common/Factions/FactionSpawnMode.h"
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAISettings.h"
#include "Engine/Factions/AI/FactionAIStrategy.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionFleetComposition.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Factions/FactionSupport.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuildSettings.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Sectors/SectorFinder.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/CreateShipsSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeeder.h"
#include "Engine/WorldSeeding/ModdedUnitSeederSettings.h"
#include "Math/Random.h"
#include "Platform/Physics/PhysicsSpace.h"
#include "Utils/BestOf.h"

namespace {

// Bounds a single call of BuildShips or ArriveWithFirstShips, not the size of a fleet.
constexpr int MaxShipsAtOnce = 10;
constexpr float ShipyardCacheSeconds = 120;

// A ship gets either random modifications with equipment or the default cargo, not both.
void EquipNewShip(Unit& ship) {
    const ModdedUnitSeederSettings& settings = *GameSettings::Current().ModdedUnitSettings;
    if (ModdedUnitSeeder::ShouldModUnitRandomly(ship, settings)) {
        ModdedUnitSeeder::ModUnit(ship, settings);
        ModdedUnitSeeder::AddUnitEquipment(ship, settings, 0.5f);
    } else {
        ship.GetComponents()->AddDefaultCargoLoadout();
    }
}

// Used when the new ship does not get into the dock: it is put at an undocking position outside,
// facing the way a ship leaving that dock would.
void OnFailedToSpawnAtHangar(Unit& spawnDock, Unit& ship) {
    ship.GetObject().SetLocalPosition(UnitExtensions::GetSafeUndockSectorPosition(spawnDock, ship));
    ship.GetObject().SetRotation(UnitExtensions::GetUndockRotation(spawnDock, ship));
}

}  // namespace

FactionShipBuilder::FactionShipBuilder(FactionAIBase& owner) : factionAI(owner) {}

Faction& FactionShipBuilder::GetFaction() const { return *factionAI->GetFaction(); }

FactionShipBuildSettings& FactionShipBuilder::GetDefaultBuildSettings() {
    return *Faction::GetFactionSettings().ShipBuildSettings;
}

// Returns whether at least one ship was built. An order that is still valid from an earlier call
// is taken up before anything new is planned, so the two include flags affect new plans and not
// that order.
bool FactionShipBuilder::BuildShips(float rpMultiplier, int buildCap, bool includeUnaffordableFromCredits,
                                    bool includeUnaffordableFromRp) {
    // Logged without returning. Without a strategy the search below finds nothing, so no new order
    // comes of it.
    if (!factionAI->GetStrategy()) Log::Error("Cannot build ships without determining strategy");
    // Has to come before CanBuildShips, which refuses a faction that has no home sector.
    GetFaction().FindAndPickHomeSectorIfNull();
    int maxBuildable = 0;
    if (!CanBuildShips(maxBuildable)) return false;
    const int limit = std::min(maxBuildable, buildCap);

    int availableRp = factionAI->CalculateAvailableRp(rpMultiplier);
    // Reads availableRp by reference, so a plan made inside the loop sees what the ships built
    // before it have left over.
    const auto planNextShip = [&] {
        bestBuildItem = FindBestShipBuildItem(availableRp, includeUnaffordableFromCredits, includeUnaffordableFromRp);
        UpdateNextBuildOrder();
    };
    if (!nextBuildOrder || !nextBuildOrder->IsValid(GetFaction())) planNextShip();

    int built = 0;
    if (IsBuildOrderValid(nextBuildOrder, availableRp)) {
        do {
            // The loop condition lets through orders that a faction with property is still saving
            // for, so the costs are tested strictly here. With 100 points, an order of 40 is built
            // and leaves 60; a following one of 70 ends the loop and stays pending.
            if (!nextBuildOrder || nextBuildOrder->RpCost > availableRp || built >= limit ||
                !IsAffordableFromCredits(nextBuildOrder->CreditsCost))
                break;
            availableRp -= nextBuildOrder->RpCost;
            ExecuteBuildOrder();
            planNextShip();
            ++built;
        } while (IsBuildOrderValid(nextBuildOrder, availableRp));
    }
    // Tested after the loop, so even an old order has had a last chance to be built in this call.
    // Once it is dropped, the next call plans afresh.
    if (IsBuildOrderTimedOut()) nextBuildOrder.reset();
    return built > 0;
}

// A faction that still owns something keeps an order it cannot pay for yet, since its income will cover it; one that
// owns nothing has no income to wait on and keeps only an order its credits already cover.
bool FactionShipBuilder::IsBuildOrderValid(const std::optional<FactionAIBuildOrder>& order, int availableRp) const {
    if (!order || !order->IsValid(GetFaction())) return false;
    return IsBuildOrderAffordable(*order, availableRp) || GetFaction().EstimateNonMinorShipAndStationCount() > 0;
}

// An order that names a class stays, even once it has become invalid: it blocks building until it times out.
void FactionShipBuilder::UpdateNextBuildOrder() {
    if (IsBuilding()) return;
    // A freelancer that has a ship plans no further one.
    if (GetFaction().IsFreelancer() && GetFaction().GetCountOfUnitType(UnitType::Ship) > 0) return;
    // When the search found nothing, this clears the order as well.
    nextBuildOrder = MakeNextBuildOrder();
}

std::optional<FactionAIBuildOrder> FactionShipBuilder::MakeNextBuildOrder() const {
    if (!bestBuildItem) return std::nullopt;
    const ShipBuildLocationItem& best = *bestBuildItem;
    const Ref<Faction> shipyardOwner = best.Dock->GetFaction();
    // The price is fixed here and charged unchanged when the order is carried out, however long it
    // waits. A yard of the faction's own asks the plain SaleCost, another faction's its marked-up
    // price.
    return FactionAIBuildOrder{.CreationTime = ScenarioNow(),
                               .unitClass = best.unitClass,
                               .ShipyardUnit = best.Dock,
                               .ShipTrader = best.Dock->GetShipTrader(),
                               .RpCost = best.unitClass->RpCost,
                               .CreditsCost = shipyardOwner == GetFaction()
                                                  ? best.unitClass->SaleCost
                                                  : GetCreditsCostOfUnit(shipyardOwner, *best.unitClass)};
}

// maxBuildable is written only if the earlier conditions hold, so callers set it to 0 first. The
// order of the tests also guards the dereference of the type info.
bool FactionShipBuilder::CanBuildShips(int& maxBuildable) const {
    const Faction& faction = GetFaction();
    return faction.AISettings->BuildShips && faction.GetHomeSector() && faction.GetFactionTypeInfo() &&
           ShipCountWithinCapacity(*faction.GetFactionTypeInfo(), faction.AISettings->FixedShipCount,
                                   faction.GetCountOfUnitType(UnitType::Ship), maxBuildable);
}

bool FactionShipBuilder::ShipCountWithinCapacity(const FactionTypeInfo& factionType, int fixedShipCount,
                                                 int currentShipCount, int& maxBuildable) {
    const EngineKVO& engine = *EngineKVO::Instance();
    // A fixed count of 0 or more is a quota for this faction alone; a negative one means a cap
    // shared by all factions of the type. With a quota of 12 and 9 ships, 3 remain; with a cap of
    // 200 and 150 ships in play, 50 remain and maxBuildable becomes 10.
    const int remaining = fixedShipCount >= 0 ? fixedShipCount - currentShipCount
                                              : engine.GetFactionTypeShipCap(factionType) -
                                                    engine.GetShipCountByFactionType(factionType.factionType);
    maxBuildable = std::min(remaining, MaxShipsAtOnce);
    return remaining > 0;
}

// Scores each cached pair of dock and class and returns the best, or nothing if no pair passes.
// Chance has a part in the score, so the same situation can lead to different choices.
std::optional<FactionShipBuilder::ShipBuildLocationItem> FactionShipBuilder::FindBestShipBuildItem(
    int availableRp, bool includeUnaffordableFromCredits, bool includeUnaffordableFromRp) {
    // The locations of a cache made in this call passed the same tests a moment ago.
    const bool trustLocations =
        shipBuildLocationCache.empty() || Time::Now() - lastCachedShipBuildLocationTime > ShipyardCacheSeconds;
    // An empty cache is rebuilt at every search, without waiting for the 120 seconds to pass.
    if (trustLocations) CacheShipBuildLocationCache();
    if (shipBuildLocationCache.empty()) return std::nullopt;

    const FactionStrategy desired = GetNextBuildItemStrategy();
    if (desired == FactionStrategy::Unspecified) {
        Log::Error("Faction ({0}) ship builder could not determine a type of ship to build", GetFaction());
        return std::nullopt;
    }

    const FactionShipBuildSettings& settings = GetDefaultBuildSettings();
    // Returning nullopt takes an item out of the running.
    const ShipBuildLocationItem best =
        BestOf(shipBuildLocationCache, [&](const ShipBuildLocationItem& item) -> std::optional<float> {
            UnitClass& shipClass = *item.unitClass;
            if (!HasAny(EngineKVO::Instance()->GetUnitClassShipStrategyFlags(shipClass), desired)) return std::nullopt;
            if (!includeUnaffordableFromRp && shipClass.RpCost > availableRp) return std::nullopt;
            // A yard destroyed since the cache was made sells for nobody; the check of the location then skips it.
            const Ref<Faction> seller = item.Dock ? item.Dock->GetFaction() : nullptr;
            if (!includeUnaffordableFromCredits && !IsAffordableFromCredits(GetCreditsCostOfUnit(seller, shipClass)))
                return std::nullopt;
            // An older entry is checked again, since its dock may have been lost, changed owner or
            // turned hostile in the meantime.
            if (!trustLocations && (!IsValidBuildLocation(item.Dock) || !IsValidBuildLocationForOurFaction(*item.Dock)))
                return std::nullopt;

            const float preference = GetShipPreference(shipClass, desired, settings);
            // A location score of 70, a preference of 30 and a random 25 make 125; a multiplier of
            // 1.2 lifts that to 150.
            return (item.Score + preference + Random::Value() * settings.RandomScore) *
                   shipClass.AIBuildPreferenceMultiplierFudge;
        });
    // An item without a dock means that no entry passed the tests.
    if (!best.Dock) return std::nullopt;
    return best;
}

// The strategy whose share of the fleet falls furthest short of its share of the faction's plans.
FactionStrategy FactionShipBuilder::GetNextBuildItemStrategy() const {
    const FactionAIStrategy* strategy = factionAI->GetStrategy();
    if (!strategy) return FactionStrategy::Unspecified;

    Faction& faction = GetFaction();
    // Whether a refinery is in reach is learnt by the faction's trade searches. A mining company has no traders and its
    // miners search only once they have ore to sell, so until it has found one it looks for itself, or it would never
    // build its first miner.
    const bool minesWithoutTrading = faction.AISettings->FixedShipCount < 0 &&
                                     HasAny(strategy->GetStrategyFlags(), FactionStrategy::Mine) &&
                                     !HasAny(strategy->GetActionableStrategyFlags(), FactionStrategy::Trade);
    if (minesWithoutTrading && !faction.ValidTraderTargetsFoundRefinery()) faction.RecacheValidTradeTargetIfNeeded();
    // A faction with a fixed ship count may plan miners without knowing of a refinery.
    const bool hasUseForOre = faction.AISettings->FixedShipCount >= 0 || faction.ValidTraderTargetsFoundRefinery();
    const auto deficit = [&](const FactionAIStrategyItem& item) -> std::optional<float> {
        if (item.Weight <= 0 || (item.Strategy == FactionStrategy::Mine && !hasUseForOre)) return std::nullopt;
        // A weight of 2 out of a total of 8 is a planned share of 0.25; with 0.1 of the fleet
        // already there, the shortfall is 0.15. A strategy with more than its share gets a
        // negative value but stays in the running.
        return item.Weight / strategy->GetTotalWeight() - faction.GetFleetComposition().GetPercentageOf(item.Strategy);
    };
    return BestOf(strategy->GetStrategies(), deficit).Strategy;
}

// Adds up fitness for the purpose, size and, for stealth classes, the faction's liking for cloaks.
// The size part is zero or below for anyone but a freelancer, so there it works as a penalty.
float FactionShipBuilder::GetShipPreference(UnitClass& unitClass, FactionStrategy desiredStrategy,
                                            const FactionShipBuildSettings& settings, float purposeScoreMultiplier,
                                            float sizeScoreMultiplier) const {
    float preference =
        unitClass.GetEffectivenessAtStrategy(desiredStrategy) * settings.CorrectPurposeScore * purposeScoreMultiplier;
    preference += GetSizePreference(unitClass) * settings.SizeScore * sizeScoreMultiplier;
    if (unitClass.PurposeStealth) preference += factionAI->GetPreferenceToBuildCloakedShips() * settings.CloakShipScore;
    return preference;
}

// A freelancer wants the largest ship; others want the one that brings their fleet nearest to their ideal average.
float FactionShipBuilder::GetSizePreference(const UnitClass& unitClass) const {
    Faction& faction = GetFaction();
    const float ideal = faction.AISettings->LargeShipPreference;
    // The random factor makes the same class count as larger or smaller from one call to the next.
    const float size = unitClass.RelativeShipSaleCost * Random::Range(0.1f, 0.2f);
    if (faction.IsFreelancer()) return size * ideal;

    const FactionFleetComposition& ships = faction.GetFleetComposition();
    // The average is that of the fleet with the candidate added, so an empty fleet divides by 1
    // and not by 0. With a ratio of 1, a size of 0.3 joining three ships of 0.9 in total gives 1.2
    // / 4 = 0.3; against an ideal of 0.5 the result is -0.2.
    const float average = (size + ships.GetTotalShipSize()) *
                          GameSettings::Current().gameplaySettings->NpcFactionSmallShipRatio /
                          (ships.GetNumShips() + 1);
    return -std::abs(average - ideal);
}

// Asks factionAI about each class directly, so the answer does not depend on the cached set of
// buildable ids that CacheShipsSoldAt uses.
bool FactionShipBuilder::ShipTraderSellsValidShip(UnitShipTrader& shipTrader) const {
    return std::ranges::any_of(shipTrader.GetShipItems(), [&](const UnitShipTraderItem& item) {
        return item.unitClass && factionAI->IsShipUnitClassValidForBuilding(*item.unitClass);
    });
}

// Rebuilds the list from nothing: sectors in reach, then the open yards in them, then the classes
// each yard sells.
void FactionShipBuilder::CacheShipBuildLocationCache() {
    shipBuildLocationCache.clear();
    lastCachedShipBuildLocationTime = Time::Now();
    // CacheShipsSoldAt filters by this set, so it has to be filled before any station is visited.
    if (factionAI->GetCachedBuildableUnitClasses().empty()) factionAI->CacheBuildableShipUnitClasses();

    std::vector<Ref<Sector>> sectors;
    GetShipBuildSectorsNonAlloc(sectors);
    for (const Ref<Sector> sector : sectors) {
        if (!sector) continue;
        const float sectorScore =
            FactionHomeScenePicker::GetSectorPreference(*sector, *GetFaction().GetFactionTypeInfo());
        for (const Ref<Unit> station : sector->GetUnitsByType(UnitType::Station))
            if (IsKnownOpenShipyard(station)) CacheShipsSoldAt(*station, sectorScore);
    }
}

// The order matters: IsValidBuildLocation rejects a null station and one without an owner before
// the later tests dereference it.
bool FactionShipBuilder::IsKnownOpenShipyard(Ref<Unit> station) const {
    return IsValidBuildLocation(station) && station->GetShipTrader() &&
           GetFaction().Intel->IsUnitDiscoveredOrOwned(station) && IsValidBuildLocationForOurFaction(*station);
}

void FactionShipBuilder::CacheShipsSoldAt(Unit& station, float sectorScore) {
    // All classes sold at one station share this score. A sector worth 20 gives 20 at a foreign
    // yard and 70 at one of the faction's own under the default settings.
    const float score =
        sectorScore + (station.GetFaction() == GetFaction() ? GetDefaultBuildSettings().SameFactionShipyardScore : 0);
    for (const UnitShipTraderItem& item : station.GetShipTrader()->GetShipItems())
        if (item.unitClass && factionAI->GetCachedBuildableUnitClasses().contains(item.unitClass->UniqueID))
            shipBuildLocationCache.push_back({station, item.unitClass, score});
}

// Appends to the list without clearing it. Sectors named explicitly are taken as they are, with no
// test of distance, discovery or CanBuildShipsInSector, and may include null ones, which the
// caller skips. Without such a list and without a home sector nothing is added.
void FactionShipBuilder::GetShipBuildSectorsNonAlloc(std::vector<Ref<Sector>>& sectors) const {
    if (factionAI->ShipBuildSectorMode == FactionSpawnMode::SpecificSectors) {
        std::ranges::copy(factionAI->ShipBuildSectors, std::back_inserter(sectors));
    } else if (const Ref<Sector> home = GetFaction().GetHomeSector()) {
        for (const SectorResult& near : SectorFinder::FindNavigableDiscoveredSectorsWithinJumpDistanceOf(
                 *home, factionAI->GetMaxShipBuildDistFromHomeSector(), GetFaction(), false))
            if (factionAI->CanBuildShipsInSector(*near.sector)) sectors.push_back(near.sector);
    }
}

bool FactionShipBuilder::IsValidBuildLocation(Ref<Unit> dock) {
    return dock && dock->IsDockable() && dock->GetFaction();
}

// With ShipBuildOnlyAtOwnedDocks set, foreign docks are out whatever the relations with their
// owners.
bool FactionShipBuilder::IsValidBuildLocationForOurFaction(const Unit& dock) const {
    return factionAI->ShipBuildOnlyAtOwnedDocks ? dock.GetFaction() == GetFaction()
                                                : CanBuildAtDockOwnedBy(dock.GetFaction());
}

bool FactionShipBuilder::CanBuildAtDockOwnedBy(Ref<Faction> dockFaction) const {
    return dockFaction == GetFaction() || (dockFaction && CanBuildAtForeignDock(*dockFaction));
}

// Hostility on our side counts too: an order there would be invalid from the start, and chosen again every time.
bool FactionShipBuilder::CanBuildAtForeignDock(Faction& dockFaction) const {
    if (dockFaction.IsHostileToOrAlwaysHostileTo(GetFaction()) || GetFaction().IsHostileTo(dockFaction)) return false;
    // An owner without AI settings has nothing that forbids the use of its docks, which counts as
    // consent.
    return !dockFaction.AISettings || dockFaction.AISettings->AllowForeignFactionToUseDocks;
}

// The price depends on the buyer too, so it can differ between two factions at the same yard.
// Without a seller it is the plain SaleCost.
int FactionShipBuilder::GetCreditsCostOfUnit(Ref<Faction> sellingFaction, const UnitClass& unitClass) const {
    return sellingFaction
               ? sellingFaction->GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, unitClass.SaleCost, GetFaction())
               : unitClass.SaleCost;
}

// The station reserve is kept out of reach unless the settings say to ignore it.
bool FactionShipBuilder::IsAffordableFromCredits(int creditsCost) const {
    Faction& faction = GetFaction();
    return (faction.AISettings->IgnoreStationCreditsReserve ? faction.GetCredits()
                                                            : faction.GetCreditsAboveReserve()) >= creditsCost;
}

bool FactionShipBuilder::IsAffordable(int creditsCost, int rpCost, int availableRp) const {
    return rpCost <= availableRp && IsAffordableFromCredits(creditsCost);
}

bool FactionShipBuilder::IsBuildOrderAffordable(const FactionAIBuildOrder& order, int availableRp) const {
    return IsAffordable(order.CreditsCost, order.RpCost, availableRp);
}

// Looks at the costs alone; CanBuildNextBuildOrder also asks whether the yard can still be used.
bool FactionShipBuilder::CanBuild(int availableRp) const {
    return nextBuildOrder && IsBuildOrderAffordable(*nextBuildOrder, availableRp);
}

bool FactionShipBuilder::CanBuildNextBuildOrder(int availableRp) const {
    return CanBuild(availableRp) && nextBuildOrder->IsValid(GetFaction());
}

// Counted in scenario time from the moment the order was planned.
bool FactionShipBuilder::IsBuildOrderTimedOut() const {
    return nextBuildOrder && ScenarioNow() > nextBuildOrder->CreationTime + TimeoutBuildSeconds;
}

// Leaves the tests of validity and cost to its caller; here only the presence of an order is
// checked.
void FactionShipBuilder::ExecuteBuildOrder() {
    if (!IsBuilding()) return Log::Error("Can't create group. Faction does not have build info");
    // Taken out of the member first: UpdateNextBuildOrder keeps an order that is still there, so
    // the next ship could not be planned otherwise.
    const FactionAIBuildOrder order = *std::exchange(nextBuildOrder, std::nullopt);
    CreateUnitFromBuildOrder(order);
    factionAI->SetLastBuiltUnitTimeToCurrent();
    ApplyBuildOrderTransaction(order);

    Faction& faction = GetFaction();
    if (faction.Stats) faction.Stats->RecordShipBuilt(*order.unitClass);
    if (const Ref<EngineStats> stats = EngineKVO::Instance()->Stats) stats->AddShipBuildByAI();
    Unit& shipyard = *order.ShipyardUnit;
    if (faction.IsFreelancer()) CreateShipsSeeder::ImproveFixedShipFactionRelationsWithDockFaction(faction, shipyard);
    // The first purchase at a yard in the home sector settles where in that sector the faction's
    // home lies. A yard in another sector leaves it unset.
    if (!faction.GetHomeSectorPosition() && shipyard.GetSector() == faction.GetHomeSector())
        faction.SetHomeSectorPosition(shipyard.GetSectorPosition() + RandomOffset(300, 800));
}

// The ship is spawned in the yard's sector, equipped and given its owner before it tries to dock;
// payment is left to the caller.
Ref<Unit> FactionShipBuilder::CreateUnitFromBuildOrder(const FactionAIBuildOrder& order) {
    Unit& shipyard = *order.ShipyardUnit;
    const Ref<Unit> ship =
        WorldHelper::SpawnUnitAndInstallComponents(*order.unitClass->UnitPrefab, shipyard.GetSector(), false, false);
    EquipNewShip(*ship);
    ship->SetFaction(GetFaction());
    if (!ship->GetComponents()->TryDockInUnit(shipyard)) OnFailedToSpawnAtHangar(shipyard, *ship);
    // Comes after docking or the fallback, when the ship has its final position.
    ship->UpdateGasCloud();
    return ship;
}

// Returns how many ships came, which is 0 when the faction already has a ship, has no strategy,
// may not build, or knows a yard that sells something it can use.
int FactionShipBuilder::ArriveWithFirstShips() {
    Faction& faction = GetFaction();
    int maxBuildable = 0;
    if (!factionAI->GetStrategy() || faction.GetCountOfUnitType(UnitType::Ship) > 0 || !CanBuildShips(maxBuildable))
        return 0;
    // Needed for more than the test below: it also fills the set of buildable classes that
    // ChooseShipClassToBringAlong reads.
    CacheShipBuildLocationCache();
    if (!shipBuildLocationCache.empty()) return 0;
    const FactionStrategy desired = GetNextBuildItemStrategy();
    if (desired == FactionStrategy::Unspecified) return 0;

    Sector& home = *faction.GetHomeSector();
    const Vector3 gathering = GetFirstShipsGatheringPosition(home);
    // At least one ship, but no more than the capacity: a group size of 3 with room for 10 gives
    // 3, and a group size of 0 gives 1.
    const int count = std::min(maxBuildable, std::max(1, faction.AISettings->MinGroupUnitCount));
    int arrived = 0;
    for (; arrived < count; ++arrived) {
        // Chosen anew for each ship, because the price of the one before has already been taken
        // from the credits. The group may therefore end up smaller than planned.
        const Ref<UnitClass> shipClass = ChooseShipClassToBringAlong(desired);
        if (!shipClass) break;
        const Vector3 offset = RandomOffset(0, 150);
        const Ref<Unit> ship =
            WorldHelper::SpawnUnitAndInstallComponents(*shipClass->UnitPrefab, home, gathering + offset, false, false);
        if (!ship) break;
        EquipNewShip(*ship);
        ship->SetFaction(faction);
        ship->UpdateGasCloud();
        // There is no yard and so no seller: the plain SaleCost is charged with no trade partner.
        faction.ApplyTransaction(-shipClass->SaleCost, FactionTransactionType::ShipPurchase);
        factionAI->SetLastBuiltUnitTimeToCurrent();
        if (faction.Stats) faction.Stats->RecordShipBuilt(*shipClass);
        if (const Ref<EngineStats> stats = EngineKVO::Instance()->Stats) stats->AddShipBuildByAI();
    }
    // If nothing arrived, the home position stays open for a later purchase to set.
    if (arrived > 0 && !faction.GetHomeSectorPosition()) faction.SetHomeSectorPosition(gathering);
    return arrived;
}

// Bandits come in from the dark beyond the gate ring, clear of the stations, as the bands of a new universe lurk;
// anyone else gathers among the sector's traffic.
Vector3 FactionShipBuilder::GetFirstShipsGatheringPosition(Sector& home) const {
    if (GetFaction().factionType == FactionType::Bandit) {
        const LayerMask stations = GameController::Instance()->StationsMask;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Vector3 candidate = SectorExtensions::GetRandomSectorPositionOutsideGateDistance(home, 1.1f);
            // Accepts a point with no station within 1500 of it. After three failures a bandit
            // falls back on the same placement as everyone else.
            if (!home.GetPhysicsSpace().CheckSphere(home.ToWorldPosition(candidate), 1500, stations)) return candidate;
        }
    }
    return SectorExtensions::GetRandomSafeDeploymentSectorPosition(
        home, 0, 0.9f, 50, GameController::Instance()->StaticNonOverlappingMask);
}

// The class the faction would most like for what it lacks, among those it may fly and can pay for.
Ref<UnitClass> FactionShipBuilder::ChooseShipClassToBringAlong(FactionStrategy desired) const {
    const EngineKVO& engine = *EngineKVO::Instance();
    std::vector<Ref<UnitClass>> candidates;
    // Ids without a class or a prefab are left out, since the caller dereferences the prefab to
    // spawn the ship.
    for (const int id : factionAI->GetCachedBuildableUnitClasses())
        if (const Ref<UnitClass> shipClass = engine.GetUnitClassById(id); shipClass && shipClass->UnitPrefab)
            candidates.push_back(shipClass);
    const FactionShipBuildSettings& settings = GetDefaultBuildSettings();
    return BestOf(candidates, [&](const Ref<UnitClass>& shipClass) -> std::optional<float> {
        // Requisition points play no part here, and the score lacks the location part that
        // FindBestShipBuildItem adds. If no class passes, the caller gets null and stops.
        if (!HasAny(engine.GetUnitClassShipStrategyFlags(*shipClass), desired) ||
            !IsAffordableFromCredits(shipClass->SaleCost))
            return std::nullopt;
        return (GetShipPreference(*shipClass, desired, settings) + Random::Value() * settings.RandomScore) *
               shipClass->AIBuildPreferenceMultiplierFudge;
    });
}

// The cost is passed as a negative amount because the builder pays it. At its own yard that is a
// plain expense; at another's it is registered as a taxed trade with the seller.
void FactionShipBuilder::ApplyBuildOrderTransaction(const FactionAIBuildOrder& order) {
    const Ref<Faction> seller = order.ShipyardUnit->GetFaction();
    if (seller == GetFaction())
        GetFaction().ApplyTransaction(-order.CreditsCost, FactionTransactionType::ShipPurchase, {}, order.ShipyardUnit);
    else
        GetFaction().RegisterTaxedTradeWithFaction(order.ShipyardUnit, seller, -order.CreditsCost,
                                                   FactionTransactionType::ShipPurchase, {}, order.unitClass);
}
