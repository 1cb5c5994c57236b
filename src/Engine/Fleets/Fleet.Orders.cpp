/*
 * Keeps a fleet's orders and takes it from one to the next. Waiting orders sit in OrderQueue,
 * while the one being carried out is wrapped in an ActiveFleetOrder held by activeOrder.
 * AssignNextOrder pops the front of the queue, has SetActiveOrder swap the wrapper in and drop the
 * old order's target and combat state, and then initialises it. Completions, timeouts and invalid
 * orders are passed on to the engine or the faction, and the validation methods at the end only
 * log.
 */
#include "Engine/Fleets/Fleet.h"

#include <algorithm>

#include "Common/Fleets/FleetOrderCompletionMode.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Speech/EngineDialogEvents.h"
#include "Math/Vector.h"
#include "Platform/Scene/Ref.h"
#include "Utils/LogWrapper.h"

namespace {

constexpr std::size_t MaxQueuedOrders = 8;  // a convention of those who give orders
constexpr float RecentTimeoutWindow = 120;
constexpr float NpcNewOrderRemarkProbability = 0.4f;

}  // namespace

void Fleet::EnqueueOrder(Ref<FleetOrder> order, bool raiseDialog) {
    const bool wasEmpty = OrderQueue.empty();
    InsertOrderInQueue(order, static_cast<int>(OrderQueue.size()));
    if (wasEmpty && raiseDialog) RaiseDialogForNewOrder();
}

void Fleet::InsertOrderInQueue(Ref<FleetOrder> order, int index) {
    // Null orders and orders already queued are silently ignored; the active order is not part of
    // this check.
    if (order && std::ranges::count(OrderQueue, order) == 0) InitOrderAndInsertInQueue(*order, index);
}

void Fleet::InitOrderAndInsertInQueue(FleetOrder& order, int index) {
    order.Init();
    // An index outside the queue is clamped: with three orders queued, 10 appends at 3 and -1
    // inserts at 0.
    OrderQueue.insert(OrderQueue.begin() + Clamp(index, 0, static_cast<int>(OrderQueue.size())), order);
    order.GetObject().SetParent(GetObject());
    order.GetObject().SetLocalPosition({});
}

// Puts the new order ahead of the interrupted one: with A active and B queued, inserting N leaves
// N, A, B. Nothing is started here; that takes a later AssignNextOrder.
void Fleet::InsertOrderAndRequeueActive(Ref<FleetOrder> order) {
    if (!order || std::ranges::count(OrderQueue, order) > 0) return;
    if (const Ref<ActiveFleetOrder> interrupted = activeOrder) {
        InsertOrderInQueue(interrupted->GetFleetOrder(), 0);
        // The order lives on in the queue, so it is detached before its wrapper is destroyed.
        interrupted->SetFleetOrder({});
        interrupted->SafeDestroy();
    }
    InitOrderAndInsertInQueue(*order, 0);
}

void Fleet::SetOrder(Ref<FleetOrder> order) {
    ClearOrders();
    // Queued before the disbanded check, so that the ClearOrders there destroys the new order too.
    InsertOrderInQueue(order, 0);
    // A spawner disbands its fleet on hearing that the orders ran out.
    if (IsDisbanded()) return ClearOrders();
    RaiseDialogForNewOrder();
    AssignNextOrder();
}

void Fleet::ClearOrders() {
    // Runs while the queue is still filled, so AllObjectivesRemoved is raised here only if an
    // order was active and none were waiting.
    SetActiveOrder({});
    // The queue is emptied before the loop, so whatever a destroyed order sets off can change
    // OrderQueue without upsetting the iteration.
    for (const Ref<FleetOrder>& order : std::exchange(OrderQueue, {}))
        if (order) order->SafeDestroy(this);
}

Ref<ActiveFleetOrder> Fleet::TakeNextOrder() {
    while (!OrderQueue.empty()) {
        const Ref<FleetOrder> order = OrderQueue.front();
        OrderQueue.erase(OrderQueue.begin());
        // Null entries and orders already being destroyed are dropped, and the search goes on to
        // the next.
        if (order && !order->GetObject().IsBeingDestroyed()) return order->CreateActiveFleetOrder();
    }
    return {};
}

void Fleet::AssignNextOrder() {
    const Ref<ActiveFleetOrder> next = TakeNextOrder();
    // With nothing left to take, the current active order stays as it is.
    if (!next) return;
    SetActiveOrder(next);
    // Init comes last because SetActiveOrder gives the order its fleet and start time.
    next->Init();
}

void Fleet::AssignNextOrderIfNoCurrentOrder() {
    if (!activeOrder) AssignNextOrder();
}

void Fleet::NoteRunningFleetOrderChanged() { runningFleetOrder = activeOrder ? activeOrder->GetFleetOrder() : nullptr; }

