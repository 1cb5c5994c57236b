/*
 * Gives the trade orders and those that first open a dialog for cargo types, a fleet or an amount.
 * A dialog answers after OnButtonClick has returned, so its handler holds a Ref to the button,
 * tests it, and only then calls Issue. The ways out differ: an empty cargo choice raises Ordered
 * through OnOrderCancelled, while a dismissed fleet picker or slider raises nothing and leaves the
 * screen as it is. Autonomous trade and selling all cargo ask nothing and order at once.
 */
#include "UI/Screens/Orders/OrderButtons.h"

#include <algorithm>
#include <set>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/Screens/Orders/NewOrderTarget.h"
#include "UI/Screens/Orders/OrdersHelper.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"

DESCRIBE(AutonomousTradeOrderButton) {}
DESCRIBE(TradeCargoTypesOrderButton) {}
DESCRIBE(SellAllCargoOrderButton) {}
DESCRIBE(SellCargoTypeOrderButton) {}
DESCRIBE(MergeWithFleetOrderButton) {}
DESCRIBE(ProtectFleetOrderButton) {}
DESCRIBE(RearmAtNearestOrderButton) {}

namespace {

// Every trading button wants ships that can fly and dock.
bool CanTrade(const NewOrderTarget& target) { return target.AllUnitsMobile() && target.AllUnitsCanDock(); }

// Offers the classes sorted by name, and hands the player's choice on.
void PickCargoTypes(std::vector<Ref<CargoClass>> classes,
                    std::function<void(const std::vector<Ref<CargoClass>>&)> picked) {
    // The list was passed by value, so sorting it leaves the caller's order alone.
    std::ranges::stable_sort(
        classes, [](const Ref<CargoClass>& a, const Ref<CargoClass>& b) { return a->ClassName < b->ClassName; });
    // This lambda sets up the picker and captures by reference, so it must not outlive the call.
    // The handler for Finished does outlive it and therefore holds its own copy of picked.
    ScreenNavigatorExtensions::ShowMultiCargoPickerScreen([&](MultiCargoPickerScreen& picker) {
        picker.TitleLabel->SetText("Select cargo types...");
        picker.Finished.Subscribe(
            [picked](MultiCargoPickerScreen&, const std::optional<MultiCargoPickerResult>& result) {
                // A cancelled picker and one confirmed with nothing chosen both give an empty
                // list, so callers need only one test for "no choice".
                picked(result ? result->CargoClasses : std::vector<Ref<CargoClass>>());
            });
        for (const Ref<CargoClass>& cargoClass : classes)
            if (cargoClass)
                picker.Items.push_back(std::make_shared<MultiCargoPickerItem>(MultiCargoPickerItem{cargoClass}));
    });
}

// Leaves out the fleets that receive the order, so that a fleet is never offered itself to merge
// with or to protect.
std::vector<Ref<Fleet>> OtherPlayerFleets(const NewOrderTarget& target) {
    std::vector<Ref<Fleet>> fleets;
    for (const Ref<Fleet>& fleet : FleetsHelper::GetOrderedPlayerFleets(true))
        if (!target.IsFleetOrdered(fleet)) fleets.push_back(fleet);
    return fleets;
}

}  // namespace

// Trade

bool AutonomousTradeOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && CanTrade(Target());
}

void AutonomousTradeOrderButton::OnButtonClick() {
    Issue([&](bool stack) { OrdersHelper::OrderAutonomousTrade(Target(), stack); });
}

bool TradeCargoTypesOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && CanTrade(Target());
}

void TradeCargoTypesOrderButton::OnButtonClick() {
    PickCargoTypes(EngineKVO::Instance()->GetTradableCargoClasses(), [button = Ref(*this)](
                                                                         const std::vector<Ref<CargoClass>>& picked) {
        // The button may be gone by the time the player closes the picker.
        if (!button) return;
        // With a choice, Issue raises both events around the order. Without one, only Ordered is
        // raised: no stack flag is asked for, yet the screen still runs its callback.
        if (!picked.empty())
            button->Issue([&](bool stack) {
                OrdersHelper::OrderAutonomousTrade(button->Target(), stack, [&](AutonomousTradeOrder& order) {
                    // The flag and the list belong together. The classes are appended, so any that
                    // the order already lists are kept.
                    order.TradeOnlySpecificCargoTypes = true;
                    order.TradeSpecificCargoTypes.insert(order.TradeSpecificCargoTypes.end(), picked.begin(),
                                                         picked.end());
                });
            });
        else
            button->OnOrderCancelled();
    });
}

bool SellAllCargoOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && CanTrade(Target());
}

void SellAllCargoOrderButton::OnButtonClick() {
    Issue([&](bool stack) {
        OrdersHelper::OrderSellCargo(Target(), stack, [](SellCargoOrder& order) {
            // Selling everything turns the list off and includes equipment. The button for single
            // types does the opposite with the list and leaves SellEquipment at the order's
            // default.
            order.SellOnlyListedCargos = false;
            order.SellEquipment = true;
        });
    });
}

bool SellCargoTypeOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && CanTrade(Target());
}

