/*
 * Shows one fleet's running order, queue and ships, and lets the player change its orders.
 * SetOrderedFleet stores the fleet and calls refresh, which repaints every part; update repeats
 * the location, order and ship parts about once a second, as the screen subscribes to no event of
 * the fleet. Deleting or clearing orders changes the fleet first and then repaints from it, so the
 * rows hold no state of their own that must be kept in step. Each ship row fits its name to the
 * width it is given.
 */
#include "UI/Screens/Orders/OrdersScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorExtensions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Drawing/TextLayout.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "UI/Controls/ColourAnimations.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Orders/FleetOrderListItem.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(OrdersScreenShipList) {}
DESCRIBE(OrdersScreenShipItem) {
    // CloakImage and PilotPortrait may be missing, so the row tests them before use; the REQUIRED
    // references are used without a test.
    schema.Fields(FIELD(CloakImage), REQUIRED(CargoUsage), REQUIRED(UnitCondition), REQUIRED(NameLabel),
                  REQUIRED(PilotNameLabel), FIELD(PilotPortrait), REQUIRED(UnderAttackGraphic), FIELD(TwoLineNameSize),
                  REQUIRED(BountyGraphic));
}
DESCRIBE(OrdersScreen) {
    schema
        .Fields(REQUIRED(FleetCargoButton), REQUIRED(ClearOrdersButton), REQUIRED(NewOrderButton),
                REQUIRED(FleetSettingsButton), REQUIRED(UnitContextButton), REQUIRED(ShipList),
                FIELD(NavigateBackWhenFleetInvalid), REQUIRED(FleetNameLabel), REQUIRED(CurrentLocationLabel),
                REQUIRED(NoOrdersText), REQUIRED(FleetOrdersTransform), REQUIRED(ActiveOrderListItem),
                REQUIRED(FleetOrderListItemPrefab))
        .Actions(ACTION(NewOrderButtonClick), ACTION(ClearOrdersButtonClick), ACTION(FleetSettingsButtonClick),
                 ACTION(FleetCargoButtonClick));
}

// Ship rows

void OrdersScreenShipItem::awake() {
    UnderAttackGraphic->GetObject().SetActive(false);
    // Taken before FitName can switch the label to TwoLineNameSize, after which the label no
    // longer tells what size one line should have.
    oneLineNameSize = NameLabel->GetFontSize();
}

// The name must be stored before FitName reads it, and the condition and cloak controls must get
// this unit's parts before they tick.
void OrdersScreenShipItem::Refresh() {
    Unit& unit = *Item;
    UnitCondition->SetLocalUnit(unit);
    CargoUsage->RefreshFromCargoBayComponent(unit.GetCargoBayComponent());
    name = UnitExtensions::GetFriendlyName(unit, false);
    FitName();
    NameLabel->SetColour(EngineKVO::Instance()->OwnedColor);
    // A ship without a pilot gets an empty pilot name, which also clears the text left by the
    // row's previous ship.
    const Ref<Person> pilot = UnitExtensions::GetPilot(unit);
    PilotNameLabel->SetText(pilot ? pilot->GetFullNameWithFullRank() : "");
    if (PilotPortrait) PilotPortrait->ShowPerson(pilot);
    if (CloakImage) {
        CloakImage->TargetCloakComponent = unit.GetCloakComponent();
        CloakImage->Tick();
    }
    UnderAttackGraphic->GetObject().SetActive(unit.IsUnderAttack());
    UnitCondition->Tick();
    BountyGraphic->GetObject().SetActive(UnitExtensions::UnitPilotHasBounty(unit));
}

// Fits the name again because the column may gain or change its width after Refresh; with the same
// name and room FitName returns at once.
void OrdersScreenShipItem::Tick() {
    if (!Item) return;
    FitName();
    UnitCondition->Tick();
    if (CloakImage) CloakImage->Tick();
}

