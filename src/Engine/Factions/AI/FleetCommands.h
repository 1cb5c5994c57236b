#pragma once

#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"

// How a faction AI ranks work. An order gives way only to one of a strictly higher priority.
namespace OrderPriority {
inline constexpr float Routine = 0.2f;
inline constexpr float Roam = 0.3f;
inline constexpr float Normal = 0.5f;
inline constexpr float Lurk = 0.55f;
inline constexpr float Fight = 0.6f;
inline constexpr float Urgent = 0.8f;
inline constexpr float ReturnForRepairs = 0.85f;
inline constexpr float FleeHome = 0.9f;
}  // namespace OrderPriority

// The ways in which a faction AI hands an order to a fleet.
namespace FleetCommands {

template <std::derived_from<FleetOrder> Order>
Order& NewOrder() {
    return *NewSceneObject<Order>();
}

// Each starts the fleet's order cooldown.
void Queue(Fleet& fleet, FleetOrder& order);
void QueueAndStart(Fleet& fleet, FleetOrder& order);
void Replace(Fleet& fleet, FleetOrder& order);    // drops every other order
void Interrupt(Fleet& fleet, FleetOrder& order);  // the running order is taken up again afterwards

// The fleet's orders of one kind, running or queued.
template <std::derived_from<FleetOrder> Order>
std::vector<Ref<Order>> GetOrders(const Fleet& fleet) {
    std::vector<Ref<Order>> orders;
    const auto addIfOfKind = [&](Ref<FleetOrder> order) {
        if (order.Is<Order>()) orders.push_back(order.As<Order>());
    };
    if (fleet.GetActiveOrder()) addIfOfKind(fleet.GetActiveOrder()->GetFleetOrder());
    std::ranges::for_each(fleet.OrderQueue, addIfOfKind);
    return orders;
}

}  // namespace FleetCommands
