/*
 * Wraps the fleet's own order calls, so that whichever way an order is given, FactionAIBase is
 * also told of it.
 */
#include "Engine/Factions/AI/FleetCommands.h"

#include "Engine/Factions/AI/FactionAIBase.h"

namespace FleetCommands {

void Queue(Fleet& fleet, FleetOrder& order) {
    fleet.EnqueueOrder(order, true);
    FactionAIBase::OnFleetOrdered(fleet);
}

void QueueAndStart(Fleet& fleet, FleetOrder& order) {
    Queue(fleet, order);
    // Comes after Queue, so that the new order is already waiting when the fleet picks its next
    // one.
    fleet.AssignNextOrder();
}

void Replace(Fleet& fleet, FleetOrder& order) {
    fleet.SetOrder(order);
    FactionAIBase::OnFleetOrdered(fleet);
}

void Interrupt(Fleet& fleet, FleetOrder& order) {
    fleet.InsertOrderAndRequeueActive(order);
    FactionAIBase::OnFleetOrdered(fleet);
}

}  // namespace FleetCommands
