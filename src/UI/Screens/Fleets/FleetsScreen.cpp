/*
 * Lists the player's fleets, filtered by sector and sorted by a chosen key, and runs commands on
 * the selected ones. refresh() is the full path: it updates the filter, rebuilds the list, then
 * shows or hides the menu and the orders button according to the selection. update() works on two
 * timers, one that rebuilds the list when its content is stale and one that redraws just the
 * visible rows. Most commands have a Show method that decides whether their button appears, and
 * the click handler tests the same condition again before acting.
 */
#include "UI/Screens/Fleets/FleetsScreen.h"

#include <algorithm>
#include <cmath>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetUtils.h"
#include "Engine/Settings/AI/GeneralFleetSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Text/TextUtils.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Lists/SectorFilter.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/Showing.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Fleets/FleetListItem.h"
#include "UI/Screens/Fleets/SortKeys.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(FleetsList) {}
DESCRIBE(FleetListItemWrapper) { schema.Fields(REQUIRED(ListItemDisplay)); }
DESCRIBE(FleetsListSorter) { schema.Fields(FIELD(SortMode)); }
DESCRIBE(FleetsScreen) {
    schema
        .Fields(REQUIRED(ListSorter), FIELD(ViewFilterModal), REQUIRED(SectorFilter), REQUIRED(SelectedFleetPopupMenu),
                REQUIRED(RenameFleetButton), REQUIRED(ViewFleetButton), REQUIRED(DisbandFleetButton),
                REQUIRED(SplitFleetButton), REQUIRED(ClearOrdersButton), REQUIRED(NewOrderButton),
                REQUIRED(FleetSettingsButton), REQUIRED(EnterFleetButton), REQUIRED(FleetCargoButton),
                REQUIRED(OrdersButton), REQUIRED(ShowSingleShipsToggle), REQUIRED(FleetsList),
                FIELD(MaxTimeBeforeFullRefresh), FIELD(RefreshVisibleItemsInterval),
                FIELD(CheckFleetsListStaleInterval))
        .Actions(ACTION(RenameFleetButtonClick), ACTION(OrdersButtonClick), ACTION(ViewFleetButtonClick),
                 ACTION(DisbandFleetButtonClick), ACTION(SplitFleetButtonClick), ACTION(NewOrderButtonClick),
                 ACTION(ClearOrdersButtonClick), ACTION(EnterFleetButtonClick), ACTION(FleetCargoButtonClick),
                 ACTION(FleetSettingsButtonClick));
}

// Goes through the row's full Refresh(), so the name is updated as well as the changing values.
void FleetListItemWrapper::Refresh() { ListItemDisplay->Refresh(Item); }

// Sorting

namespace {

using SortKeys::CompareFloats;
using SortKeys::CompareTexts;

// Without a local unit the distance is measured from a default Vector3 in the active sector.
float DistanceFromPlayer(const Fleet& fleet) {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Unit> local = engine.GetLocalUnit();
    return FleetsHelper::GetDistanceOfFleetFromLocalUnit(fleet, engine.GetActiveSector(),
                                                         local ? local->GetSectorPosition() : Vector3());
}

}  // namespace

// The names follow the order of the enum's entries.
std::vector<std::string> FleetsListSorter::GetSortOptionNames() const {
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : NamesOf(FleetsSortMode{}).GetEntries())
        names.push_back(TextUtils::FromTitleCase(entry.Name));
    return names;
}

