// Which running form each kind of order takes.

#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveBountyHunterOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/ActiveOrders/ActivePropertyOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"

namespace {

// Adds the running form beside the order, and points the given fields of it back at the order.
template <class Running, class Order, class... Link>
Ref<ActiveFleetOrder> AddRunningForm(Order& order, Link... links) {
    // The running form becomes a component of the very object that holds the order, so the two
    // share one scene object. The word template is needed because the type of GetObject() depends
    // on Order; without it the compiler would read the < as less-than. The next step assigns the
    // order through the member pointers from left to right: two pointers give two assignments, and
    // none gives none. The fields are set only after AddComponent has returned, so code that runs
    // during the adding can't rely on these links.
    const Ref<Running> running = order.GetObject().template AddComponent<Running>();
    (((*running).*links = order), ...);
    // The Ref to the concrete class turns into a Ref to ActiveFleetOrder here, so Running has to
    // derive from that class. Nothing above looks for a running form added earlier, so a second
    // call asks the object for a second component.
    return running;
}

}  // namespace

// Only the running class is named outright; the order's class and the link types are deduced from
// the arguments. The linked field must accept a WaitOrder, so a pointer to a field for an
// unrelated kind of order is refused when compiling and not found out at run time.
Ref<ActiveFleetOrder> WaitOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveWaitOrder>(*this, &ActiveWaitOrder::WaitObjective);
}

Ref<ActiveFleetOrder> DockOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveDockOrder>(*this, &ActiveDockOrder::DockObjective);
}

// No member pointer is passed, so the assignment step expands to nothing and the running form
// comes back with no link set here. A field that is to point back at the order has to be named in
// this call.
Ref<ActiveFleetOrder> UndockOrder::createActiveFleetOrder() { return AddRunningForm<ActiveUndockOrder>(*this); }

Ref<ActiveFleetOrder> EnterWormholeOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveEnterWormholeOrder>(*this, &ActiveEnterWormholeOrder::EnterWormholeObjective);
}

Ref<ActiveFleetOrder> MoveToOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveMoveToOrder>(*this, &ActiveMoveToOrder::MoveToObjective);
}

// One ProtectOrder goes into both fields, so code that reads MoveToObjective and code that reads
// ProtectObjective reach the same order. Dropping either pointer would leave that field as
// AddComponent made it.
Ref<ActiveFleetOrder> ProtectOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveProtectOrder>(*this, &ActiveProtectOrder::MoveToObjective,
                                              &ActiveProtectOrder::ProtectObjective);
}

Ref<ActiveFleetOrder> MoveToSectorOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveMoveToSectorOrder>(*this, &ActiveMoveToSectorOrder::moveToSectorOrder);
}

Ref<ActiveFleetOrder> JoinFleetOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveJoinFleetOrder>(*this, &ActiveJoinFleetOrder::joinFleetOrder);
}

Ref<ActiveFleetOrder> ReturnToBaseOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveReturnToBaseOrder>(*this, &ActiveReturnToBaseOrder::RTBObjective);
}

Ref<ActiveFleetOrder> MoveToNearestFriendlyStationOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveMoveToNearestFriendlyStationOrder>(
        *this, &ActiveMoveToNearestFriendlyStationOrder::MoveToNearestFriendlyStationObjective);
}

// Defined on the base class, so a patrol order that derives from it without an override of its own
// runs as an ActivePatrolOrder, and PatrolObjective then refers to that derived order.
Ref<ActiveFleetOrder> PatrolOrderBase::createActiveFleetOrder() {
    return AddRunningForm<ActivePatrolOrder>(*this, &ActivePatrolOrder::PatrolObjective);
}

Ref<ActiveFleetOrder> AutonomousRoamLocationsOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveRoamLocationsOrder>(*this, &ActiveRoamLocationsOrder::AutonomousRoamLocationsObjective);
}

Ref<ActiveFleetOrder> ExploreOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveExploreOrder>(*this, &ActiveExploreOrder::ExploreObjective);
}

Ref<ActiveFleetOrder> ExploreSectorOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveExploreSectorOrder>(*this, &ActiveExploreSectorOrder::ExploreSectorObjective);
}

Ref<ActiveFleetOrder> AttackTargetOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveAttackTargetOrder>(*this, &ActiveAttackTargetOrder::AttackTargetObjective);
}