// On a narrow row the name takes a second line, broken before the ship's own name where both halves then fit, or
// else where its longer half is shortest. The room is the column's, which does not depend on the name.
void OrdersScreenShipItem::FitName() {
    const Ref<SceneObject> column = NameLabel->GetObject().GetParent();
    const float room = column ? WidgetRect::Of(*column).GetWidth() : 0;
    // fittedRoom starts at -1, so the first call measures even when the room is 0.
    if (room == fittedRoom && name == fittedName) return;  // measured for this room already
    fittedRoom = room;
    fittedName = name;
    // The label may still be at either size from an earlier fit, so the measure is divided by the
    // current one: 240 at size 20 and 192 at size 16 both give 12.
    const float unitWidth = NameLabel->MeasureText(name) / NameLabel->GetFontSize();  // at a size of 1
    // Without a known width the name stays on one line until a later tick finds one. Otherwise one
    // line is kept if the name fits once scaled by StrongestShrink.
    if (room <= 0 || unitWidth * oneLineNameSize * TextLayout::StrongestShrink <= room) {
        NameLabel->SetFontSize(oneLineNameSize);
        NameLabel->SetText(name);
        return;
    }
    std::size_t best = std::string::npos;
    float bestWidth = 0;
    bool bestAtOwnName = false;
    // Tries each space as the break. With a trailing space, name[at + 1] reads the terminating
    // null that std::string guarantees, and the second half is empty.
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + 1)) {
        const float first = NameLabel->MeasureText(std::string_view(name).substr(0, at));
        const float second = NameLabel->MeasureText(std::string_view(name).substr(at + 1));
        const float width = std::max(first, second) / NameLabel->GetFontSize() * TwoLineNameSize;
        const bool atOwnName = name[at + 1] == '"' && width * TextLayout::StrongestShrink <= room;
        // A fitting break before a quote beats any other, and within the same kind the narrower
        // wins. With equally wide letters, Heavy Cargo Hauler "Bo" has longer halves of 17, 11 and
        // 18: the last break is taken if 18 fits, else the middle one.
        if (best == std::string::npos || (atOwnName && !bestAtOwnName) ||
            (atOwnName == bestAtOwnName && width < bestWidth)) {
            best = at;
            bestWidth = width;
            bestAtOwnName = atOwnName;
        }
    }
    if (best == std::string::npos) {  // one word: it can only be drawn smaller
        NameLabel->SetFontSize(oneLineNameSize);
        NameLabel->SetText(name);
        return;
    }
    NameLabel->SetFontSize(TwoLineNameSize);
    // The line break takes the place of the space, so neither line starts or ends with it.
    NameLabel->SetText(name.substr(0, best) + "<br>" + name.substr(best + 1));
}

void OrdersScreenShipItem::CleanupOnDisable() { UnitCondition->CleanupOnDisable(); }

// The screen

void OrdersScreen::awake() {
    EngineScreen::awake();
    // Makes one row for each order that may be queued; the rows are then reused, shown or hidden
    // as the queue changes.
    const int rows = GameSettings::Current().MaxPlayerFleetStackedOrders;
    for (int index = 0; index < rows; ++index) {
        const Ref<FleetOrderListItem> row = Instantiate(*FleetOrderListItemPrefab, FleetOrdersTransform);
        row->GetObject().SetLocalScale(Vector3(1));
        row->DeleteFleetOrderEvent.Subscribe(*this, &Self::OnQueuedOrderDeleted);
        fleetOrderListItems.push_back(row);
    }
    ActiveOrderListItem->DeleteFleetOrderEvent.Subscribe(*this, &Self::OnActiveOrderDeleted);
    NewOrderButton->Clicked.Subscribe(*this, &Self::NewOrderButtonClick);
    ClearOrdersButton->Clicked.Subscribe(*this, &Self::ClearOrdersButtonClick);
    FleetSettingsButton->Clicked.Subscribe(*this, &Self::FleetSettingsButtonClick);
    FleetCargoButton->Clicked.Subscribe(*this, &Self::FleetCargoButtonClick);
}