// Compares by the current mode in ascending sense; a result below zero puts x first. The direction
// is applied once at the end, so a new case should return its plain ascending result.
int FleetsListSorter::Compare(Fleet& x, Fleet& y) const {
    int result = 0;
    switch (SortMode) {
        case FleetsSortMode::Distance: result = CompareFloats(DistanceFromPlayer(x), DistanceFromPlayer(y)); break;
        case FleetsSortMode::Health: {
            const auto health = [](Fleet& fleet) {
                return fleet.GetCachedHealth() / fleet.GetCachedMaxHealth() +
                       fleet.GetCachedShieldHealth() / fleet.GetCachedMaxShieldHealth();
            };
            result = CompareFloats(health(x), health(y));
            break;
        }
        case FleetsSortMode::CombatRating:
            result = CompareFloats(x.GetCachedSimpleCombatRating(), y.GetCachedSimpleCombatRating());
            break;
        case FleetsSortMode::Order: {
            const Ref<ActiveFleetOrder> a = x.GetActiveOrder(), b = y.GetActiveOrder();
            if (!a || !b) {
                // A fleet without an active order ranks before one that has one: if only y has an
                // order the result is 0 - 1 = -1. Two fleets without orders are equal.
                result = static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b));
            } else {
                const Ref<FleetOrder> orderA = a->GetFleetOrder(), orderB = b->GetFleetOrder();
                // Orders are grouped by their description text, and a missing order counts as
                // empty text.
                result = CompareTexts(orderA ? orderA->GetDescription() : "", orderB ? orderB->GetDescription() : "");
            }
            break;
        }
        case FleetsSortMode::CargoSpace:
            result = CompareFloats(x.GetCachedFreeCargoSpace01(), y.GetCachedFreeCargoSpace01());
            break;
        case FleetsSortMode::CargoValue:
            result = CompareFloats(x.GetCachedTradableCargoValue(), y.GetCachedTradableCargoValue());
            break;
        case FleetsSortMode::Ammo:
            result = CompareFloats(x.GetCachedCompatibleEquipmentLoad() / x.GetCachedTotalCargoCapacity(),
                                   y.GetCachedCompatibleEquipmentLoad() / y.GetCachedTotalCargoCapacity());
            break;
        // Shares its code with default, so a mode without a case of its own sorts by name.
        case FleetsSortMode::Name:
        default: result = CompareTexts(x.GetFriendlyNameNoPrefix(false), y.GetFriendlyNameNoPrefix(false)); break;
    }
    // Multiplying by the numeric value of SortOrder lets a negative one reverse the sequence,
    // while equal fleets stay at 0.
    return result * static_cast<int>(SortOrder);
}

// Equal fleets keep the order in which they came in. The entries are dereferenced, so the vector
// must hold no null.
void FleetsListSorter::Sort(std::vector<Ref<Fleet>>& fleets) const {
    std::ranges::stable_sort(fleets, [this](const Ref<Fleet>& a, const Ref<Fleet>& b) { return Compare(*a, *b) < 0; });
}

// Filters and the list

void FleetsScreen::awake() {
    EngineScreen::awake();
    RenameFleetButton->Clicked.Subscribe(*this, &Self::RenameFleetButtonClick);
    ViewFleetButton->Clicked.Subscribe(*this, &Self::ViewFleetButtonClick);
    DisbandFleetButton->Clicked.Subscribe(*this, &Self::DisbandFleetButtonClick);
    SplitFleetButton->Clicked.Subscribe(*this, &Self::SplitFleetButtonClick);
    ClearOrdersButton->Clicked.Subscribe(*this, &Self::ClearOrdersButtonClick);
    NewOrderButton->Clicked.Subscribe(*this, &Self::NewOrderButtonClick);
    FleetSettingsButton->Clicked.Subscribe(*this, &Self::FleetSettingsButtonClick);
    EnterFleetButton->Clicked.Subscribe(*this, &Self::EnterFleetButtonClick);
    FleetCargoButton->Clicked.Subscribe(*this, &Self::FleetCargoButtonClick);
    OrdersButton->Clicked.Subscribe(*this, &Self::OrdersButtonClick);
    // The toggle is read in GetFilteredFleets(), so a new state takes effect only by rebuilding
    // the list.
    ShowSingleShipsToggle->ValueChanged.Subscribe(*this, [this](bool) { refresh(); });
    // The other buttons are not updated here; they wait until the popup menu opens.
    FleetsList->SelectedItemsChanged.Subscribe(*this, [this](auto&) {
        RefreshPopupMenuVisible();
        RefreshOrdersButtonVisible();
    });
    // The list is rebuilt first and then scrolled back, so that the reset applies to the new
    // content.
    SectorFilter->Changed.Subscribe(*this, [this](auto&) {
        refresh();
        FleetsList->ResetScrollPosition();
    });
    SelectedFleetPopupMenu->Opening.Subscribe(*this, [this](auto&, bool&) { SelectedFleetPopupMenu_Opening(); });
    // The sorter only orders a vector passed to it, so a changed sort needs a new list.
    ListSorter->Applying.Subscribe(*this, [this](auto&) { refresh(); });
    // Everything starts hidden because no selection has been evaluated yet. The orders button
    // follows the selection, the others are decided when the menu opens.
    for (const Ref<Button>& button :
         {RenameFleetButton, ViewFleetButton, DisbandFleetButton, SplitFleetButton, ClearOrdersButton, NewOrderButton,
          FleetSettingsButton, EnterFleetButton, FleetCargoButton, OrdersButton})
        SetShown(button, false);
}

