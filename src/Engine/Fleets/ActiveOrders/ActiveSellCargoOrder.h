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
    Ref<CargoClass> sellCargoClass;
    Ref<CargoTrader> curTraderTarget;
    float nextBuyerFind = 0;    // game time
    double sellExpireTime = 0;  // scenario time
};
