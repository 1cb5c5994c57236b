#pragma once

#include "Engine/Fleets/Searches/TradeSearchOperation.h"

// Routes that sell something a fleet already carries.
namespace ExistingCargoTradeSearchOperation {

std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingTradeableCargo(Fleet& fleet, int maxJumpDist,
                                                                      bool& hadTradeableCargoUnableToSell);
std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingIncompatibleEquipment(Fleet& fleet, int maxJumpDist);
std::shared_ptr<AITradeRoute> GetTradeRouteFromExistingCompatibleEquipment(Fleet& fleet, int maxJumpDist);

}  // namespace ExistingCargoTradeSearchOperation

enum class CompositeTradeSearchState {
    None,
    SearchingExistingTradeableCargo,
    SearchingTradeRoutes,
    SearchingExistingIncompatibleEquipment,
    SearchingExistingCompatibleEquipment
};

// Finds a trader's next run: a buyer for the goods aboard, else a new route, else, when the hold is too full for
// that, a buyer for the equipment in it.
class CompositeTradeSearchOperation : public TimeSlicedSearch {
public:
    TradeSearchOptions Options;
    bool AllowSellCompatibleEquipment = true;

    void Initialise(ActiveAutonomousTradeOrder& order);
    void Process(float elapsedTime) override;
    void ProcessUntilCompletion() override;
    void Cancel() { Finish({}); }
    float GetSearchPercentageComplete() const;
    std::shared_ptr<AITradeRoute> GetResult() const { return tradeRouteResult; }
    bool HadTradeableCargoUnableToSell() const { return hadTradeableCargoUnableToSell; }
    const TradeSearchFleetStats& GetFleetStats() const { return fleetStats; }

private:
    void StartSearchForNewTradeRouteIfAble();
    void Finish(std::shared_ptr<AITradeRoute> route);

    CompositeTradeSearchState currentState = CompositeTradeSearchState::None;
    Ref<ActiveAutonomousTradeOrder> tradeOrder;
    TradeSearchFleetStats fleetStats;
    std::optional<TradeSearchOperation> tradeSearchOperation;
    std::shared_ptr<AITradeRoute> tradeRouteResult;
    bool hadTradeableCargoUnableToSell = false;
};