// Prefers the active sector and falls back to the player's own. If neither exists, the filter is
// left without a sector and ShouldShowFleet() accepts every fleet.
void FleetsScreen::ResetFiltersWhenShown() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Sector> active = engine.GetActiveSector();
    SectorFilter->SetSector(active ? active : engine.GetLocalPlayerSector());
    FleetsList->ResetScrollPosition();
}

void FleetsScreen::SetSectorFilter(Ref<Sector> sector) { SectorFilter->SetSector(sector); }

// The order matters: the list is filtered by the sector held in SectorFilter, and the menu and
// button depend on the selection left after the list is rebuilt.
void FleetsScreen::refresh() {
    SectorFilter->Refresh();
    RefreshFleetsList();
    RefreshPopupMenuVisible();
    RefreshOrdersButtonVisible();
}

// No sector in the filter means no restriction.
bool FleetsScreen::ShouldShowFleet(const Fleet& fleet) const {
    const Ref<Sector> sector = SectorFilter->GetSector();
    return !sector || fleet.GetSector() == sector;
}

std::vector<Ref<Fleet>> FleetsScreen::GetFilteredFleets() const {
    std::vector<Ref<Fleet>> fleets;
    for (const Ref<Fleet>& fleet : FleetsHelper::GetPlayerFleets(ShowSingleShipsToggle->IsOn()))
        if (ShouldShowFleet(*fleet)) fleets.push_back(fleet);
    return fleets;
}

// IsListStale() uses the unsorted variant instead, since it only asks which fleets belong in the
// list.
std::vector<Ref<Fleet>> FleetsScreen::GetFilteredOrderedFleets() const {
    std::vector<Ref<Fleet>> fleets = GetFilteredFleets();
    ListSorter->Sort(fleets);
    return fleets;
}

// A list passed in is shown as it is, without filtering or sorting; without one the filtered and
// sorted fleets are used.
void FleetsScreen::RefreshFleetsList(std::optional<std::vector<Ref<Fleet>>> fleets) {
    // Without a local faction the items stay unchanged, but the times below still move on, so
    // update() waits for the next interval instead of trying again every frame.
    if (EngineKVO::Instance()->GetLocalFaction())
        FleetsList->SetItems(fleets ? std::move(*fleets) : GetFilteredOrderedFleets());
    lastTimeRefreshedList = Time::Real();
    SetNextCheckFleetsListStaleTime();
    // A rebuild also postpones the redraw of visible rows, which would otherwise repeat work just
    // done.
    SetNextRefreshVisibleItemsTime();
}

void FleetsScreen::SetNextCheckFleetsListStaleTime() {
    nextCheckFleetsListStale = Time::Real() + CheckFleetsListStaleInterval;
}
void FleetsScreen::SetNextRefreshVisibleItemsTime() {
    nextTimeRefreshVisible = Time::Real() + RefreshVisibleItemsInterval;
}

// Stale means too old, showing a fleet that no longer belongs, or lacking one that does. A mere
// change in sort order is not noticed here, so it shows only after the age limit or another
// rebuild.
bool FleetsScreen::IsListStale() const {
    if (Time::Real() > lastTimeRefreshedList + MaxTimeBeforeFullRefresh) return true;
    const std::vector<Ref<Fleet>> listed = FleetsList->GetActiveItems();
    for (const Ref<Fleet>& fleet : listed)
        if (!FleetsHelper::ShouldShowFleet(fleet, true) || !ShouldShowFleet(*fleet)) return true;
    // Catches fleets that have joined since the last rebuild, which the loop over the listed ones
    // cannot see.
    return std::ranges::any_of(
        GetFilteredFleets(), [&](const Ref<Fleet>& fleet) { return std::ranges::find(listed, fleet) == listed.end(); });
}

void FleetsScreen::update() {
    const double now = Time::Real();
    if (now > nextCheckFleetsListStale) {
        if (IsListStale())
            RefreshFleetsList();
        else
            SetNextCheckFleetsListStaleTime();
    }
    // If the list was rebuilt just above, this time has already been moved past now and the redraw
    // is skipped for this frame.
    if (now > nextTimeRefreshVisible) {
        FleetsList->RefreshVisibleItems();
        SetNextRefreshVisibleItemsTime();
    }
}

void FleetsScreen::onDisable() {
    EngineScreen::onDisable();
    // The modal is optional, unlike most widgets here, hence the null check. Closing it here keeps
    // it from staying active after the screen is disabled.
    if (ViewFilterModal) ViewFilterModal->ToggleActive(false);
}

