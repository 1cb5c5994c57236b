/*
 * Ties together the pieces of the fleets screen: the sort modes, the list and its row wrapper, the
 * sorter that compares two fleets, and the screen itself. The screen holds the sorter, the sector
 * filter, the list and the buttons as Refs. The sorter carries its own current mode, so a sort
 * takes nothing but the fleets. Sort modes cross the ListSorter interface as plain integers, which
 * makes the enum's numbering part of the contract between the two.
 */
#pragma once

#include "Common/Enum.h"
#include "UI/Controls/Lists/ListSorter.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/EngineScreen.h"

// This header uses these types just through references and Refs, so forward declarations are
// enough here. Code that reaches into one of them needs its full header.
class Fleet;
class FleetListItem;
class ModalWindow;
class PopupMenu;
class Sector;
class SectorFilter;

// The orders in which the fleets screen can list the player's fleets.
enum class FleetsSortMode : int32_t {
    // The numbers are explicit because GetSortMode and SetSortMode convert modes to and from int.
    // Renumbering an entry changes which mode a given integer selects.
    Distance = 0,
    Name = 1,
    Health = 2,
    CombatRating = 3,
    Order = 4,
    CargoSpace = 5,
    CargoValue = 6,
    Ammo = 7
};
// A mode added to the enum has to be added here by hand too, since the enumerators are listed
// again one by one.
ENUM_NAMES(FleetsSortMode, Distance, Name, Health, CombatRating, Order, CargoSpace, CargoValue, Ammo)

class FleetsList : public ScrollList<Ref<Fleet>> {
    COMPONENT(FleetsList, ScrollList)
};

class FleetListItemWrapper : public ScrollListItem<Ref<Fleet>> {
    COMPONENT(FleetListItemWrapper, ScrollListItem)

public:
    Ref<FleetListItem> ListItemDisplay;

    void Refresh() override;
};

// Orders the fleets list by one of the modes; a NaN key sorts lowest.
class FleetsListSorter : public ListSorter {
    COMPONENT(FleetsListSorter, ListSorter)

public:
    FleetsSortMode SortMode = FleetsSortMode::Distance;

    int GetSortMode() const override { return static_cast<int>(SortMode); }
    // The cast does no range check, so the caller must pass a value from 0 to 7; 3, for example,
    // selects CombatRating.
    void SetSortMode(int sortType) override { SortMode = static_cast<FleetsSortMode>(sortType); }
    std::vector<std::string> GetSortOptionNames() const override;
    int Compare(Fleet& x, Fleet& y) const;
    // Works in place on the caller's vector. Because the sort is stable, fleets with equal keys
    // keep the order in which they came in.
    void Sort(std::vector<Ref<Fleet>>& fleets) const;  // stable
};

// The list of the player's fleets, with a sector filter, a sort control and the actions on the selected fleets.
class FleetsScreen : public EngineScreen {
    COMPONENT(FleetsScreen, EngineScreen)

public:
    Ref<FleetsListSorter> ListSorter;
    Ref<ModalWindow> ViewFilterModal;
    // The leading :: is needed because the member has the same name as its type and would hide it
    // inside the class. The same holds for FleetsList below.
    Ref<::SectorFilter> SectorFilter;
    Ref<PopupMenu> SelectedFleetPopupMenu;
    Ref<Button> RenameFleetButton, ViewFleetButton, DisbandFleetButton, SplitFleetButton, ClearOrdersButton,
        NewOrderButton, FleetSettingsButton, EnterFleetButton, FleetCargoButton, OrdersButton;
    Ref<Toggle> ShowSingleShipsToggle;
    Ref<::FleetsList> FleetsList;
    double MaxTimeBeforeFullRefresh = 15;  // seconds, real
    double RefreshVisibleItemsInterval = 1;
    double CheckFleetsListStaleInterval = 2;

    void ResetFiltersWhenShown();
    void SetSectorFilter(Ref<Sector> sector);
    Ref<Fleet> GetSingleSelectedFleet() const;

    // When each button shows
    bool ShowRenameFleetButton() const;
    bool ShowViewFleetButton() const;
    bool ShowDisbandFleetButton() const;
    bool ShowSplitFleetButton() const;
    bool ShowClearOrdersButton() const;
    bool ShowNewOrderButton() const;
    bool ShowFleetSettingsButton() const;
    bool ShowEnterFleetButton() const;
    bool ShowFleetCargoButton() const;
    bool ShowOrdersButton() const;
    void RefreshOrdersButtonVisible();

    // The list
    std::vector<Ref<Fleet>> GetFilteredFleets() const;
    std::vector<Ref<Fleet>> GetFilteredOrderedFleets() const;
    bool ShouldShowFleet(const Fleet& fleet) const;  // the sector filter's test
    // An absent argument is distinct from an empty vector: the first says that no list was
    // supplied, the second supplies a list with no fleets.
    void RefreshFleetsList(std::optional<std::vector<Ref<Fleet>>> fleets = {});

    // Actions
    void RenameFleetButtonClick();
    void OnFleetRenamed(bool confirmed, const std::string& name);
    void OrdersButtonClick();
    void ViewFleetButtonClick();
    void DisbandFleetButtonClick();
    void DisbandFleetButtonClickConfirm();
    void SplitFleetButtonClick();
    void NewOrderButtonClick();
    void ClearOrdersButtonClick();
    void EnterFleetButtonClick();
    void FleetCargoButtonClick();
    void FleetSettingsButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onDisable() override;

private:
    bool AnySelectedFleetHasOrders() const;
    bool CanSplitSelectedFleets() const;
    std::vector<Ref<Fleet>> GetSelectedFleets() const;
    void RefreshPopupMenuVisible();
    void SelectedFleetPopupMenu_Opening();
    void SetNextCheckFleetsListStaleTime();
    void SetNextRefreshVisibleItemsTime();
    bool IsListStale() const;

    double lastTimeRefreshedList = 0;
    double nextCheckFleetsListStale = 0;
    double nextTimeRefreshVisible = 0;
};
