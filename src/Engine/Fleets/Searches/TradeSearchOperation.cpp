/*
 * Looks for the trade that gives a fleet the highest score, over pairs of a seller and a cargo it
 * sells. Starting a search queues the pairs that pass the cheap checks; each processed item then
 * either tries for the faction's trade lock or takes one pair off the queue and scores it. A
 * pair's score adds the trip to the seller, the perceived cost as a loss, and the best offer that
 * GetBestSellLocation finds for a load starting at that seller. Travel scores are negative, so
 * longer trips lower the total. The sell half is static and also works alone, from a query.
 */
#include "Engine/Fleets/Searches/TradeSearchOperation.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Engine/Pathfinding/AdvPathfinder.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Math/Random.h"

namespace {

// Serves both as the flat worth of every cargo when profitability is ignored and as the price
// towards which GetObscuredPrice pulls.
constexpr float NominalCargoPrice = 100;

const EngineEconomySettings& GetTradeEconomy() { return *EngineKVO::Instance()->EconomySettings; }

// Purchase and sale must both be valued through here. With profitability ignored, both sides then
// use 100 a unit, and the price multipliers, quantities and biases alone separate one cargo from
// another.
float GetPerceivedUnitValue(const Faction& faction, const CargoClass& cargoClass, const TradeSearchOptions& options) {
    return options.IgnoreProfitability
               ? NominalCargoPrice
               : TradeSearchOperation::GetObscuredPrice(GetTradeEconomy(), cargoClass, faction.TradeEfficiency);
}

// A negative jump count is refused even when maxJumps is negative: that lifts the limit, not the
// need for a known way. With maxJumps 2, counts 0 to 2 pass, while 3 and -1 fail.
bool IsWithinJumpsOfHome(Faction& faction, Ref<Sector> home, const Unit& station, int maxJumps) {
    if (station.GetSector() == home) return true;
    const int jumps = faction.Intel->GetMinSectorJumpCount(home, station.GetSector());
    return jumps >= 0 && (maxJumps < 0 || jumps <= maxJumps);
}

float GetTravelScore(float distance, float scorePerMetre, const TradeSearchOptions& options) {
    return options.IgnoreDistanceCost ? 0 : distance * scorePerMetre;
}

// None when the faction knows no way there.
std::optional<float> GetTravelScore(Faction& faction, Sector& from, Vector3 position, const Unit& to,
                                    float scorePerMetre, const TradeSearchOptions& options) {
    // The route is looked up before the distance option is considered, so an unreachable station
    // is refused even when distance costs nothing.
    const auto entry = AdvPathfinder::GetRouteIntoSector(from, position, *to.GetSector(), faction);
    if (!entry) return std::nullopt;
    return GetTravelScore(entry->Distance + Distance(entry->Position, to.GetSectorPosition()), scorePerMetre, options);
}

// The way from a load into a sector, which every buyer there shares as far as the sector's entry. A search for a buyer
// finds it once for each sector: nothing that the search does changes a route.
struct WayIntoSector {
    Ref<Sector> sector;
    std::optional<AdvPathfinder::SectorEntry> entry;  // none without a known route
};

// Entries are keyed by sector alone, though the start and faction come from the query, so one list
// must not be shared between queries. A sector without a route is stored too, which saves
// repeating the failed lookup for its other buyers.
std::optional<float> GetTravelScore(const SellLocationQuery& query, const Unit& to, std::vector<WayIntoSector>& ways) {
    const Ref<Sector> sector = to.GetSector();
    auto way = std::ranges::find(ways, sector, &WayIntoSector::sector);
    // The iterator is taken again from insert, because growing the vector can invalidate the old
    // one.
    if (way == ways.end())
        way = ways.insert(ways.end(),
                          {sector, AdvPathfinder::GetRouteIntoSector(*query.CurrentSector, query.CurrentSectorPosition,
                                                                     *sector, *query.faction)});
    if (!way->entry) return std::nullopt;
    return GetTravelScore(way->entry->Distance + Distance(way->entry->Position, to.GetSectorPosition()),
                          query.DistanceScorePerMetre, query.Options);
}

// The faction's own stations, and those that are running short, seem to pay more.
float GetBuyerAppeal(const SellLocationQuery& query, const CargoTrader& buyer, const EngineEconomySettings& economy) {
    // The bonuses multiply. With a fudge of 1, an own-station bonus of 0.1, a low-stock setting of
    // 0.5 and stock at 0.2, the appeal is 1 * 1.1 * 1.3 = 1.43. Stock at or above the setting adds
    // nothing, since the difference is held at 0.
    float appeal = query.cargoClass->AITradeSearchProfitabilityFudge;
    if (buyer.GetUnit()->GetFaction() == query.faction) appeal *= 1 + economy.OwnStationTradeScorePercentage;
    if (query.cargoClass->IsTraded)
        if (const std::optional<float> stock = buyer.FindStockLevelsForCargoPercent(*query.cargoClass))
            appeal *= 1 + std::max(economy.AITradeSearchLowStockLevelCostDiscount - *stock, 0.0f);
    return appeal;
}

// valuePerUnit: what the faction thinks a unit of the goods is worth, the same for every buyer.
std::optional<SellLocationOffer> GetOfferFrom(CargoTrader& buyer, const SellLocationQuery& query,
                                              const EngineEconomySettings& economy, float valuePerUnit,
                                              std::vector<WayIntoSector>& ways) {
    const CargoClass& goods = *query.cargoClass;
    Unit& station = *buyer.GetUnit();
    // The tests that need no route come first, so a route is sought just for buyers that pass all
    // the others.
    if (!buyer.IsBuyerOf(goods) || !station.IsValidAndNotDestroyed() || query.BuyLocation == buyer) return std::nullopt;
    const auto [quantity, pricedOnTheWay] = buyer.GetMaxBuyableAndPriceMultiplier(query.Quantity, query.faction, goods);
    // A quantity below 1 leaves no multiplier and so rejects the buyer. A price that came with the
    // quantity is used as it is; otherwise the buyer is asked for its price at that quantity.
    const std::optional<float> multiplier = quantity < 1 ? std::nullopt
                                            : pricedOnTheWay
                                                ? pricedOnTheWay
                                                : buyer.GetBuyPriceMultiplier(goods, query.faction, quantity);
    // ScoreCandidate passes its purchase multiplier as the minimum, so a buyer paying a lower
    // multiplier than the seller asks is dropped; an equal one passes.
    if (!multiplier || *multiplier < query.MinPriceMultiplier ||
        !IsWithinJumpsOfHome(*query.faction, query.HomeSector, station, query.MaxJumpDist))
        return std::nullopt;
    // An empty list of hulls means that no docking check is wanted.
    if (!query.HullTypes.empty() &&
        !TradeSearchOperation::CanAllGroupUnitsDockAtUnitIgnoreOccupancy(query.HullTypes, station))
        return std::nullopt;

    const std::optional<float> travel = GetTravelScore(query, station, ways);
    if (!travel) return std::nullopt;
    // Appeal scales the sale value but not the travel. At 100 a unit, a multiplier of 1.2 and 50
    // units, the value is 6000; with appeal 1.43 and travel -500 the score is 8580 - 500 = 8080.
    const float saleValue = valuePerUnit * *multiplier * static_cast<float>(quantity);
    return SellLocationOffer{buyer, *multiplier, *travel + saleValue * GetBuyerAppeal(query, buyer, economy), quantity};
}

// Tested when the seller is queued and again when its item comes up, because the station can be
// destroyed or change between slices.
bool IsValidBuyLocation(Ref<CargoTrader> trader) {
    return trader && trader->GetUnit()->IsValidAndNotDestroyed() && trader->GetUnit()->GetFaction() &&
           !trader->GetSoldTradableCargoClasses().empty();
}

}  // namespace

