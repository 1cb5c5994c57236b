/*
 * Opens the screens for fleets, orders and property. The fleet and order functions mostly hand
 * Show a lambda that fills in the new screen's fields, and the overloads that take a unit or a
 * single fleet narrow their argument and pass it to the overload that does the opening. The two
 * list screens, for fleets and property, instead spell out the steps MayOpen, Open, filter reset
 * and SetUpAndRefresh, and each has a toggle that tries to close the screen before it opens one.
 */
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/FleetSettings/FleetOrderSettingsScreen.h"
#include "UI/Screens/FleetSettings/FleetSettingsScreen.h"
#include "UI/Screens/Fleets/FleetCargoScreen.h"
#include "UI/Screens/Fleets/FleetsScreen.h"
#include "UI/Screens/Orders/NewFleetOrderScreen.h"
#include "UI/Screens/Orders/OrdersScreen.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/UIController.h"

namespace ScreenNavigatorExtensions {

void ShowOrdersScreen(Unit& unit) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
    // The conditional evaluates one branch, so the helper runs only for a unit whose GetFleet
    // gives null, and the overload below gets a real fleet to refer to either way.
    ShowOrdersScreen(fleet ? *fleet : OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(unit));
}

void ShowOrdersScreen(Fleet& fleet) {
    Show<OrdersScreen>([&](auto& screen) {
        screen.SetOrderedFleet(fleet);
        screen.NavigateBackWhenFleetInvalid = true;
    });
}

void ShowNewFleetOrderScreen(std::shared_ptr<NewOrderTarget> target, std::function<void()> orderIssued, bool stack) {
    // The target and the callback are moved into the screen. The lambda captures by reference, so
    // it is valid only while this call is running.
    Show<NewFleetOrderScreen>([&](auto& screen) {
        screen.SetOrderTarget(std::move(target));
        screen.OrderIssuedCallback = std::move(orderIssued);
        screen.StackOrder = stack;
    });
}

void ShowNewFleetOrderScreen(Unit& unit, std::function<void()> orderIssued, bool stack) {
    ShowNewFleetOrderScreen(NewOrderTarget::CreateFromUnits({unit}), std::move(orderIssued), stack);
}

void ShowNewFleetOrderScreen(Fleet& fleet, std::function<void()> orderIssued, bool stack) {
    ShowNewFleetOrderScreen(NewOrderTarget::CreateFromFleets({fleet}), std::move(orderIssued), stack);
}

void ShowFleetSettingsScreen(std::vector<Ref<Fleet>> fleets) {
    Show<FleetSettingsScreen>([&](auto& screen) { screen.Fleets = std::move(fleets); });
}

void ShowFleetSettingsScreen(Fleet& fleet) { ShowFleetSettingsScreen(std::vector{Ref(fleet)}); }

void ShowFleetOrderSettingsScreen(Fleet& fleet, FleetOrder& order) {
    Show<FleetOrderSettingsScreen>([&](auto& screen) {
        screen.fleetOrder = order;
        screen.fleet = fleet;
    });
}

void ShowPatrolOrderCreatorScreen(const Setup<PatrolOrderCreatorScreen>& setup) { Show(setup); }

void ShowFleetCargoScreen(Fleet& fleet) {
    Show<FleetCargoScreen>([&](auto& screen) {
        screen.sourceFleet = fleet;
        screen.NavigateBackWhenSourceInvaild = true;
    });
}

void ShowFleetsScreen(const Setup<FleetsScreen>& setup) {
    // The function given to MayOpen repeats this call without a setup, because the setup is held
    // here only by reference. When there is a setup, an empty function goes in instead, so the
    // setup is not silently dropped from a repeat.
    if (!MayOpen<FleetsScreen>(setup ? std::function<void()>{} : [] { ShowFleetsScreen({}); })) return;
    auto& screen = Open<FleetsScreen>();
    // The reset comes before the setup, which leaves the setup the last word on what the screen
    // shows.
    screen.ResetFiltersWhenShown();
    SetUpAndRefresh(screen, setup);
}

void ToggleFleetsScreen() {
    // A successful close ends the toggle. Otherwise the list opens if the helper finds a fleet,
    // and a message box takes its place if not.
    if (TryClose<FleetsScreen>()) return;
    if (FleetsHelper::PlayerHasAnyVisibleFleets(true))
        ShowFleetsScreen();
    else
        UIController::Instance()->ShowMessageBox("There are no fleets to display");
}

void ShowPropertyScreen(const Setup<PropertyScreen>& setup) {
    if (!MayOpen<PropertyScreen>(setup ? std::function<void()>{} : [] { ShowPropertyScreen({}); })) return;
    auto& screen = Open<PropertyScreen>();
    screen.ResetFiltersWhenShown();
    SetUpAndRefresh(screen, setup);
}

void TogglePropertyScreen() {
    if (!TryClose<PropertyScreen>()) ShowPropertyScreen();
}

}  // namespace ScreenNavigatorExtensions
