/*
 * Collects the order buttons at awake, hands them the order target, and then enables, sorts and
 * filters them. A new target reaches the buttons before the refresh, because their enabled state
 * depends on it. A click comes back as two events: Ordering asks this screen for the stack flag,
 * and Ordered starts idle fleets and runs the opener's callback. Tab and category drive each
 * other, so either may change first.
 */
#include "UI/Screens/Orders/NewFleetOrderScreen.h"

#include <algorithm>

#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Screens/Orders/OrderButton.h"

DESCRIBE(OrdersScreenButtonCategory) { schema.Fields(FIELD(Category)); }
// The label and the container are required and used without a check. A tab may be missing, so
// callers of GetTab test its result.
DESCRIBE(NewFleetOrderScreen) {
    schema
        .Fields(FIELD(StackOrder), FIELD(OrderCategory), REQUIRED(FleetNameLabel), REQUIRED(OrderButtonsContainer),
                FIELD(NavigationTab), FIELD(CombatTab), FIELD(SpecialTab), FIELD(TradeTab))
        .Actions(ACTION(SetNavigationCategory), ACTION(SetCombatCategory), ACTION(SetSpecialCategory),
                 ACTION(SetTradeCategory));
}

void NewFleetOrderScreen::awake() {
    EngineScreen::awake();
    // The search needs the groups active: RefreshVisibleOrderButtons deactivates those of other
    // categories, whose buttons would then be missed.
    FindOrderButtons();
    for (const OrdersScreenCategory category : {OrdersScreenCategory::Navigation, OrdersScreenCategory::Combat,
                                                OrdersScreenCategory::Special, OrdersScreenCategory::Trade})
        if (const Ref<Toggle> tab = GetTab(category))
            tab->ValueChanged.Subscribe(*this, [this, category](bool on) {
                // A tab also reports going off, which must not set the category.
                if (on) SetOrderCategory(category);
            });
}

// The buttons active under the container now, in the order of the hierarchy.
void NewFleetOrderScreen::FindOrderButtons() {
    orderButtons.clear();
    for (const Ref<OrderButton>& button : OrderButtonsContainer->GetComponentsInChildren<OrderButton>()) {
        orderButtons.push_back(button);
        button->Ordered.Subscribe(*this, &Self::OnOrdered);
        button->Ordering.Subscribe(*this, &Self::OnOrdering);
    }
}

void NewFleetOrderScreen::SetOrderTarget(std::shared_ptr<NewOrderTarget> value) {
    if (value == orderTarget) return;
    orderTarget = std::move(value);
    for (const Ref<OrderButton>& button : orderButtons) button->SetOrderTarget(orderTarget);
    refresh();
}

void NewFleetOrderScreen::refresh() {
    // With no target the label and the buttons stay as they were.
    if (!orderTarget) return;
    RefreshOrderButtonsEnabled();
    RefreshFleetNameText();
    RefreshVisibleOrderButtons();
}

int NewFleetOrderScreen::GetButtonOrder(const OrderButton& button) const {
    const auto found = std::ranges::find(orderButtons, Ref<OrderButton>(button));
    const int index = static_cast<int>(found - orderButtons.begin());
    const Ref<Button> control = button.GetButton();
    // Buttons that cannot act, or have no control, sort behind the rest, and the index keeps the
    // found order within both groups. With three buttons of which the first is disabled, the keys
    // are 1000, 1 and 2, so the first one goes last.
    return (control && control->IsInteractable() ? 0 : 1000) + index;
}

void NewFleetOrderScreen::RefreshOrderButtonsEnabled() {
    // The buttons are refreshed first because the keys read their interactable state. Only copies
    // are sorted: orderButtons keeps its order, so a button that is enabled again returns to its
    // old place.
    for (const Ref<OrderButton>& button : orderButtons) button->Refresh();
    std::vector<Ref<OrderButton>> sorted = orderButtons;
    std::vector<int> keys;
    for (const Ref<OrderButton>& button : sorted) keys.push_back(GetButtonOrder(*button));
    std::vector<size_t> order(sorted.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::stable_sort(order, [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    int sibling = 0;
    for (const size_t index : order) sorted[index]->GetObject().SetSiblingIndex(sibling++);
}

std::string NewFleetOrderScreen::GetFleetNameText(const NewOrderTarget& target) {
    constexpr size_t MostNamed = 3;
    const std::vector<Ref<Fleet>> fleets = target.GetOrderedFleets();
    const std::vector<Ref<Unit>> lone = target.GetUnitsWithoutFleet();
    if (!fleets.empty() && !lone.empty()) return "[Multiple targets]";
    std::vector<std::string> names;
    if (!lone.empty()) {
        // Up to three names are listed, so three ships read as "A, B, C" and a fourth turns the
        // text into the general one. The fleets below follow the same limit.
        if (lone.size() > MostNamed) return "[Multiple ships]";
        for (const Ref<Unit>& unit : lone) names.push_back(UnitExtensions::GetFriendlyName(*unit, false));
    } else {
        if (fleets.size() > MostNamed) return "[Multiple fleets]";
        for (const Ref<Fleet>& fleet : fleets) names.push_back(fleet->GetFriendlyName(true));
    }
    return Strings::Join(names, ", ");
}

// Needs an order target; refresh checks for one before it calls this.
void NewFleetOrderScreen::RefreshFleetNameText() { FleetNameLabel->SetText(GetFleetNameText(*orderTarget)); }

void NewFleetOrderScreen::SetOrderCategory(OrdersScreenCategory category) {
    OrderCategory = category;
    RefreshVisibleOrderButtons();
}

void NewFleetOrderScreen::RefreshVisibleOrderButtons() {
    // Inactive groups are included, or a group hidden by an earlier category could not be found
    // and shown again.
    for (const Ref<OrdersScreenButtonCategory>& group :
         OrderButtonsContainer->GetComponentsInChildren<OrdersScreenButtonCategory>(Inactive::Include))
        group->GetObject().SetActive(group->Category == OrderCategory);
    // Turning the tab on leads back here through the handler set in awake; the IsOn test ends that
    // loop.
    if (const Ref<Toggle> tab = GetTab(OrderCategory); tab && !tab->IsOn()) tab->SetOn(true);
}

Ref<Toggle> NewFleetOrderScreen::GetTab(OrdersScreenCategory category) const {
    switch (category) {
        case OrdersScreenCategory::Navigation: return NavigationTab;
        case OrdersScreenCategory::Combat: return CombatTab;
        case OrdersScreenCategory::Special: return SpecialTab;
        case OrdersScreenCategory::Trade: return TradeTab;
    }
    return {};
}

void NewFleetOrderScreen::OnOrdering(OrderButton&, bool& stack) { stack = StackOrder; }

void NewFleetOrderScreen::OnOrdered(OrderButton&) {
    // This also runs when a flow was cancelled, since OnOrderCancelled raises the same event.
    if (orderTarget)
        for (const Ref<Fleet>& fleet : orderTarget->GetOrderedFleets())
            if (fleet) fleet->AssignNextOrderIfNoCurrentOrder();
    // Calls a copy, so the callback may replace OrderIssuedCallback while it runs.
    if (const std::function<void()> callback = OrderIssuedCallback) callback();
}