// A snapshot: the figures don't follow later changes to the fleet's cargo while the search runs.
TradeSearchFleetStats TradeSearchFleetStats::Create(Fleet& fleet) {
    return {fleet.CalculateTotalCargoCapacity(), fleet.GetFreeCargoSpace(), fleet.GetDistanceScorePerMetreTravelled()};
}

// BuyLocation and Options keep their defaults, so no trader is excluded as the seller, and both
// distance and profitability count.
SellLocationQuery SellLocationQuery::ForFleet(Fleet& fleet, int maxJumpDist, CargoClass& cargoClass, int quantity,
                                              float minPriceMultiplier) {
    SellLocationQuery query;
    query.faction = fleet.GetFaction();
    query.HomeSector = fleet.GetHomeSectorOrCurrent();
    query.CurrentSector = fleet.GetSector();
    query.CurrentSectorPosition = fleet.GetSectorPosition();
    query.MaxJumpDist = maxJumpDist;
    query.DistanceScorePerMetre = fleet.GetDistanceScorePerMetreTravelled();
    query.cargoClass = cargoClass;
    query.Quantity = quantity;
    query.MinPriceMultiplier = minPriceMultiplier;
    query.HullTypes = fleet.GetNpcShipHullTypes();
    return query;
}

// Must run before any processing. Without a faction nothing is queued, and the search finishes at
// once with no route.
void TradeSearchOperation::InitialiseAndStartSearch(ActiveAutonomousTradeOrder& objective) {
    tradeObjective = objective;
    fleet = objective.GetFleet();
    ourFaction = fleet->GetFaction();
    homeSector = fleet->IsHomeBaseValid() ? fleet->GetHomeSector() : fleet->GetSector();
    // Stats that are already present are kept, whether the caller set them or an earlier search
    // did.
    if (!FleetStats) FleetStats = TradeSearchFleetStats::Create(*fleet);
    bestRoute.reset();
    searchItems.clear();
    if (ourFaction) {
        hasObtainedTradeLock = TryGetTradeNetworkLock();
        PopulateSearchItems();
    }
    // Comes last because it takes the initial count from the filled queue and marks an empty
    // search as finished.
    OnItemsQueued();
}

