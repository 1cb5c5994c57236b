/*
 * Words a fleet's running and queued orders for display and answers small questions about them.
 * Unit overloads look up the fleet and pass it on, and both texts for a running order end in
 * DescribeRunningOrder, which joins the description to a status. Each text has its own fallback
 * for a missing or blank order, so callers see different words depending on which they ask.
 */
#include "Engine/Fleets/Command/OrdersHelper.h"

#include "Common/Fleets/FleetState.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"

namespace OrdersHelper {

namespace {

// "No order" with status "Waiting" gives "No order - Waiting"; an empty status adds no dash.
std::string WithStatus(const std::string& text, const std::string& status) {
    return status.empty() ? text : text + " - " + status;
}

std::string DescribeRunningOrder(const ActiveFleetOrder& order, Ref<Faction> reader) {
    const std::string description =
        order.GetFleetOrder()->GetDescriptionForFaction(reader, order.GetFleet()->GetSector());
    // A blank description drops the status as well, leaving just "Unknown".
    return Strings::IsBlank(description) ? "Unknown" : WithStatus(description, order.GetStatusText(reader));
}

}  // namespace

// Only this unit overload catches exceptions; the fleet overload lets them through to its caller.
std::string GetOrdersTextAndFleetStatus(const Unit& unit, Ref<Faction> localFaction) {
    try {
        return GetOrdersTextAndFleetStatus(UnitExtensions::GetFleet(unit), localFaction);
    } catch (const std::exception&) {
        return "Unknown";  // the order names something that has just gone
    }
}

std::string GetOrdersTextAndFleetStatus(Ref<Fleet> fleet, Ref<Faction> localFaction) {
    if (fleet && fleet->GetActiveOrder())
        return GetActiveOrderTextWithQueuedCount(fleet->GetActiveOrder(), localFaction);
    // Reached with no fleet as well, which gives plain "No order".
    return WithStatus("No order", fleet ? fleet->GetFleetStatus() : "");
}

std::string GetActiveOrderTextWithQueuedCount(Ref<ActiveFleetOrder> order, Ref<Faction> localFaction) {
    if (!order) return {};
    const int queued = GetQueueOrderCount(order->GetFleet());
    // The running order is not part of the count: with two orders waiting, "Patrol" becomes
    // "Patrol (+2 more)".
    return DescribeRunningOrder(*order, localFaction) + (queued > 0 ? Format(" (+{0} more)", queued) : "");
}

std::string GetActiveOrderText(Ref<Fleet> fleet) {
    return fleet && fleet->GetActiveOrder() ? GetActiveOrderText(fleet->GetActiveOrder()) : "None";
}

std::string GetActiveOrderText(Ref<ActiveFleetOrder> order) {
    // The reader is the fleet's own faction, so the text is the one its owner would get.
    return order ? DescribeRunningOrder(*order, order->GetFleet()->GetFaction()) : "";
}

// Leaves out any status, and its fallback is "Unknown order", not the "Unknown" of a running
// order.
std::string GetFleetOrderText(Ref<FleetOrder> order, Ref<Faction> faction, Ref<Sector> currentSector) {
    if (!order) return {};
    const std::string description = order->GetDescriptionForFaction(faction, currentSector);
    return Strings::IsBlank(description) ? "Unknown order" : description;
}

std::string GetQueuedOrdersText(Ref<Fleet> fleet) {
    // A null fleet counts as zero and returns here, so the loop below can dereference it.
    if (GetQueueOrderCount(fleet) == 0) return "None";
    std::vector<std::string> texts;
    for (const Ref<FleetOrder>& order : fleet->OrderQueue)
        if (order) texts.push_back(GetFleetOrderText(order, fleet->GetFaction(), fleet->GetSector()));
    return Strings::Join(texts, ", ");
}

int GetQueueOrderCount(Ref<Fleet> fleet) { return fleet ? static_cast<int>(fleet->OrderQueue.size()) : 0; }

int GetQueueOrderCount(const Unit& unit) { return GetQueueOrderCount(UnitExtensions::GetFleet(unit)); }

// Queued orders alone are not enough: an idle fleet with no running order gives false.
bool HasFleetGotStatusToDisplay(Ref<Fleet> fleet) {
    return fleet && (fleet->GetActiveOrder() || fleet->GetCurState() != FleetState::Idle);
}

bool HasFleetGotStatusToDisplay(const Unit& unit) { return HasFleetGotStatusToDisplay(UnitExtensions::GetFleet(unit)); }

Ref<ActiveFleetOrder> GetFleetCurrentOrder(const Unit& unit) { return UnitExtensions::GetActiveFleetOrder(unit); }

// Also covers an order that has yet to start, which GetFleetCurrentOrder does not, and finds the
// fleet through the NPC aboard.
Ref<FleetOrder> GetGroupCurrentOrNextObjective(const Unit& unit) {
    const Ref<Fleet> fleet = FindFleetFromUnit(unit);
    return fleet ? fleet->GetCurrentOrNextOrder() : nullptr;
}

bool DoesUnitHaveOrders(const Unit& unit) { return static_cast<bool>(GetFleetCurrentOrder(unit)); }

}  // namespace OrdersHelper