void SellCargoTypeOrderButton::OnButtonClick() {
    // Offers the types that the order target reports, not all tradable classes as the trade button
    // does.
    PickCargoTypes(Target().GetAllCargoTypes(), [button = Ref(*this)](const std::vector<Ref<CargoClass>>& picked) {
        if (!button) return;
        if (!picked.empty())
            button->Issue([&](bool stack) {
                OrdersHelper::OrderSellCargo(button->Target(), stack, [&](SellCargoOrder& order) {
                    order.SellOnlyListedCargos = true;
                    order.SellCargoClasses.insert(order.SellCargoClasses.end(), picked.begin(), picked.end());
                });
            });
        else
            button->OnOrderCancelled();
    });
}

// Fleets

std::vector<Ref<Fleet>> MergeWithFleetOrderButton::GetMergeFleetTargets() const {
    std::vector<Ref<Fleet>> fleets;
    const std::shared_ptr<NewOrderTarget>& target = GetOrderTarget();
    if (!target) return fleets;
    // A ship picked by itself that is also in an ordered fleet is one ship.
    std::set<Ref<Unit>> units;
    for (const Ref<Unit>& unit : target->GetAllUnits())
        if (unit) units.insert(unit);
    // A fleet qualifies only if all ordered ships fit beside its own. If the limit were 10, a
    // fleet of 7 would be offered to 3 ordered ships, since 10 is still allowed, but not to 4.
    for (const Ref<Fleet>& fleet : OtherPlayerFleets(*target))
        if (fleet->GetShips().size() + units.size() <= static_cast<size_t>(Fleet::MaxFleetPilots))
            fleets.push_back(fleet);
    return fleets;
}

bool MergeWithFleetOrderButton::ShouldBeInteractable() const {
    // Builds the same list that the click will offer, so the picker does not open empty while the
    // state is current.
    return OrderButton::ShouldBeInteractable() && !GetMergeFleetTargets().empty();
}

void MergeWithFleetOrderButton::OnButtonClick() {
    ScreenNavigatorExtensions::ShowFleetPicker(
        GetMergeFleetTargets(),
        [button = Ref(*this)](FleetPickerScreen&, bool picked, std::shared_ptr<FleetPickerItem> item) {
            // Whether the fleet is ordered is tested again, because the order target may have
            // changed while the picker was open. Each failed test returns without an event, so the
            // screen stays open for another choice.
            if (!button || !picked || !item || !item->fleet || button->Target().IsFleetOrdered(item->fleet)) return;
            button->Issue([&](bool stack) { OrdersHelper::OrderMergeWithFleet(button->Target(), item->fleet, stack); });
        },
        false, false, "Select fleet to merge into...", false);
}

std::vector<Ref<Fleet>> ProtectFleetOrderButton::GetPickableFleets() const {
    const std::shared_ptr<NewOrderTarget>& target = GetOrderTarget();
    return target ? OtherPlayerFleets(*target) : std::vector<Ref<Fleet>>();
}

bool ProtectFleetOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && !GetPickableFleets().empty();
}

void ProtectFleetOrderButton::OnButtonClick() {
    ScreenNavigatorExtensions::ShowFleetPicker(
        GetPickableFleets(),
        [button = Ref(*this)](FleetPickerScreen&, bool picked, std::shared_ptr<FleetPickerItem> item) {
            if (!button || !picked || !item || !item->fleet || button->Target().IsFleetOrdered(item->fleet)) return;
            SectorTarget protect;
            // Only the fleet is set, not a unit, so the order is to protect the fleet as a whole.
            protect.TargetFleet = item->fleet;
            button->Issue([&](bool stack) { OrdersHelper::OrderProtectTarget(button->Target(), protect, stack); });
        },
        false, false, "Select fleet to protect...", false);
}

// Rearming

bool RearmAtNearestOrderButton::ShouldBeInteractable() const {
    return OrderButton::ShouldBeInteractable() && Target().AllUnitsCanDock();
}

void RearmAtNearestOrderButton::OnButtonClick() {
    RearmOrderHelper::ShowEquipmentUsagePrompt([button = Ref(*this)](bool confirmed, float value) {
        // A dismissed prompt gives no order and raises no event, as with the fleet pickers.
        if (!button || !confirmed) return;
        button->Issue([&](bool stack) { OrdersHelper::OrderRearmAtNearest(button->Target(), value, stack); });
    });
}

namespace RearmOrderHelper {

void ShowEquipmentUsagePrompt(std::function<void(bool confirmed, float value)> handler) {
    ScreenNavigatorExtensions::ShowEnterSliderScreen([&](EnterSliderIngameScreen& prompt) {
        prompt.PromptText->SetText("Enter cargo space for rearming...");
        // The player chooses a share between 0.1 and 1, starting at 0.25. Zero cannot be chosen,
        // so a confirmed order always sets some space aside.
        prompt.Slider->SetMinValue(0.1f);
        prompt.Slider->SetValue(0.25f);
        prompt.Slider->SetMaxValue(1);
        // Shows the fraction as a whole percentage, so 0.25 reads as 25 percent, while the handler
        // receives the fraction itself.
        prompt.GetSliderValueText = [](float value) { return Format("{0:P0}", value); };
        // Where to go after OK is left to the handler: for the rearm button, Issue raises Ordered
        // and the screen's callback decides.
        prompt.NavigateBackOnOk = false;
        prompt.EnterSliderConfirmed.Subscribe(
            [handler](EnterSliderIngameScreen&, bool confirmed, float value) { handler(confirmed, value); });
    });
}

}  // namespace RearmOrderHelper