// Selection and buttons

std::vector<Ref<Fleet>> FleetsScreen::GetSelectedFleets() const {
    std::vector<Ref<Fleet>> fleets;
    // Null entries are dropped, so callers can dereference every fleet they get.
    for (const Ref<Fleet>& fleet : FleetsList->GetSelectedItems())
        if (fleet) fleets.push_back(fleet);
    return fleets;
}

// May be null, and callers use that as the test for commands that work on one fleet only.
Ref<Fleet> FleetsScreen::GetSingleSelectedFleet() const { return FleetsList->GetSingleSelectedItem(); }

bool FleetsScreen::AnySelectedFleetHasOrders() const {
    return std::ranges::any_of(GetSelectedFleets(), [](const Ref<Fleet>& fleet) { return fleet->HasAnyOrders(); });
}

bool FleetsScreen::CanSplitSelectedFleets() const {
    const std::vector<Ref<Fleet>> fleets = GetSelectedFleets();
    // all_of is true for an empty range, so without the first test the split button would appear
    // with nothing selected.
    return !fleets.empty() &&
           std::ranges::all_of(fleets, [](const Ref<Fleet>& fleet) { return FleetUtils::CanSplitFleet(*fleet); });
}

bool FleetsScreen::ShowRenameFleetButton() const { return static_cast<bool>(GetSingleSelectedFleet()); }
// A fleet that has no sector cannot be viewed, so a selection alone is not enough.
bool FleetsScreen::ShowViewFleetButton() const {
    const Ref<Fleet> fleet = GetSingleSelectedFleet();
    return fleet && fleet->GetSector();
}
bool FleetsScreen::ShowDisbandFleetButton() const { return !GetSelectedFleets().empty(); }
bool FleetsScreen::ShowSplitFleetButton() const { return CanSplitSelectedFleets(); }
bool FleetsScreen::ShowClearOrdersButton() const { return AnySelectedFleetHasOrders(); }
bool FleetsScreen::ShowNewOrderButton() const { return !GetSelectedFleets().empty(); }
bool FleetsScreen::ShowFleetSettingsButton() const { return !GetSelectedFleets().empty(); }
// Needs one selected fleet with a leader, and the player must be able to change from the current
// unit to that leader.
bool FleetsScreen::ShowEnterFleetButton() const {
    const Ref<Fleet> fleet = GetSingleSelectedFleet();
    const Ref<Unit> leader = fleet ? fleet->GetLeaderUnit() : nullptr;
    return leader && WorldHelper::CanEnterUnitFromCurrentUnit(*leader);
}
bool FleetsScreen::ShowFleetCargoButton() const { return static_cast<bool>(GetSingleSelectedFleet()); }
bool FleetsScreen::ShowOrdersButton() const { return static_cast<bool>(GetSingleSelectedFleet()); }

void FleetsScreen::RefreshOrdersButtonVisible() { SetShown(OrdersButton, ShowOrdersButton()); }

// Governs the menu as a whole; which entries it offers is settled in
// SelectedFleetPopupMenu_Opening().
void FleetsScreen::RefreshPopupMenuVisible() { SetShown(SelectedFleetPopupMenu, !GetSelectedFleets().empty()); }

// Evaluated at the moment of opening, because orders, sectors and the ability to split or enter
// can change while the selection stays the same.
void FleetsScreen::SelectedFleetPopupMenu_Opening() {
    SetShown(RenameFleetButton, ShowRenameFleetButton());
    SetShown(ViewFleetButton, ShowViewFleetButton());
    SetShown(DisbandFleetButton, ShowDisbandFleetButton());
    SetShown(SplitFleetButton, ShowSplitFleetButton());
    SetShown(ClearOrdersButton, ShowClearOrdersButton());
    SetShown(NewOrderButton, ShowNewOrderButton());
    SetShown(FleetSettingsButton, ShowFleetSettingsButton());
    SetShown(EnterFleetButton, ShowEnterFleetButton());
    SetShown(FleetCargoButton, ShowFleetCargoButton());
}

void FleetsScreen::RenameFleetButtonClick() {
    if (!ShowRenameFleetButton()) return;
    const GeneralFleetSettings& limits = *GameController::Instance()->gameSettings->generalFleetSettings;
    ScreenNavigatorExtensions::ShowRenameScreen(
        GetSingleSelectedFleet()->Name, limits.MinNameLength, limits.MaxNameLength,
        [screen = Ref<FleetsScreen>(*this)](auto&, bool confirmed, const std::string& name) {
            if (screen) screen->OnFleetRenamed(confirmed, name);
        });
}

