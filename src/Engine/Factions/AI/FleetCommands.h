#pragma once

#include "Platform/Scene/Component.h"

class Fleet;
class FleetOrder;

// The ways in which a faction AI hands an order to a fleet. Each starts the fleet's order cooldown.
namespace FleetCommands {
template <std::derived_from<Component> Order>
Order& NewOrder() {
    return *NewSceneObject<Order>();
}

void Queue(Fleet& fleet, FleetOrder& order);
void QueueAndStart(Fleet& fleet, FleetOrder& order);
void Replace(Fleet& fleet, FleetOrder& order);    // drops every other order
void Interrupt(Fleet& fleet, FleetOrder& order);  // the running order is taken up again afterwards
}  // namespace FleetCommands
