/*
 * Finds routes for an order that otherwise trades as its base does. A search is started, then
 * stepped over several frames or run to its end in one call, and its result is handed to the base
 * as the new route.
 */
#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Searches/CompositeTradeSearchOperation.h"

// A trade order that searches for a new route whenever it has none.
class ActiveAutonomousTradeOrder : public ActiveTradeOrder {
    COMPONENT(ActiveAutonomousTradeOrder, ActiveTradeOrder)

public:
    Ref<AutonomousTradeOrder> AutonomousTradeObjective;

    CompositeTradeSearchOperation& GetSearchOperation() { return searchOperation; }
    bool IsSearching() const { return isSearching; }
    float GetSearchPercentageComplete() const { return searchOperation.GetSearchPercentageComplete(); }
    float GetNextSearchTradeRoutes() const { return nextSearchTradeRoutes; }
    void SetNextSearchTradeRoutes(float value) { nextSearchTradeRoutes = value; }
    void StartSearchForBestTradeRoute();
    // Leaves the result in the operation without setting it as the route; the caller has to fetch
    // it.
    void ProcessTradeSearchUntilCompletion();
    std::shared_ptr<AITradeRoute> SearchForBestTradeRouteImmediate();
    void FindImmediateTradeRoute();  // and takes it

    void OnFleetFailedToFindPathToTarget() override;
    float ScoreCargoToCollect(Ref<NpcPilot> pilot, Unit& cargoUnit, CargoClass& cargoClass, int availableQuantity,
                              CargoOwnership cargoOwnership) const override;

protected:
    void OnUpdate() override;
    void OnNoTradeRoute() override;
    void onFinalizeObjective() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void TakeSearchResult();

    CompositeTradeSearchOperation searchOperation;
    // Stays true after a stepped search has finished, until OnNoTradeRoute takes the result.
    bool isSearching = false;
    // Counted from the start of a search, 4 to 12 seconds ahead.
    float nextSearchTradeRoutes = 0;  // game time
};