// Call this after InitialiseAndStartSearch, which sets the flag anew. Were the flag left false,
// the loop could spin without end on a lock held elsewhere, as every item would go on another
// attempt.
void TradeSearchOperation::ProcessUntilCompletion() {
    hasObtainedTradeLock = true;
    TimeSlicedSearch::ProcessUntilCompletion();
}

float TradeSearchOperation::GetItemsPerSecond() const {
    const PerformanceSettings& settings = *GameSettings::Current().performanceSettings;
    return fleet->IsOwnedByPlayer() ? settings.AITradeSearchSearchesPerSecondPlayer
                                    : settings.AITradeSearchSearchesPerSecond;
}

// True means that the search may go on: either the faction has no network to lock, or this order
// has just obtained the lock.
bool TradeSearchOperation::TryGetTradeNetworkLock() {
    const std::shared_ptr<FactionTradeNetwork>& network = ourFaction->GetTradeNetwork();
    if (!network) return true;
    if (network->IsLocked(tradeObjective)) return false;
    network->ObtainLock(tradeObjective);
    return true;
}

// Sellers are filtered before their goods, so the jump and docking checks run once for each
// seller. A seller with three tradable goods, one of them refused, adds two items.
void TradeSearchOperation::PopulateSearchItems() {
    for (const Ref<CargoTrader>& seller : ourFaction->GetValidTraderTargets()) {
        if (!IsValidBuyLocation(seller) ||
            !IsWithinJumpsOfHome(*ourFaction, homeSector, *seller->GetUnit(), tradeObjective->GetActualMaxJumpDist()))
            continue;
        // Occupied berths are ignored, so a hangar that is full now does not rule the seller out.
        if (!fleet->CanDockAllAtUnitIgnoreOccupancy(*seller->GetUnit())) continue;
        for (const int cargoClassId : seller->GetSoldTradableCargoClasses())
            if (const Ref<CargoClass> goods = EngineKVO::Instance()->GetCargoClassById(cargoClassId);
                goods && CanTradeCargoClass(*goods))
                searchItems.push_back({seller, goods});
    }
}

