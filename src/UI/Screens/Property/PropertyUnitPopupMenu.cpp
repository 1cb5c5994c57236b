/*
 * Drives the context menu of the property list, working on the units selected there. As the menu
 * opens, each button is shown or hidden by its own ShouldShow rule, and the click handlers ask the
 * same rule again, since the selection may have changed in between. The selection is never stored:
 * GetSelectedUnits reads it from the list on each call, and the rest builds on that. Fleet changes
 * are made here or passed to PropertyScreen, which is then refreshed, while the other actions go
 * to other screens, WorldHelper or the local player.
 */
#include "UI/Screens/Property/PropertyUnitPopupMenu.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Property/PlayerPropertyList.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/UI.h"

DESCRIBE(PropertyUnitPopupMenu) {
    schema.Fields(REQUIRED(PropertyScreen), FIELD(UnitContextButton), REQUIRED(OrdersButton), REQUIRED(NewOrderButton),
                  REQUIRED(ClearOrdersButton), REQUIRED(AssignToFleetButton), REQUIRED(RemoveFromFleetButton),
                  REQUIRED(EnterButton), REQUIRED(ToggleWaypointButton), REQUIRED(InfoButton), REQUIRED(ViewButton),
                  REQUIRED(ViewCargoButton));
}

namespace Screens = ScreenNavigatorExtensions;

void PropertyUnitPopupMenu::OnCreated() {
    popupMenu = GetComponent<PopupMenu>();
    // A missing PopupMenu is tolerated: the buttons still answer clicks, but nothing sets their
    // visibility and SelectionChanged does nothing.
    if (popupMenu) popupMenu->Opening.Subscribe(*this, [this](PopupMenu&, bool&) { PopupMenu_Opening(); });
    OrdersButton->Clicked.Subscribe(*this, &Self::OrdersButtonClick);
    NewOrderButton->Clicked.Subscribe(*this, &Self::NewOrderButtonClick);
    ClearOrdersButton->Clicked.Subscribe(*this, &Self::ClearOrdersButtonClick);
    AssignToFleetButton->Clicked.Subscribe(*this, &Self::AssignToFleetButtonClick);
    RemoveFromFleetButton->Clicked.Subscribe(*this, &Self::RemoveFromFleetButtonClick);
    EnterButton->Clicked.Subscribe(*this, &Self::EnterButtonClick);
    ToggleWaypointButton->Clicked.Subscribe(*this, &Self::ToggleWaypointButtonClick);
    InfoButton->Clicked.Subscribe(*this, &Self::InfoButtonClick);
    ViewButton->Clicked.Subscribe(*this, &Self::ViewButtonClick);
    ViewCargoButton->Clicked.Subscribe(*this, &Self::ViewCargoButtonClick);
}

Ref<PlayerPropertyList> PropertyUnitPopupMenu::GetPropertyList() const {
    return PropertyScreen ? PropertyScreen->PropertyList : nullptr;
}

// Returns a fresh vector of the non-null selected items, so a caller can go on working through it
// while the list itself is refreshed. Without a screen or a list it is empty, which the rules
// treat like an empty selection.
std::vector<Ref<Unit>> PropertyUnitPopupMenu::GetSelectedUnits() const {
    std::vector<Ref<Unit>> units;
    if (const Ref<PlayerPropertyList> list = GetPropertyList())
        for (const Ref<Unit>& unit : list->GetSelectedItems())
            if (unit) units.push_back(unit);
    return units;
}

// Null stands both for no selection and for several units, so the rules built on it hide their
// button in either case.
Ref<Unit> PropertyUnitPopupMenu::GetSingleSelectedUnit() const {
    const std::vector<Ref<Unit>> units = GetSelectedUnits();
    return units.size() == 1 ? units.front() : nullptr;
}

void PropertyUnitPopupMenu::PopupMenu_Opening() {
    SetShown(OrdersButton, ShouldShowOrdersButton());
    SetShown(NewOrderButton, ShouldShowNewOrderButton());
    SetShown(ClearOrdersButton, ShouldShowClearOrdersButton());
    SetShown(AssignToFleetButton, ShouldShowAssignToFleetButton());
    SetShown(RemoveFromFleetButton, ShouldShowRemoveFromFleetButton());
    SetShown(EnterButton, ShouldShowEnterButton());
    SetShown(ToggleWaypointButton, ShouldShowToggleWaypointButton());
    SetShown(InfoButton, ShouldShowInfoButton());
    SetShown(ViewButton, ShouldShowViewButton());
    SetShown(ViewCargoButton, ShouldShowViewCargoButton());
    // With two or more units selected this passes null, so the button does not keep the unit of an
    // earlier opening.
    if (UnitContextButton) UnitContextButton->SetUnit(GetSingleSelectedUnit());
}

void PropertyUnitPopupMenu::SelectionChanged() {
    if (popupMenu && popupMenu->IsMenuActive()) popupMenu->ToggleMenu(false);
}