void Fleet::SetActiveOrder(Ref<ActiveFleetOrder> value) {
    if (value == activeOrder) return;
    LogWrapper::Trace("{0}: Changing order from {1} to {2}", this, activeOrder, value);
    ClearTarget();
    if (curState == FleetState::MoveToTarget) SetCurState(FleetState::Idle);
    ClearCombatInterception();

    // The new order is in place before the old one is destroyed, so code run by that destruction
    // already sees the new state.
    const Ref<ActiveFleetOrder> oldOrder = std::exchange(activeOrder, value);
    NoteRunningFleetOrderChanged();
    lastTimeActiveOrderChanged = Time::Now();
    if (oldOrder) oldOrder->SafeDestroy();

    if (!value) {
        if (OrderQueue.empty()) AllObjectivesRemoved.Raise(*this);
        return;
    }
    if (value->GetFleetOrder()->UniqueId < 0) Log::Warning("Fleet order has not been initialized");
    NpcPilotsControlShips();
    // An order can be made active while still queued; removing it keeps it from being run a second
    // time.
    std::erase(OrderQueue, value->GetFleetOrder());
    value->SetFleet(this);
    if (faction) faction->NoteFleetRunningOrderChanged(*this);
    value->SetStartTime(EngineKVO::Instance()->ScenarioElapsedTime);
    if (engine && engine->Stats && !IsOwnedByPlayer())
        engine->Stats->AddOrderStarted(value->GetFleetOrder()->GetOrderType());
}

bool Fleet::HasAnyOrders() const { return activeOrder || !OrderQueue.empty(); }

Ref<FleetOrder> Fleet::GetCurrentOrNextOrder() const {
    if (activeOrder) return activeOrder->GetFleetOrder();
    return OrderQueue.empty() ? nullptr : OrderQueue.front();
}

// The order the fleet will end on: the back of the queue, else the active order, else null.
Ref<FleetOrder> Fleet::GetLastOrder() const { return OrderQueue.empty() ? GetCurrentOrNextOrder() : OrderQueue.back(); }

void Fleet::OnOrderCompleted(ActiveFleetOrder& order, bool silent) {
    // In a chain of orders only the last is announced, since the earlier ones complete with others
    // still queued.
    if (!silent && OrderQueue.empty() &&
        order.GetFleetOrder()->GetCompletionMode() == FleetOrderCompletionMode::Destroy)
        SendPlayerCompletedMessage(order);
}

void Fleet::SendPlayerCompletedMessage(ActiveFleetOrder& order) {
    if (GetLeaderUnit() && IsOwnedByPlayer() && Settings->NotifyWhenOrderComplete)
        engine->OnPlayerFleetCompletedOrder(order);
}

void Fleet::OnFleetOrderMaxDurationReached(ActiveFleetOrder& order) {
    if (IsOwnedByPlayer() && !pilots.empty()) engine->OnPlayerFleetMaxDurationReached(order);
}

void Fleet::OnInvalidFleetOrder(ActiveFleetOrder& order, const std::string& message) {
    if (IsOwnedByPlayer() && !pilots.empty()) engine->OnPlayerFleetInvalidOrder(order, message);
}

void Fleet::OnGroupObjectiveIimeout(ActiveFleetOrder& order) {
    LastTimeoutTime = Time::Now();
    if (faction) faction->OnGroupObjectiveTimeout(*this, order);
}

bool Fleet::HasRecentlyTimedOutObjective() const {
    // False until a first timeout is recorded; after one at 500 it holds at 619 and ends at 620.
    return LastTimeoutTime && Time::Now() - *LastTimeoutTime < RecentTimeoutWindow;
}

void Fleet::RaiseDialogForNewOrder() {
    if (!IsInActiveSector() || !leader || !faction || IsUnderAttack()) return;
    const Ref<Person> commander = faction->GetLeaderPerson();
    // A leader who is also the faction's leader has nobody to answer, so no remark is made.
    if (!commander || commander == leader->GetPerson()) return;
    leader->GetPerson()->RaiseDialogEventRandomly(engine->DialogEvents->FleetReceivedNewOrder, 0,
                                                  {{"TargetPilotTitle", commander->GetTitle()}},
                                                  IsOwnedByPlayer() ? 1 : NpcNewOrderRemarkProbability);
}

bool Fleet::ShouldRaiseDialogEvent() const { return IsInActiveSector() && leader && !inCombat; }

void Fleet::ValidateNewOrder(FleetOrder& order) {
    const std::string objection = order.Validate(*this);
    if (!objection.empty()) Log::Error("Fleet {0}: Validation failed for order {1}: {2}", this, order, objection);
}

// Only warns, and gives just the first reason that applies; the order is not refused. The cap
// counts waiting orders alone, so it warns from eight queued, whether or not another is active.
void Fleet::ValidateShouldBeAddingOrder() {
    if (!faction || !faction->GetFactionAI()) return;
    const auto warn = [this](const char* reason) {
        Log::Warning("Shouldn't be ordering this fleet {0} right now - {1}", this, reason);
    };
    if (!FactionAIBase::HasFleetOrderCooldownTimeElapsed(*this))
        warn("order cooldown hasn't elapsed");
    else if (IsAboutToEnterGate())
        warn("about to enter gate");
    else if (OrderQueue.size() >= MaxQueuedOrders)
        warn("max order cap reached");
}
