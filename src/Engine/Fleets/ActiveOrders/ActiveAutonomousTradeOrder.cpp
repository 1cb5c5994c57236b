#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"

#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Math/Random.h"
#include "Platform/Scene/Resting.h"
#include "Utils/LogWrapper.h"

DESCRIBE(ActiveAutonomousTradeOrder) {}

// Only a search is stepped here. Between searches, which is most of the time, the order rests from this update, and
// the next search wakes it: a universe holds hundreds of traders, and a frame need not visit them all.
void ActiveAutonomousTradeOrder::OnUpdate() {
    if (!isSearching) return Resting::Set(*this, ComponentKind::Update, true);
    if (fleet && !searchOperation.HasFinished()) searchOperation.Process(Time::Delta());
}

void ActiveAutonomousTradeOrder::OnNoTradeRoute() {
    if (!isSearching) {
        if (Time::Now() <= nextSearchTradeRoutes) return;
        nextSearchTradeRoutes = Time::Now() + Random::Range(4.0f, 12.0f);
        StartSearchForBestTradeRoute();
    } else if (searchOperation.HasFinished()) {
        TakeSearchResult();
        if (searchOperation.HadTradeableCargoUnableToSell() && !fleet->IsOwnedByPlayer())
            FleetExtensions::DumpAllTradeableCargo(*fleet);
    }
}

// A search that finds nothing leaves the order with nothing to do: it is idle, so that its time-out ends it when no
// route turns up, as it would for a trader waiting on goods at a dock. A route found later clears that.
void ActiveAutonomousTradeOrder::TakeSearchResult() {
    isSearching = false;
    SetTradeRoute(searchOperation.GetResult());
    if (searchOperation.GetResult()) return;
    LogWrapper::Trace("{0} ({1}) Failed to find a trade route", fleet, GetFaction());
    SetIsIdle(true);
}

void ActiveAutonomousTradeOrder::StartSearchForBestTradeRoute() {
    searchOperation.Initialise(*this);
    isSearching = true;
    Resting::Set(*this, ComponentKind::Update, false);
}

void ActiveAutonomousTradeOrder::ProcessTradeSearchUntilCompletion() {
    searchOperation.ProcessUntilCompletion();
    isSearching = false;
}

std::shared_ptr<AITradeRoute> ActiveAutonomousTradeOrder::SearchForBestTradeRouteImmediate() {
    StartSearchForBestTradeRoute();
    ProcessTradeSearchUntilCompletion();
    return searchOperation.GetResult();
}

void ActiveAutonomousTradeOrder::FindImmediateTradeRoute() {
    searchOperation.AllowSellCompatibleEquipment = !fleet->IsOwnedByPlayer();
    SearchForBestTradeRouteImmediate();
    TakeSearchResult();
}

void ActiveAutonomousTradeOrder::OnFleetFailedToFindPathToTarget() { SetTradeRoute({}); }

void ActiveAutonomousTradeOrder::onFinalizeObjective() {
    Base::onFinalizeObjective();
    isSearching = false;
    searchOperation.Cancel();
}

float ActiveAutonomousTradeOrder::ScoreCargoToCollect(Ref<NpcPilot>, Unit&, CargoClass& cargoClass, int,
                                                      CargoOwnership) const {
    if (!AutonomousTradeObjective->TradeOnlySpecificCargoTypes) return Fleet::NpcCargoCollectScore_DontCare;
    return AutonomousTradeObjective->ListsCargoType(cargoClass) ? Fleet::NpcCargoCollectScore_Always
                                                                : Fleet::NpcCargoCollectScore_Never;
}

std::string ActiveAutonomousTradeOrder::GetStatusTextInternal(Ref<Faction> localFaction) const {
    return isSearching ? Format("Finding trade route - {0:P0}", GetSearchPercentageComplete())
                       : Base::GetStatusTextInternal(localFaction);
}