// Rules

bool PropertyUnitPopupMenu::AllSelectedItemsCanBeOrdered() const {
    // True for an empty selection, as all_of is on an empty range, so the rules that call this
    // test for emptiness themselves.
    return std::ranges::all_of(GetSelectedUnits(),
                               [](const Ref<Unit>& unit) { return OrdersHelper::CanPlayerOrderUnit(unit); });
}

bool PropertyUnitPopupMenu::ShouldShowOrdersButton() const {
    const std::vector<Ref<Unit>> units = GetSelectedUnits();
    // The target is built only from a selection that is not empty and that the player may order
    // throughout; one unit that fails hides the button.
    if (units.empty() || !AllSelectedItemsCanBeOrdered()) return false;
    const std::shared_ptr<NewOrderTarget> target = NewOrderTarget::CreateFromUnits(units);
    return target->IsSingleFleet() || target->IsSingleUnitWithoutFleet();
}

bool PropertyUnitPopupMenu::ShouldShowNewOrderButton() const {
    return !GetSelectedUnits().empty() && AllSelectedItemsCanBeOrdered();
}

// One fleet with orders is enough. With three units selected, of which only one belongs to such a
// fleet, the button shows.
bool PropertyUnitPopupMenu::ShouldShowClearOrdersButton() const {
    return std::ranges::any_of(GetSelectedUnits(), [](const Ref<Unit>& unit) {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit);
        return fleet && fleet->HasAnyOrders();
    });
}

// Stricter than GetUnitsToAssignToFleet: a single unit that already has a fleet, or that the
// player cannot order, hides the button for the whole selection.
bool PropertyUnitPopupMenu::ShouldShowAssignToFleetButton() const {
    const std::vector<Ref<Unit>> units = GetSelectedUnits();
    return !units.empty() && AllSelectedItemsCanBeOrdered() && std::ranges::none_of(units, [](const Ref<Unit>& unit) {
        return static_cast<bool>(UnitExtensions::GetFleet(*unit));
    });
}

bool PropertyUnitPopupMenu::ShouldShowRemoveFromFleetButton() const {
    return std::ranges::any_of(GetSelectedUnits(), [](const Ref<Unit>& unit) {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit);
        // A ship that is alone in its fleet does not count: a fleet of 2 qualifies, a fleet of 1
        // does not.
        return fleet && fleet->GetShips().size() > 1;
    });
}

bool PropertyUnitPopupMenu::ShouldShowEnterButton() const {
    const Ref<Unit> unit = GetSingleSelectedUnit();
    return unit && WorldHelper::CanEnterUnitFromCurrentUnit(*unit);
}

bool PropertyUnitPopupMenu::ShouldShowToggleWaypointButton() const {
    const Ref<Unit> unit = GetSingleSelectedUnit();
    return unit && WorldHelper::AllowSetWaypointToUnit(unit);
}

bool PropertyUnitPopupMenu::ShouldShowInfoButton() const { return static_cast<bool>(GetSingleSelectedUnit()); }
bool PropertyUnitPopupMenu::ShouldShowViewButton() const { return static_cast<bool>(GetSingleSelectedUnit()); }

bool PropertyUnitPopupMenu::ShouldShowViewCargoButton() const {
    const Ref<Unit> unit = GetSingleSelectedUnit();
    return unit && WorldHelper::CanPlayerViewCargo(unit);
}

// Drops the unsuitable units instead of rejecting the selection. It is read at the click for the
// size check and again after the picker, so the units assigned are those that qualify at that
// later moment.
std::vector<Ref<Unit>> PropertyUnitPopupMenu::GetUnitsToAssignToFleet() const {
    std::vector<Ref<Unit>> units;
    for (const Ref<Unit>& unit : GetSelectedUnits())
        if (OrdersHelper::CanPlayerOrderUnit(unit) && !UnitExtensions::GetFleet(*unit)) units.push_back(unit);
    return units;
}

// Actions

void PropertyUnitPopupMenu::OrdersButtonClick() {
    // The rule is false for an empty selection, so front() has an element here.
    if (ShouldShowOrdersButton()) Screens::ShowOrdersScreen(*GetSelectedUnits().front());
}

void PropertyUnitPopupMenu::NewOrderButtonClick() {
    if (!ShouldShowNewOrderButton()) return;
    // The callback captures the screen and not the menu, and goes back only if that screen is
    // still in the navigation stack when the order is finished.
    Screens::ShowNewFleetOrderScreen(
        NewOrderTarget::CreateFromUnits(GetSelectedUnits()),
        [screen = PropertyScreen] {
            if (screen && screen->IsInNavigationStack()) UI::GetNavigator().NavigateBackTo(*screen);
        },
        true);
}

