/*
 * Fills two kinds of order row, one for an ActiveFleetOrder with a status text and one for a plain
 * FleetOrder, and wires their Delete and Settings buttons. A setter only stores the order it is
 * given; the texts and markers change at the next Refresh. Delete is passed on as an event for
 * others to act on, while Settings opens its screen directly.
 */
#include "UI/Screens/Orders/FleetOrderListItem.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"

DESCRIBE(FleetActiveOrderListItem) {
    schema.Fields(REQUIRED(RequeueGraphic), REQUIRED(LimitedSpendGraphic), REQUIRED(MaxDurationGraphic),
                  REQUIRED(OrderLabel), REQUIRED(OrderStatusLabel), REQUIRED(DeleteButton), REQUIRED(SettingsButton));
}
DESCRIBE(FleetOrderListItem) {
    schema.Fields(REQUIRED(RequeueGraphic), REQUIRED(LimitedSpendGraphic), REQUIRED(MaxDurationGraphic),
                  REQUIRED(OrderLabel), REQUIRED(DeleteButton), REQUIRED(SettingsButton));
}

namespace FleetOrderMarkers {

// The three markers are independent, so a row may show none or all of them. A MaxDuration of zero
// or less counts as no time limit.
Shown For(const FleetOrder& order) {
    return {order.GetCompletionMode() == FleetOrderCompletionMode::Requeue, !order.HasUnlimitedSpend,
            order.MaxDuration > 0};
}

}  // namespace FleetOrderMarkers

namespace {

void ShowMarkers(const FleetOrder& order, SceneObject& requeue, SceneObject& limitedSpend, SceneObject& maxDuration) {
    const FleetOrderMarkers::Shown shown = FleetOrderMarkers::For(order);
    requeue.SetActive(shown.Requeue);
    limitedSpend.SetActive(shown.LimitedSpend);
    maxDuration.SetActive(shown.MaxDuration);
}

Ref<Faction> PlayerFaction() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetLocalFaction() : nullptr;
}

}  // namespace

void FleetActiveOrderListItem::OnCreated() {
    DeleteButton->Clicked.Subscribe(*this, &Self::DeleteButtonClick);
    SettingsButton->Clicked.Subscribe(*this, &Self::SettingsButtonClick);
}

// The rows are handed the orders anew as they step up the queue: a finger on Delete or Settings must not act on the
// order that comes under it.
void FleetActiveOrderListItem::SetActiveFleetOrder(Ref<ActiveFleetOrder> value) {
    // Compared before the assignment, so handing over the same order again leaves a press alone,
    // and only a real change cancels it.
    if (value != activeFleetOrder) EventSystem::CancelPressesWithin(GetObject());
    activeFleetOrder = value;
}

void FleetActiveOrderListItem::Refresh() {
    // Without an order the row keeps its last texts and markers.
    if (!activeFleetOrder) return;
    const ActiveFleetOrder& running = *activeFleetOrder;
    const Ref<FleetOrder> order = running.GetFleetOrder();
    const Ref<Fleet> fleet = running.GetFleet();
    const Ref<Faction> faction = PlayerFaction();
    // A fleet that is gone gives a null sector, and the text is still written.
    OrderLabel->SetText(OrdersHelper::GetFleetOrderText(order, faction, fleet ? fleet->GetSector() : nullptr));
    OrderStatusLabel->SetText(running.GetStatusText(faction));
    if (order) ShowMarkers(*order, *RequeueGraphic, *LimitedSpendGraphic, *MaxDurationGraphic);
}

// Sends the row along with the order it holds at that moment; nothing is removed here.
void FleetActiveOrderListItem::DeleteButtonClick() { DeleteFleetOrderEvent(*this, activeFleetOrder); }

void FleetActiveOrderListItem::SettingsButtonClick() {
    if (!activeFleetOrder) return;
    const Ref<Fleet> fleet = activeFleetOrder->GetFleet();
    const Ref<FleetOrder> order = activeFleetOrder->GetFleetOrder();
    if (fleet && order) ScreenNavigatorExtensions::ShowFleetOrderSettingsScreen(*fleet, *order);
}

void FleetOrderListItem::OnCreated() {
    DeleteButton->Clicked.Subscribe(*this, &Self::DeleteButtonClick);
    SettingsButton->Clicked.Subscribe(*this, &Self::SettingsButtonClick);
}

void FleetOrderListItem::SetFleetOrder(Ref<FleetOrder> value) {
    // The same guard as in the active row: a press begun on one order must not land on another.
    if (value != fleetOrder) EventSystem::CancelPressesWithin(GetObject());
    fleetOrder = value;
}

void FleetOrderListItem::Refresh() {
    // Unlike the active row, this one writes its label even when there is no order; only the
    // markers are then left as they were.
    RefreshOrderLabel(fleetOrder);
    if (fleetOrder) ShowMarkers(*fleetOrder, *RequeueGraphic, *LimitedSpendGraphic, *MaxDurationGraphic);
}

void FleetOrderListItem::RefreshOrderLabel(Ref<FleetOrder> order) {
    OrderLabel->SetText(OrdersHelper::GetFleetOrderText(order, PlayerFaction(), fleet ? fleet->GetSector() : nullptr));
}

void FleetOrderListItem::DeleteButtonClick() { DeleteFleetOrderEvent(*this, fleetOrder); }

void FleetOrderListItem::SettingsButtonClick() {
    // The fleet comes from the row's own field, not from the order as in the active row, so
    // Settings does nothing until that field is set.
    if (fleetOrder && fleet) ScreenNavigatorExtensions::ShowFleetOrderSettingsScreen(*fleet, *fleetOrder);
}
