/*
 * Runs a trader's search as a state machine that Process moves along. Initialise takes the fleet's
 * statistics and sets the first state, in which a buyer for held goods is sought. Without one, the
 * search goes on to a TradeSearchOperation that may span many calls or, when less than 1 unit of
 * cargo space is free, to the equipment stages. Finish is the common exit: it stores the route,
 * drops the inner search and returns the state to None. An empty route at the end means that
 * nothing was found or that the search was cancelled.
 */
#include "Engine/Fleets/Searches/CompositeTradeSearchOperation.h"

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Units/Unit.h"

namespace {

constexpr float MinPriceMultiplierForHeldCargo = 0.75f;

// Asks for the best buyer for each stack in each ship separately and returns the best offer, or
// null if there is none. The same goods in two ships are thus two queries, each with its own
// quantity.
std::shared_ptr<AITradeRoute> FindSaleForHeldCargo(Fleet& fleet, int maxJumpDist,
                                                   const std::function<bool(Unit&, CargoClass&)>& isForSale) {
    std::shared_ptr<AITradeRoute> best;
    for (const Ref<Unit>& ship : fleet.GetUnits()) {
        if (!ship->GetCargoBayComponent()) continue;
        for (const auto& [goods, quantity] : ship->GetCargoBayComponent()->GetCargos()) {
            // The quantity is tested first, so isForSale never sees an empty stack.
            // GetTradeRouteFromExistingTradeableCargo relies on this, since its predicate also
            // notes that goods are aboard.
            if (quantity < 1 || !isForSale(*ship, *goods)) continue;
            const auto offer = TradeSearchOperation::GetBestSellLocation(
                SellLocationQuery::ForFleet(fleet, maxJumpDist, *goods, quantity, MinPriceMultiplierForHeldCargo));
            // Only a strictly better offer replaces the route, so the first of two equal ones
            // stays.
            if (offer && (!best || offer->Score > best->EstimatedProfit))
                best = std::make_shared<AITradeRoute>(
                    AITradeRoute{{}, 0, goods, offer->Trader, offer->PriceMultiplier, offer->Score, offer->MaxBuyable});
        }
    }
    return best;
}

std::shared_ptr<AITradeRoute> FindSaleForHeldEquipment(Fleet& fleet, int maxJumpDist, bool compatible) {
    return FindSaleForHeldCargo(fleet, maxJumpDist, [&](Unit& ship, CargoClass& goods) {
        // Compatibility is a question to the pilot, so equipment in a ship without an NPC pilot is
        // passed over in both modes.
        return goods.IsEquipment && ship.GetNpcPilot() &&
               ship.GetNpcPilot()->IsCargoClassCompatible(goods) == compatible;
    });
}

}  // namespace

namespace ExistingCargoTradeSearchOperation {

std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingTradeableCargo(Fleet& fleet, int maxJumpDist,
                                                                      bool& hadTradeableCargoUnableToSell) {
    bool holdsGoods = false;
    std::shared_ptr<AITradeRoute> route;
    // The cached load spares the walk through the ships. Below 1, the result is null and the flag
    // comes out false.
    if (fleet.GetCachedTradableCargoLoad() >= 1) {
        route = FindSaleForHeldCargo(fleet, maxJumpDist, [&](Unit&, CargoClass& goods) {
            // Noted before a buyer is sought, so that goods without a buyer still count as held.
            holdsGoods = holdsGoods || goods.IsTraded;
            return goods.IsTraded;
        });
    }
    hadTradeableCargoUnableToSell = holdsGoods && !route;
    return route;
}

std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingIncompatibleEquipment(Fleet& fleet, int maxJumpDist) {
    return fleet.GetCachedIncompatibleEquipmentValue() >= 1 ? FindSaleForHeldEquipment(fleet, maxJumpDist, false)
                                                            : nullptr;
}

std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingCompatibleEquipment(Fleet& fleet, int maxJumpDist) {
    return fleet.GetCachedCompatibleEquipmentLoad() >= 1 ? FindSaleForHeldEquipment(fleet, maxJumpDist, true) : nullptr;
}

}  // namespace ExistingCargoTradeSearchOperation