// Cancelling, or having no single fleet selected by then, leaves the name as it was. The length
// limits were given to the rename screen and are not tested again here.
void FleetsScreen::OnFleetRenamed(bool confirmed, const std::string& name) {
    const Ref<Fleet> fleet = GetSingleSelectedFleet();
    if (!confirmed || !fleet) return;
    fleet->Name = name;
    // Only the row is redrawn. Under a sort by name the fleet keeps its place until the list is
    // next rebuilt.
    if (const auto row = FleetsList->GetSelectedUIItem()) row->Refresh();
}

void FleetsScreen::OrdersButtonClick() {
    if (const Ref<Fleet> fleet = GetSingleSelectedFleet()) ScreenNavigatorExtensions::ShowOrdersScreen(*fleet);
}

void FleetsScreen::ViewFleetButtonClick() {
    if (ShowViewFleetButton()) FleetsHelper::ViewFleet(*GetSingleSelectedFleet());
}

void FleetsScreen::DisbandFleetButtonClick() {
    if (!ShowDisbandFleetButton()) return;
    UIController::Instance()->ShowConfirmation("Are you sure?", "Disband fleet", [screen = Ref<FleetsScreen>(*this)] {
        if (screen) screen->DisbandFleetButtonClickConfirm();
    });
}

// Reads the selection anew, so it acts on the fleets selected when the player confirms. The
// refresh then updates the list and hides the menu if nothing is left selected.
void FleetsScreen::DisbandFleetButtonClickConfirm() {
    for (const Ref<Fleet>& fleet : GetSelectedFleets()) OrdersHelper::DisbandPlayerFleet(fleet);
    refresh();
}

void FleetsScreen::SplitFleetButtonClick() {
    if (!ShowSplitFleetButton()) return;
    const std::vector<Ref<Fleet>> selected = GetSelectedFleets();
    // Starts with the fleets already selected, so that the originals and their new parts end up
    // selected together.
    std::vector<Ref<Fleet>> fleets = selected;
    Fleet& prefab = *EngineKVO::Instance()->PlayerFleetPrefab;
    for (const Ref<Fleet>& fleet : selected)
        if (fleet)
            if (const Ref<Fleet> split = FleetUtils::SplitFleet(*fleet, prefab)) fleets.push_back(split);
    // The new fleets must be in the list before they can be selected in it.
    refresh();
    if (FleetsList->IsMultiSelectEnabled)
        FleetsList->AddToSelection(fleets);
    else
        FleetsList->SetFirstSelectedItem(fleets.back());
}

void FleetsScreen::NewOrderButtonClick() {
    if (!ShowNewOrderButton()) return;
    std::vector<Ref<Fleet>> fleets = GetSelectedFleets();
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(
        NewOrderTarget::CreateFromFleets(fleets),
        [screen = Ref<FleetsScreen>(*this)] {
            // The callback comes later, when the player may have left this screen. Navigating back
            // is done only while it is still in the navigation stack.
            if (!screen || !screen->IsInNavigationStack()) return;
            UI::GetNavigator().NavigateBackTo(*screen);
            screen->Refresh();
        },
        true);
}

void FleetsScreen::ClearOrdersButtonClick() {
    if (!ShowClearOrdersButton()) return;
    for (const Ref<Fleet>& fleet : GetSelectedFleets()) fleet->ClearOrders();
    // Brings the rows up to date with the cleared orders without waiting for a timer.
    refresh();
}

void FleetsScreen::EnterFleetButtonClick() {
    // The Show method has just established that there is a single fleet with a leader, which is
    // what makes both dereferences valid.
    if (ShowEnterFleetButton()) EngineKVO::Instance()->ChangePlayerUnit(*GetSingleSelectedFleet()->GetLeaderUnit());
}

void FleetsScreen::FleetCargoButtonClick() {
    // The cargo screen works on one fleet, so this needs a single selection, unlike the settings
    // below.
    if (ShowFleetCargoButton()) ScreenNavigatorExtensions::ShowFleetCargoScreen(*GetSingleSelectedFleet());
}

void FleetsScreen::FleetSettingsButtonClick() {
    // Passes on the whole selection, so several fleets can be handled in one visit to the settings
    // screen.
    if (ShowFleetSettingsButton()) ScreenNavigatorExtensions::ShowFleetSettingsScreen(GetSelectedFleets());
}