void PropertyUnitPopupMenu::ClearOrdersButtonClick() {
    if (!ShouldShowClearOrdersButton()) return;
    std::vector<Ref<Fleet>> fleets;
    // Several selected ships may share a fleet, so each fleet is collected once. Ships one and two
    // of fleet A and one ship of fleet B give the list A, B, and ClearOrders runs twice, not three
    // times.
    for (const Ref<Unit>& unit : GetSelectedUnits())
        if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit);
            fleet && std::ranges::find(fleets, fleet) == fleets.end())
            fleets.push_back(fleet);
    for (const Ref<Fleet>& fleet : fleets)
        if (fleet) fleet->ClearOrders();
    PropertyScreen->Refresh();
}

void PropertyUnitPopupMenu::AssignToFleetButtonClick() {
    if (!ShouldShowAssignToFleetButton()) return;
    // A selection of exactly MaxFleetPilots units still passes; one more brings the message and no
    // picker opens.
    if (static_cast<int>(GetUnitsToAssignToFleet().size()) > Fleet::MaxFleetPilots)
        return FleetsHelper::TooManyShipsInFleetMessage();
    Screens::ShowFleetPicker(
        FleetsHelper::GetOrderedPlayerFleets(true),
        [menu = Ref(*this)](FleetPickerScreen& picker, bool picked, std::shared_ptr<FleetPickerItem> item) {
            // Runs later, when the picker answers, so the menu is tested again. The picker is
            // closed here only after a fleet was picked and handled; the early return leaves it as
            // it is.
            if (!menu || !picked || !item) return;
            menu->AssignToFleetPicked(picked, *item);
            picker.CloseIfCurrent();
        },
        false, true, "Select fleet..", false);
}

// The selection may have lost its ships while the picker was open; then nothing is assigned.
void PropertyUnitPopupMenu::AssignToFleetPicked(bool picked, const FleetPickerItem& fleetToAssignTo) {
    if (!picked || !PropertyScreen) return;
    const std::vector<Ref<Unit>> units = GetUnitsToAssignToFleet();
    if (!units.empty()) PropertyScreen->AssignUnitsToFleet(units, fleetToAssignTo);
    // Refreshes even if no unit was left to assign, so that the list shows the present state.
    PropertyScreen->Refresh();
}

void PropertyUnitPopupMenu::RemoveFromFleetButtonClick() {
    if (!ShouldShowRemoveFromFleetButton()) return;
    std::vector<Ref<Unit>> units;
    // The units are gathered before any of them leaves its fleet, so the size test sees each fleet
    // as it was at the click. With all 3 ships of a fleet selected, all 3 are taken; testing
    // between removals could meet a fleet already shrunk to 1 and leave its last ship out.
    for (const Ref<Unit>& unit : GetSelectedUnits())
        if (const Ref<Fleet> fleet = UnitExtensions::GetFleet(*unit); fleet && fleet->GetShips().size() > 1)
            units.push_back(unit);
    EngineKVO& engine = *EngineKVO::Instance();
    for (const Ref<Unit>& unit : units) {
        if (!unit) continue;
        // The removal works through the pilot, who holds the fleet, so a unit without a pilot, or
        // whose pilot has no fleet, is passed over.
        const Ref<NpcPilot> pilot = unit->GetNpcPilot();
        const Ref<Fleet> fleet = pilot ? pilot->GetFleet() : nullptr;
        if (!fleet) continue;
        // Has to come before SetFleet: if the unit is the player's own, its fleet would no longer
        // match afterwards, and the autopilot's pilot would stay in place.
        const Ref<Unit> player = engine.GetPlayerUnit();
        if (player && UnitExtensions::GetFleet(*player) == fleet && engine.PlayerUnitAutoPilotEnabled() &&
            player->GetComponents())
            player->GetComponents()->SetPilotPerson({});
        pilot->SetFleet({});
    }
    PropertyScreen->Refresh();
}

void PropertyUnitPopupMenu::EnterButtonClick() {
    // The rule holds only for exactly one selected unit, so the dereference after it has a unit to
    // work on.
    if (ShouldShowEnterButton()) WorldHelper::EnterUnit(*GetSingleSelectedUnit());
}

void PropertyUnitPopupMenu::ToggleWaypointButtonClick() {
    if (!ShouldShowToggleWaypointButton()) return;
    // There may be no local player, in which case the click does nothing.
    if (const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer())
        player->ToggleCustomWaypoint(*GetSingleSelectedUnit());
}

void PropertyUnitPopupMenu::InfoButtonClick() {
    if (ShouldShowInfoButton()) Screens::ShowUnitInfoScreen(*GetSingleSelectedUnit());
}

void PropertyUnitPopupMenu::ViewButtonClick() {
    if (ShouldShowViewButton()) Screens::ShowSectorMapScreenForUnitRespectingIntel(GetSingleSelectedUnit());
}

void PropertyUnitPopupMenu::ViewCargoButtonClick() {
    if (ShouldShowViewCargoButton()) Screens::ShowUnitCargoScreen(GetSingleSelectedUnit());
}
