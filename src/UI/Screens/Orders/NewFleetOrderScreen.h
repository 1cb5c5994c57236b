#pragma once

#include <memory>

#include "Common/Enum.h"
#include "UI/EngineScreen.h"

class NewOrderTarget;
class OrderButton;
class Toggle;

// The tabs into which the new-order screen sorts its buttons.
enum class OrdersScreenCategory { Navigation = 0, Combat = 1, Special = 2, Trade = 3 };
ENUM_NAMES(OrdersScreenCategory, Navigation, Combat, Special, Trade)

// Marks a group of order buttons on the new-order screen with the tab that shows it.
class OrdersScreenButtonCategory : public Component {
    COMPONENT(OrdersScreenButtonCategory, Component)

public:
    OrdersScreenCategory Category = OrdersScreenCategory::Navigation;
};

// Chooses a new order for ships or fleets: the buttons of one category at a time, those that can act first. The
// buttons ask for targets and give the order; the screen decides whether it waits behind the fleets' other orders,
// starts it on idle fleets, and tells its opener, whose callback decides where to go next.
class NewFleetOrderScreen : public EngineScreen {
    COMPONENT(NewFleetOrderScreen, EngineScreen)

public:
    bool StackOrder = true;
    OrdersScreenCategory OrderCategory = OrdersScreenCategory::Navigation;  // kept while the screen is reused
    Ref<Label> FleetNameLabel;
    Ref<SceneObject> OrderButtonsContainer;
    Ref<Toggle> NavigationTab, CombatTab, SpecialTab, TradeTab;  // each may be left out
    std::function<void()> OrderIssuedCallback;

    const std::shared_ptr<NewOrderTarget>& GetOrderTarget() const { return orderTarget; }
    void SetOrderTarget(std::shared_ptr<NewOrderTarget> value);
    const std::vector<Ref<OrderButton>>& GetOrderButtons() const { return orderButtons; }

    void SetNavigationCategory() { SetOrderCategory(OrdersScreenCategory::Navigation); }
    void SetCombatCategory() { SetOrderCategory(OrdersScreenCategory::Combat); }
    void SetSpecialCategory() { SetOrderCategory(OrdersScreenCategory::Special); }
    void SetTradeCategory() { SetOrderCategory(OrdersScreenCategory::Trade); }
    void SetOrderCategory(OrdersScreenCategory category);

    static std::string GetFleetNameText(const NewOrderTarget& target);
    void RefreshFleetNameText();
    void RefreshOrderButtonsEnabled();
    void RefreshVisibleOrderButtons();
    int GetButtonOrder(const OrderButton& button) const;

protected:
    void awake() override;
    void refresh() override;

private:
    void FindOrderButtons();
    void OnOrdering(OrderButton& button, bool& stack);
    void OnOrdered(OrderButton& button);
    Ref<Toggle> GetTab(OrdersScreenCategory category) const;

    std::vector<Ref<OrderButton>> orderButtons;
    std::shared_ptr<NewOrderTarget> orderTarget;
};