// An order's own list replaces the faction's preferences rather than narrowing them: a listed
// cargo passes even if the faction would not trade it.
bool TradeSearchOperation::CanTradeCargoClass(CargoClass& cargoClass) const {
    const AutonomousTradeOrder& order = *tradeObjective->AutonomousTradeObjective;
    return order.TradeOnlySpecificCargoTypes ? order.ListsCargoType(cargoClass)
                                             : ourFaction->WillTradeCargoType(cargoClass);
}

void TradeSearchOperation::ProcessNextItem() {
    // A failed or successful attempt uses up one item of the slice's budget but leaves the queue
    // alone, so no candidate is lost while waiting.
    if (ourFaction && !hasObtainedTradeLock) {
        hasObtainedTradeLock = TryGetTradeNetworkLock();
        return;
    }
    const TradeSearchOperationItem item = TakeNextItem();
    if (ourFaction && IsValidBuyLocation(item.BuyLocation)) ScoreCandidate(*item.BuyLocation, *item.cargoClass);
}

// Drops the candidate as soon as stock, price, route or buyer is lacking, and leaves the best
// route so far untouched.
void TradeSearchOperation::ScoreCandidate(CargoTrader& seller, CargoClass& cargoClass) {
    const Unit& station = *seller.GetUnit();
    const int available = GetUnclaimedStock(seller, cargoClass);
    const int minQuantity =
        tradeObjective->TradeObjective->GetMinBuyQuantity(cargoClass, FleetStats->FleetTotalCargoSpace);
    // The test against 0 is needed as well, since claims can exceed the stock and the minimum
    // alone might let an empty seller through.
    if (available <= 0 || available < minQuantity) return;
    const std::optional<float> buyMultiplier = seller.GetSellPriceMultiplier(cargoClass, ourFaction, minQuantity);
    const std::optional<float> travel = GetTravelScore(*ourFaction, *fleet->GetSector(), fleet->GetSectorPosition(),
                                                       station, FleetStats->DistanceScorePerMetre, Options);
    if (!buyMultiplier || !travel) return;

    const int quantity = GetMaxPurchasable(cargoClass, available, FleetStats->FleetTotalCargoSpace);
    // The query starts at the seller's station, not at the fleet, so the offer's score covers the
    // second leg and the travel above covers the first.
    const std::optional<SellLocationOffer> offer =
        GetBestSellLocation({ourFaction, homeSector, station.GetSector(), station.GetSectorPosition(),
                             tradeObjective->GetActualMaxJumpDist(), FleetStats->DistanceScorePerMetre, cargoClass,
                             quantity, *buyMultiplier, seller, fleet->GetNpcShipHullTypes(), Options});
    if (!offer) return;

    // With travel -300, a perceived cost of 5000 and an offer scoring 8080, the score is -300 -
    // 5000 + 8080 = 2780. EstimatedProfit holds this score, biases and travel included, not a sum
    // of money.
    const float score =
        *travel - GetPerceivedCost(seller, cargoClass, *buyMultiplier, quantity, available) + offer->Score;
    // On a tie the earlier route stays. There is no lower bound, so the first complete candidate
    // is accepted even with a negative score.
    if (bestRoute && score <= bestRoute->EstimatedProfit) return;
    bestRoute = std::make_shared<AITradeRoute>(AITradeRoute{seller, *buyMultiplier, cargoClass, offer->Trader,
                                                            offer->PriceMultiplier, score, offer->MaxBuyable});
}

// With 80 in stock and 50 already being bought through the network, 30 remain. The result can be
// negative.
int TradeSearchOperation::GetUnclaimedStock(CargoTrader& seller, CargoClass& cargoClass) const {
    const Unit& station = *seller.GetUnit();
    const std::shared_ptr<FactionTradeNetwork>& network = ourFaction->GetTradeNetwork();
    return UnitExtensions::GetCargoCountOf(station, cargoClass) -
           (network ? network->GetQuantityOfCargoClassBeingBoughtAt(fleet, station, cargoClass) : 0);
}