Ref<ActiveFleetOrder> AttackFleetOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveAttackFleetOrder>(*this, &ActiveAttackFleetOrder::AttackGroupObjective);
}

Ref<ActiveFleetOrder> AutonomousBountyHunterOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveBountyHunterOrder>(*this, &ActiveBountyHunterOrder::AutonomousBountyHunterObjective);
}

Ref<ActiveFleetOrder> TradeOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveTradeOrder>(*this, &ActiveTradeOrder::TradeObjective);
}

// Replaces the version inherited from TradeOrder, which would add a plain ActiveTradeOrder. Both
// fields receive the same order, which carries TradeOrder's buying minimums as well as its own
// list of cargo types.
Ref<ActiveFleetOrder> AutonomousTradeOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveAutonomousTradeOrder>(*this, &ActiveAutonomousTradeOrder::TradeObjective,
                                                      &ActiveAutonomousTradeOrder::AutonomousTradeObjective);
}

// Without this override a ManualTradeOrder would run as an ActiveTradeOrder through TradeOrder's
// version, and there would be no ManualTradeObjective through which to reach CustomTradeRoute.
Ref<ActiveFleetOrder> ManualTradeOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveManualTradeOrder>(*this, &ActiveManualTradeOrder::TradeObjective,
                                                  &ActiveManualTradeOrder::ManualTradeObjective);
}

Ref<ActiveFleetOrder> SellCargoOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveSellCargoOrder>(*this, &ActiveSellCargoOrder::SellCargoObjective);
}

Ref<ActiveFleetOrder> AutonomousTransportPassengersOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveTransportPassengersOrder>(
        *this, &ActiveTransportPassengersOrder::AutonomousTransportPassengersObjective);
}

Ref<ActiveFleetOrder> CollectCargoOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveCollectCargoOrder>(*this, &ActiveCollectCargoOrder::CollectCargoObjective);
}

Ref<ActiveFleetOrder> ScavengeOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveScavengeOrder>(*this, &ActiveScavengeOrder::ScavengeObjective);
}

Ref<ActiveFleetOrder> MineOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveMineOrder>(*this, &ActiveMineOrder::MineObjective);
}

Ref<ActiveFleetOrder> DisposeCargoOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveDisposeCargoOrder>(*this, &ActiveDisposeCargoOrder::DisposeCargoObjective);
}

Ref<ActiveFleetOrder> RepairFleetOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveRepairFleetOrder>(*this, &ActiveRepairFleetOrder::RepairGroupObjective);
}

// RepairGroupObjective and ManualRepairGroupObjective are filled from the one order, so the two
// can't disagree when the running form starts.
Ref<ActiveFleetOrder> ManualRepairFleetOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveManualRepairFleetOrder>(*this, &ActiveManualRepairFleetOrder::RepairGroupObjective,
                                                        &ActiveManualRepairFleetOrder::ManualRepairGroupObjective);
}

Ref<ActiveFleetOrder> RepairAtNearestStationOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveRepairAtNearestStationOrder>(*this,
                                                             &ActiveRepairAtNearestStationOrder::RepairGroupObjective);
}

Ref<ActiveFleetOrder> WaitForAutoRepairOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveWaitForAutoRepairOrder>(*this, &ActiveWaitForAutoRepairOrder::waitForAutoRepairOrder);
}

Ref<ActiveFleetOrder> RearmOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveRearmOrder>(*this, &ActiveRearmOrder::rearmOrder);
}

// Here too the order is linked twice: a change made to it through rearmOrder is seen through
// manualRearmOrder, as both lead to one object.
Ref<ActiveFleetOrder> ManualRearmOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveManualRearmOrder>(*this, &ActiveManualRearmOrder::rearmOrder,
                                                  &ActiveManualRearmOrder::manualRearmOrder);
}

Ref<ActiveFleetOrder> RearmAtNearestOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveRearmAtNearestOrder>(*this, &ActiveRearmAtNearestOrder::rearmOrder);
}

// BuildStationOrder::RunningIn goes the opposite way, from a fleet's running form back to its
// order, and casts on the order's type alone.
Ref<ActiveFleetOrder> BuildStationOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveBuildStationOrder>(*this, &ActiveBuildStationOrder::buildStationOrder);
}

Ref<ActiveFleetOrder> ClaimUnitOrder::createActiveFleetOrder() {
    return AddRunningForm<ActiveClaimUnitOrder>(*this, &ActiveClaimUnitOrder::claimUnitOrder);
}
