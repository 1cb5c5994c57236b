#pragma once

#include "Common/Fleets/ActiveSellCargoOrderState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"

// Sells what a fleet carries, one class at a time and the bulkiest first.
class ActiveSellCargoOrder : public ActiveFleetOrder {
    COMPONENT(ActiveSellCargoOrder, ActiveFleetOrder)

public:
    Ref<SellCargoOrder> SellCargoObjective;

    ActiveSellCargoOrderState GetState() const { return state; }
    void SetState(ActiveSellCargoOrderState value);
    Ref<CargoClass> GetSellCargoClass() const { return sellCargoClass; }
    void SetSellCargoClass(Ref<CargoClass> value) { sellCargoClass = value; }
    Ref<CargoTrader> GetTraderTarget() const { return curTraderTarget; }
    void SetTraderTarget(Ref<CargoTrader> value) { curTraderTarget = value; }
    double GetSellExpireTime() const { return sellExpireTime; }
    void SetSellExpireTime(double value) { sellExpireTime = value; }
    Ref<CargoClass> FindBestCargoToSell() const;
    Ref<CargoTrader> FindBestBuyer(CargoClass& cargoClass) const;

    void OnNpcUnableToDockAtNavpoint(NpcPilot& npc, Unit& dock, UnableToDockReason reason) override;
    bool RequestUndock(NpcPilot&) const override { return state != ActiveSellCargoOrderState::Selling; }
    void OnReturningFromCombatState() override;
    // The tick reads the state in the order's second line and the rest in its third: the time the sale ends and,
    // under way, the buyer and the cargo; then the buyer's entry.
    void RequestTargetRecords() const override;
    void RequestTargetEntries() const override;

protected:
    void tick(float elapsedTime) override;
    void resetTargetPosition() override;
    void onFleetReachedTarget() override;
    void onFinalizeObjective() override;
    std::string GetStatusTextInternal(Ref<Faction> localFaction) const override;

private:
    void ChooseCargoAndBuyer();
    void Sell();

    ActiveSellCargoOrderState state = ActiveSellCargoOrderState::None;
    float nextBuyerFind = 0;  // game time
    // What the tick reads under way, in the line after the state's (see RequestTargetRecords).
    Ref<CargoClass> sellCargoClass;
    Ref<CargoTrader> curTraderTarget;
    double sellExpireTime = 0;  // scenario time
};