// Plentiful stock and the faction's own stations seem cheaper; poor traders overestimate at random.
float TradeSearchOperation::GetPerceivedCost(CargoTrader& seller, const CargoClass& cargoClass, float multiplier,
                                             int quantity, int available) const {
    const EngineEconomySettings& economy = GetTradeEconomy();
    float cost = GetPerceivedUnitValue(*ourFaction, cargoClass, Options) * multiplier * static_cast<float>(quantity);
    // Guards the division: a fleet without free space simply forgoes the stock discount. With
    // volume 2, 300 available and 200 free, the stock fills 3 holds; against a reference of 6 that
    // is 0.5, so a discount setting of 0.2 leaves 90% of the cost.
    if (FleetStats->FleetFreeCargoSpace > 0) {
        const float holdsInStock = cargoClass.Volume * static_cast<float>(available) / FleetStats->FleetFreeCargoSpace;
        cost *= 1 - economy.AITradeSearchHighStockLevelCostDiscount *
                        InverseLerp(0, economy.AITradeSearchHighStockReferenceValue, holdsInStock);
    }
    if (seller.GetUnit()->GetFaction() == ourFaction) cost *= 1 - economy.OwnStationTradeScorePercentage;
    // Efficiency 0 gives the largest fuzziness and 1 the smallest. The random draw is made for
    // each candidate, so repeating a search over an unchanged market can pick another route.
    const float fuzziness = Lerp(economy.AITradeEfficiencyMaxCostFuzziness, economy.AITradeEfficiencyMinCostFuzziness,
                                 ourFaction->TradeEfficiency);
    return cost * (1 + fuzziness * Random::Value());
}

// A query without a faction, a current sector or a cargo yields no offer. Among equal scores the
// first buyer found wins.
std::optional<SellLocationOffer> TradeSearchOperation::GetBestSellLocation(const SellLocationQuery& query) {
    std::optional<SellLocationOffer> best;
    if (!query.faction || !query.CurrentSector || !query.cargoClass) return best;
    const EngineEconomySettings& economy = GetTradeEconomy();
    const float valuePerUnit = GetPerceivedUnitValue(*query.faction, *query.cargoClass, query.Options);
    std::vector<WayIntoSector> ways;
    for (const Ref<CargoTrader>& buyer : query.faction->GetValidTraderTargetsBuying(*query.cargoClass)) {
        const std::optional<SellLocationOffer> offer =
            buyer ? GetOfferFrom(*buyer, query, economy, valuePerUnit, ways) : std::nullopt;
        if (offer && (!best || offer->Score > best->Score)) best = offer;
    }
    return best;
}

// Efficiency 0.5 between a maximum of 0.4 and a minimum of 0.1 gives obscurity 0.25, so a base
// price of 300 seems like 250. Cheap goods are overrated in the same way as dear ones are
// underrated.
float TradeSearchOperation::GetObscuredPrice(const EngineEconomySettings& settings, const CargoClass& cargoClass,
                                             float tradeEfficiency) {
    const float obscurity =
        Lerp(settings.AITradeSearchMaxPriceObscure, settings.AITradeSearchMinPriceObscure, tradeEfficiency);
    return Lerp(static_cast<float>(cargoClass.BasePrice), NominalCargoPrice, obscurity);
}

// The smaller of what fits and what is there: 200 of space at volume 4 holds 50, but with 30
// available the answer is 30. The volume must not be 0.
int TradeSearchOperation::GetMaxPurchasable(const CargoClass& cargoClass, int quantityAvailable,
                                            float fleetCargoSpace) {
    return std::min(ToInt(fleetCargoSpace / cargoClass.Volume), quantityAvailable);
}

// A unit without a hangar takes nobody, whatever the hull list.
bool TradeSearchOperation::CanAllGroupUnitsDockAtUnitIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes,
                                                                     Unit& unit) {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(unit);
    return hangar && hangar->CanUnitsFitInHangarIgnoreOccupancy(hullTypes);
}

bool TradeSearchOperation::CanAllGroupUnitsDockAtUnit(const std::vector<ShipHullType>& hullTypes, Unit& unit) {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(unit);
    return hangar && hangar->CanUnitsFitInHangar(hullTypes);
}
