#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Units/Unit.h"

DESCRIBE(ActiveSellCargoOrder) {}

namespace {

using SaleState = ActiveSellCargoOrderState;

constexpr float BuyerSearchInterval = 4;  // seconds

}  // namespace

void ActiveSellCargoOrder::SetState(ActiveSellCargoOrderState value) {
    if (value == state) return;
    state = value;
    if (state == SaleState::Selling) {
        const float customTime = SellCargoObjective->CustomSellCargoTime;
        sellExpireTime =
            customTime > 0 ? GetScenarioTime() + customTime : ActiveTradeOrder::GetTradeCompletionTime(*fleet);
    }
    SetIsIdle(state == SaleState::None);
    ResetTargetPosition();
}

void ActiveSellCargoOrder::RequestTargetRecords() const {
    static_assert(offsetof(ActiveSellCargoOrder, state) / 64 == 1 &&
                  offsetof(ActiveSellCargoOrder, sellExpireTime) / 64 == 2 &&
                  offsetof(ActiveSellCargoOrder, curTraderTarget) / 64 == 2 &&
                  offsetof(ActiveSellCargoOrder, sellCargoClass) / 64 == 2);
    RequestLine(&sellExpireTime);
}

void ActiveSellCargoOrder::RequestTargetEntries() const {
    if (state != SaleState::None) curTraderTarget.RequestEntry();
}

void ActiveSellCargoOrder::tick(float) {
    const bool isTransferOver = GetScenarioTime() > sellExpireTime;
    if (state == SaleState::None) {
        if (isTransferOver && Time::Now() > nextBuyerFind) ChooseCargoAndBuyer();
    } else if (!curTraderTarget || !sellCargoClass) {
        SetState(SaleState::None);
    } else if (state == SaleState::MoveToDock) {
        if (fleet->AllUnitsAtDock(curTraderTarget->GetUnit())) SetState(SaleState::Selling);
    } else if (isTransferOver) {
        Sell();
    }
}

void ActiveSellCargoOrder::ChooseCargoAndBuyer() {
    nextBuyerFind = Time::Now() + BuyerSearchInterval;
    sellCargoClass = FindBestCargoToSell();
    if (!sellCargoClass) {
        if (SellCargoObjective->CompleteWhenNoCargoToSell) OnComplete(false);
        return;
    }
    curTraderTarget =
        SellCargoObjective->ManualBuyer ? SellCargoObjective->ManualBuyer : FindBestBuyer(*sellCargoClass);
    if (curTraderTarget) return SetState(SaleState::MoveToDock);
    if (!fleet->IsOwnedByPlayer()) FleetExtensions::DumpTradeableCargoOfType(*fleet, *sellCargoClass);
    if (SellCargoObjective->CompleteWhenNoBuyerFound) OnComplete(false);
}

Ref<CargoClass> ActiveSellCargoOrder::FindBestCargoToSell() const {
    const SellCargoOrder& order = *SellCargoObjective;
    const auto isForSale = [&](CargoClass& goods) {
        return order.SellOnlyListedCargos ||
               ((order.SellEquipment || !goods.IsEquipment) && GetFaction()->WillTradeCargoType(goods));
    };
    Ref<CargoClass> bulkiest;
    float largestVolume = 0;
    for (const Ref<CargoClass>& goods :
         order.SellOnlyListedCargos ? order.SellCargoClasses : fleet->GetCargoBayClasses()) {
        if (!goods || !isForSale(*goods)) continue;
        const float volume = goods->Volume * static_cast<float>(fleet->GetCargoCount(*goods));
        if (volume <= largestVolume) continue;
        bulkiest = goods;
        largestVolume = volume;
    }
    return bulkiest;
}

Ref<CargoTrader> ActiveSellCargoOrder::FindBestBuyer(CargoClass& cargoClass) const {
    const auto offer = TradeSearchOperation::GetBestSellLocation(
        SellLocationQuery::ForFleet(*fleet, GetActualMaxJumpDist(), cargoClass, fleet->GetCargoCount(cargoClass),
                                    SellCargoObjective->MinBuyPriceMultiplier));
    return offer ? offer->Trader : nullptr;
}

void ActiveSellCargoOrder::Sell() {
    const Ref<Unit> buyer = curTraderTarget->GetUnit();
    if (!buyer) return Log::Error("Trying to sell cargo but no longer docked");
    if (!ActiveTradeOrder::SellFleetCargo(*fleet, *sellCargoClass, 0, *buyer, GetCreditsSource())) {
        SetIsIdle(true);
        // The idle time-out ends such a wait, but an order that may not time out, as the player's are, would sit
        // docked for good: it looks for a buyer again.
        if (!SellCargoObjective->AllowTimeout) SetState(SaleState::None);
        return;
    }
    if (fleet->GetLeaderUnit()) fleet->GetLeaderUnit()->TryPlayCargoDoorAudio();
    SetState(SaleState::None);
}

// A ship docked to hand its goods over may not leave, yet its pilot still takes up a fight with a hostile nearby, and
// the end of each fight wakes the order. A sale the buyer refused is no nearer for that: the order stays idle, and its
// time-out runs on from the refusal. Woken, the next refusal would start the wait over after every fight, and a fleet
// docked in a sector at war would sit there until its longest run ends it.
void ActiveSellCargoOrder::OnReturningFromCombatState() {
    if (state == SaleState::Selling && IsIdle()) return;
    Base::OnReturningFromCombatState();
}

void ActiveSellCargoOrder::resetTargetPosition() {
    if (state != SaleState::None && curTraderTarget) fleet->SetTargetToDock(this, curTraderTarget->GetUnit());
}

void ActiveSellCargoOrder::onFleetReachedTarget() {
    if (state == SaleState::MoveToDock) SetState(curTraderTarget ? SaleState::Selling : SaleState::None);
}

void ActiveSellCargoOrder::onFinalizeObjective() {
    curTraderTarget = {};
    sellCargoClass = {};
    SetState(SaleState::None);
}

void ActiveSellCargoOrder::OnNpcUnableToDockAtNavpoint(NpcPilot&, Unit&, UnableToDockReason reason) {
    if (state != SaleState::None && HasGivenUpOnDock(reason)) SetState(SaleState::None);
    SetIsIdle(true);
}

std::string ActiveSellCargoOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    const std::string goods = sellCargoClass ? sellCargoClass->GetShortNameIfAssigned() : "cargo";
    if (state == SaleState::Selling) return "Transferring " + goods + " to dock";
    if (state == SaleState::None) return sellCargoClass ? "Looking for buyer of " + goods : "Looking for buyer";
    if (!curTraderTarget) return Base::GetStatusTextInternal(localFaction);
    const std::string buyer = GetKnownName(localFaction, *curTraderTarget->GetUnit());
    return sellCargoClass ? "Sell " + goods + " at " + buyer : "Move to " + buyer;
}
