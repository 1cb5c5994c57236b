#pragma once

#include "Common/Fleets/ActiveTradeOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"

// Flies a trade route: dock, buy, wait, dock, sell, wait. Until it leaves the seller, its purchase is registered on
// the faction's trade network, so that other fleets do not count on the same goods.
class ActiveTradeOrder : public ActiveFleetOrder {
    COMPONENT(ActiveTradeOrder, ActiveFleetOrder)

    // The state shares the order's second line with its route, so that the engine, which has that line and the first
    // a few fleets ahead of the tick, learns from them whether the tick will sum the fleet's holds (see
    // Fleet::RequestShipsAhead).
    ActiveTradeOrderState currentState = ActiveTradeOrderState::None;
    std::shared_ptr<AITradeRoute> tradeRoute;

public:
    Ref<TradeOrder> TradeObjective;

    // To restore a run, set the route, then the state, then the times.
    std::shared_ptr<AITradeRoute> GetTradeRoute() const { return tradeRoute; }
    void SetTradeRoute(std::shared_ptr<AITradeRoute> value);
    ActiveTradeOrderState GetCurrentState() const { return currentState; }
    // A tick on the way to buy, or buying, sums the capacity of the fleet's holds.
    bool SumsHoldCapacities() const { return IsHeadingToBuy(); }
    void SetCurrentState(ActiveTradeOrderState value);
    double GetEndBuySellTime() const { return endBuySellTime; }
    void SetEndBuySellTime(double value) { endBuySellTime = value; }
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    void SetLastStateChangeTime(double value) { lastStateChangeTime = value; }

    bool ValidateTradeRoute(bool checkProfitability, bool updateNewPrices);
    // The order's line of its objective and times, with the route, which the order keeps on the heap; then the
    // entries of the route's cargo, its two markets and, while the tick counts their stock, their holds; then the
    // markets' lines that hold their stations and holds, and the holds' lists of cargo.
    void RequestTargetRecords() const override;
    void RequestTargetEntries() const override;
    void RequestTargetObjects() const override;
    bool ValidateTradeRouteAndClearIfInvalid();
    bool LocationIsInvalid(Ref<CargoTrader> location) const;
    bool CanTrade() const;
    bool CanBuy() const;
    int GetMaxPurchasableCargo() const;
    void BuyMaxCargo();
    bool SellAllCargoIfAble();

    // Moves cargo from the ship to the dock; a negative count moves it the other way.
    static void ExchangeCargo(Unit& localUnit, Unit& dockUnit, CargoClass& cargoClass, int units);
    static void SellCargo(Faction& ourFaction, Unit& localUnit, CargoClass& cargoClass, int quantity, Unit& dockUnit,
                          ICreditsSource& creditsSource);
    // How much the dock takes at more than the multiplier times the base price; none when there is no sale.
    static std::optional<int> CanSellCargo(Faction& ourFaction, CargoClass& cargoClass, int quantity,
                                           float buyPriceMultiplier, Unit& dockUnit);
    static bool SellFleetCargo(Fleet& seller, CargoClass& cargoClass, float buyPriceMultiplier, Unit& dockUnit,
                               ICreditsSource& creditsSource);
    static double GetTradeCompletionDelay(const Fleet& trader);
    static double GetTradeCompletionTime(const Fleet& trader);

    bool IsValid() const override { return true; }
    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;
    DockedPreference GetPreferToDockWhenIdle() const override;
    bool RequestUndock(NpcPilot&) const override { return !IsAtStation(); }

protected:
    virtual void OnNoTradeRoute() {}
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    void onFinalizeObjective() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    bool IsHeadingToBuy() const;
    bool IsHeadingToSell() const;
    void KeepHoldsAhead() const;
    bool IsAtStation() const;
    Ref<Unit> GetDestination() const;
    void OnStateChanged();
    void UpdateState();
    void RegisterOnTradeNetwork();
    void DeregisterFromTradeNetwork();
    bool IsTradeRouteProfitable(bool updateNewPrices);
    bool IsSaleProfitable() const;
    bool QuantityFulfilsMinOrder(int quantity, float fleetTotalCargoCapacity) const;
    int GetStockAtBuyLocation() const;
    std::optional<int> GetBuyPrice() const;
    int GetAffordableCargoCount() const;

    double endBuySellTime = 0;  // scenario time
    double lastStateChangeTime = 0;
};

// Flies the player's route again and again.
class ActiveManualTradeOrder : public ActiveTradeOrder {
    COMPONENT(ActiveManualTradeOrder, ActiveTradeOrder)

public:
    Ref<ManualTradeOrder> ManualTradeObjective;

    bool IsCustomTradeRouteValid() const;

protected:
    void onInit() override;
    void tick(float elapsedTime) override;
};