void CompositeTradeSearchOperation::Initialise(ActiveAutonomousTradeOrder& order) {
    // Must come first: Cancel goes through Finish, which sets hasFinished and the state None, and
    // the lines below then undo both. It also drops the route and inner search of an earlier run.
    Cancel();
    hasFinished = false;
    hadTradeableCargoUnableToSell = false;
    tradeOrder = order;
    // Taken once per run; the choice of stage and the inner search both use this copy, not the
    // fleet's later state.
    fleetStats = TradeSearchFleetStats::Create(*order.GetFleet());
    currentState = CompositeTradeSearchState::SearchingExistingTradeableCargo;
}

void CompositeTradeSearchOperation::Process(float elapsedTime) {
    using enum CompositeTradeSearchState;
    using namespace ExistingCargoTradeSearchOperation;
    // Also covers a call before Initialise, when there is no order to dereference yet.
    if (currentState == None) return;
    Fleet& fleet = *tradeOrder->GetFleet();
    const int maxJumpDist = tradeOrder->GetActualMaxJumpDist();
    switch (currentState) {
        case SearchingExistingTradeableCargo:
            if (const auto route =
                    GetTradeRouteFromExistingTradeableCargo(fleet, maxJumpDist, hadTradeableCargoUnableToSell))
                return Finish(route);
            return StartSearchForNewTradeRouteIfAble();
        case SearchingTradeRoutes:
            tradeSearchOperation->Process(elapsedTime);
            // The outcome of the route search is final even when it is empty; the equipment stages
            // are not tried after it.
            if (tradeSearchOperation->HasFinished()) Finish(tradeSearchOperation->GetResult());
            return;
        case SearchingExistingIncompatibleEquipment:
            if (const auto route = GetTradeRouteFromExistingIncompatibleEquipment(fleet, maxJumpDist))
                return Finish(route);
            currentState = SearchingExistingCompatibleEquipment;
            return;
        default: return Finish(GetTradeRouteFromExistingCompatibleEquipment(fleet, maxJumpDist));
    }
}

void CompositeTradeSearchOperation::ProcessUntilCompletion() {
    while (currentState != CompositeTradeSearchState::None) {
        // Process(0) grants the inner search no time, so it is run to its end first. The Process
        // call after it then finds it finished and collects the route.
        if (tradeSearchOperation) tradeSearchOperation->ProcessUntilCompletion();
        Process(0);
    }
}

void CompositeTradeSearchOperation::StartSearchForNewTradeRouteIfAble() {
    if (fleetStats.FleetFreeCargoSpace < 1) {
        currentState = CompositeTradeSearchState::SearchingExistingIncompatibleEquipment;
        return;
    }
    currentState = CompositeTradeSearchState::SearchingTradeRoutes;
    TradeSearchOperation& search = tradeSearchOperation.emplace();
    // The statistics and options are handed over before the search starts, because emplace has
    // just built a fresh object.
    search.FleetStats = fleetStats;
    search.Options = Options;
    search.InitialiseAndStartSearch(*tradeOrder);
}

// The route is taken by value, so it outlives the inner search that may have produced it and is
// destroyed here.
void CompositeTradeSearchOperation::Finish(std::shared_ptr<AITradeRoute> route) {
    tradeRouteResult = std::move(route);
    tradeSearchOperation.reset();
    hasFinished = true;
    currentState = CompositeTradeSearchState::None;
}

// Reports progress of the route search alone. It is 0 in the other stages and again after the end,
// so it cannot tell whether the search has finished.
float CompositeTradeSearchOperation::GetSearchPercentageComplete() const {
    return tradeSearchOperation ? tradeSearchOperation->GetSearchPercentageComplete() : 0;
}