void OrdersScreen::SetOrderedFleet(Ref<Fleet> fleet) {
    // Setting the same fleet again causes no repaint. A null fleet is stored too, and refresh then
    // returns early.
    if (fleet == orderedFleet) return;
    orderedFleet = fleet;
    refresh();
}

// Stricter than the IsValid test in refresh: a fleet without a leader unit also counts as invalid.
bool OrdersScreen::OrderedFleetIsValid() const {
    return orderedFleet && orderedFleet->IsValid() && orderedFleet->GetLeaderUnit();
}

void OrdersScreen::refresh() {
    if (!orderedFleet || !orderedFleet->IsValid()) return;
    RefreshFleetNameText();
    RefreshCurrentLocationText();
    RefreshFleetOrderListItems();
    PopulateShipList();
    RefreshContextButton();
    // refresh runs many times on one screen, so the former subscription is dropped first;
    // otherwise subscriptions would pile up and one selection change would call the handler
    // repeatedly.
    ShipList->SelectedItemsChanged.Unsubscribe(*this);
    ShipList->SelectedItemsChanged.Subscribe(*this, &Self::RefreshContextButton);
}

void OrdersScreen::RefreshFleetNameText() { FleetNameLabel->SetText(orderedFleet->GetFriendlyName(true)); }

void OrdersScreen::RefreshCurrentLocationText() {
    CurrentLocationLabel->SetText(SectorObjectExtensions::GetSectorAndLocationText(*orderedFleet));
}

void OrdersScreen::RefreshFleetOrderListItems() {
    const Fleet& fleet = *orderedFleet;
    const Ref<ActiveFleetOrder> running = fleet.GetActiveOrder();
    ActiveOrderListItem->GetObject().SetActive(static_cast<bool>(running));
    ActiveOrderListItem->SetActiveFleetOrder(running);
    if (running) ActiveOrderListItem->Refresh();
    // Row and queue share an index: with five rows and two queued orders, rows 0 and 1 are filled
    // and rows 2 to 4 are hidden. The running order has its own row and is not counted here.
    for (size_t index = 0; index < fleetOrderListItems.size(); ++index) {
        FleetOrderListItem& row = *fleetOrderListItems[index];
        const bool shown = index < fleet.OrderQueue.size();
        row.GetObject().SetActive(shown);
        if (!shown) continue;
        row.SetFleet(orderedFleet);
        row.SetFleetOrder(fleet.OrderQueue[index]);
        row.Refresh();
    }
    NoOrdersText->GetObject().SetActive(!running && fleet.OrderQueue.empty());
}

void OrdersScreen::PopulateShipList() {
    std::vector<Ref<Unit>> units;
    // Empty entries are left out because the sort below dereferences every unit.
    for (const Ref<Unit>& unit : orderedFleet->GetUnits())
        if (unit) units.push_back(unit);
    // The leader comes first whatever its rating, then the others from strongest to weakest: a
    // leader rated 3 with ships rated 5 and 9 gives 3, 9, 5. Being stable, the sort leaves equally
    // rated ships in fleet order, so they don't swap places at each periodic repaint.
    std::ranges::stable_sort(units, [](const Ref<Unit>& a, const Ref<Unit>& b) {
        const bool leaderA = UnitExtensions::IsFleetLeader(*a), leaderB = UnitExtensions::IsFleetLeader(*b);
        if (leaderA != leaderB) return leaderA;
        return a->GetCombatRating() > b->GetCombatRating();
    });
    ShipList->SetItems(std::move(units));
}

void OrdersScreen::RefreshContextButton() { UnitContextButton->SetUnit(ShipList->GetSingleSelectedItem()); }

void OrdersScreen::update() {
    // Leaves only if the opener asked for it and there is a screen to go back to; otherwise the
    // screen stays open on the invalid fleet.
    if (NavigateBackWhenFleetInvalid && !OrderedFleetIsValid() && GetBackTarget()) {
        const Ref<Unit> player = EngineKVO::Instance()->GetLocalUnit();
        // The message is shown only while the player still has a valid unit.
        if (player && player->IsValid()) UIController::Instance()->QuickMsg->AddMessage("Lost contact with target");
        NavigateBack();
        return;
    }
    if (!orderedFleet) return;
    // The deadline starts at 0 and moves one interval past the present time after each repaint, so
    // a long pause causes one repaint rather than a burst to catch up.
    if (Time::Now() > nextUpdateOrdersButtonAndText && orderedFleet->IsValid()) {
        RefreshCurrentLocationText();
        RefreshFleetOrderListItems();
        PopulateShipList();
        nextUpdateOrdersButtonAndText = Time::Now() + ordersButtonAndTextUpdateFrequency;
    }
    // Button states are set on every update, not on the timer, so they follow a change of orders
    // without the wait of up to a second.
    ClearOrdersButton->SetInteractable(orderedFleet->HasAnyOrders());
    NewOrderButton->SetInteractable(OrdersHelper::CanStackOrderOn(orderedFleet));
    ShipList->TickVisibleItems();
}

void OrdersScreen::onDisable() {
    EngineScreen::onDisable();
    // Lets go of the selected ship while the screen is hidden; RefreshContextButton sets it again
    // on the next refresh.
    UnitContextButton->SetUnit({});
}

// Buttons

void OrdersScreen::NewOrderButtonClick() {
    if (!OrderedFleetIsValid()) return;
    // Counts the queued orders without the running one, against the same limit that set the number
    // of rows in awake.
    if (static_cast<int>(orderedFleet->OrderQueue.size()) >= GameSettings::Current().MaxPlayerFleetStackedOrders) {
        UIController::Instance()->ShowMessageBox("Cannot stack any more orders", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return;
    }
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(
        *orderedFleet,
        [screen = Ref<OrdersScreen>(*this)] {
            // The callback may run much later, so it holds its own reference and checks that this
            // screen still exists and is still in the navigation stack before going back to it.
            if (!screen || !screen->IsInNavigationStack()) return;
            UI::GetNavigator().NavigateBackTo(*screen);
            screen->Refresh();
        },
        true);
}

void OrdersScreen::ClearOrdersButtonClick() {
    if (!orderedFleet) return;
    orderedFleet->ClearOrders();
    refresh();
}

void OrdersScreen::FleetSettingsButtonClick() {
    if (orderedFleet) ScreenNavigatorExtensions::ShowFleetSettingsScreen(*orderedFleet);
}

void OrdersScreen::FleetCargoButtonClick() {
    if (orderedFleet) ScreenNavigatorExtensions::ShowFleetCargoScreen(*orderedFleet);
}

// The row may be up to a second old, so the order is looked up in the present queue and left alone
// if it is gone. It leaves the queue before it is destroyed, so the queue doesn't list a dead
// order. The repaint runs either way and corrects a stale row.
void OrdersScreen::OnQueuedOrderDeleted(FleetOrderListItem&, Ref<FleetOrder> order) {
    if (OrderedFleetIsValid() && order) {
        std::vector<Ref<FleetOrder>>& queue = orderedFleet->OrderQueue;
        if (const auto found = std::ranges::find(queue, order); found != queue.end()) {
            queue.erase(found);
            order->SafeDestroy(orderedFleet);
        }
    }
    refresh();
}

void OrdersScreen::OnActiveOrderDeleted(FleetActiveOrderListItem&, Ref<ActiveFleetOrder> order) {
    // Compares with the present running order, since the one shown may have ended and been
    // replaced since the last repaint.
    if (OrderedFleetIsValid() && order && orderedFleet->GetActiveOrder() == order) order->SafeDestroy();
    refresh();
}
