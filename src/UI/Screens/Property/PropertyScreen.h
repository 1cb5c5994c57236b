#pragma once

#include "Common/Enum.h"
#include "UI/Controls/Lists/ListSorter.h"
#include "UI/EngineScreen.h"

class Fleet;
class FleetPopupMenu;
class InputField;
class ModalWindow;
class PlayerPropertyList;
class PropertyUnitPopupMenu;
class Sector;
class SectorFilter;
class Unit;
struct FleetPickerItem;

// The orders in which the property screen can list the player's ships and stations.
enum class PropertySortMode : int32_t {
    Distance = 0,
    Name = 1,
    Class = 2,
    Health = 3,
    CombatRating = 4,
    Order = 5,
    CargoSpace = 6,
    CargoValue = 7,
    Ammo = 8
};
ENUM_NAMES(PropertySortMode, Distance, Name, Class, Health, CombatRating, Order, CargoSpace, CargoValue, Ammo)

// Orders the property list by one of the modes; a NaN key sorts lowest.
class PropertyListSorter : public ListSorter {
    COMPONENT(PropertyListSorter, ListSorter)

public:
    PropertySortMode SortMode = PropertySortMode::Distance;

    int GetSortMode() const override { return static_cast<int>(SortMode); }
    void SetSortMode(int sortType) override { SortMode = static_cast<PropertySortMode>(sortType); }
    std::vector<std::string> GetSortOptionNames() const override;
    int Compare(Unit& x, Unit& y) const;

    static float GetDistanceBetweenUnits(const Unit& unit1, const Unit& unit2);  // jumps count 100000 each
    static std::string GetUnitName(const Unit& unit);
    static float GetUnitCargoSpace(const Unit& unit);
    static float GetUnitCargoValue(const Unit& unit);
    static float GetUnitAmmoLoad(const Unit& unit);
};

// Everything the player owns that is a ship, a station or a cargo container, narrowed by sector, search text and
// type, sorted, with menus for the selected units and their fleet.
class PropertyScreen : public EngineScreen {
    COMPONENT(PropertyScreen, EngineScreen)

public:
    static constexpr double updatePropertyListFrequency = 0.5;  // seconds, real: the shortest time between rebuilds

    Ref<::FleetPopupMenu> FleetPopupMenu;
    Ref<SectorFilter> SectorFilterControl;
    Ref<InputField> PropertyListSearchFilter;
    Ref<::PropertyUnitPopupMenu> PropertyUnitPopupMenu;
    Ref<PropertyListSorter> ListSorter;
    Ref<ModalWindow> ViewFilterModal;
    Ref<Toggle> ShowDockedShipsToggle, ShowShipsToggle, ShowCargoToggle, ShowStationsToggle, ShowTurretsToggle;
    Ref<PlayerPropertyList> PropertyList;
    Ref<SceneObject> SelectedItemRoot;
    double RefreshVisibleItemsInterval = 1;  // seconds, real
    double TextFilterDebounceTime = 1;
    double MaxTimeBeforeFullRefresh = 15;

    Ref<Sector> GetSectorFilter() const;
    void SetSectorFilter(Ref<Sector> sector);  // without a refresh
    void ResetFiltersWhenShown();
    void Invalidate() { isStale = true; }
    Ref<Fleet> GetSingleSelectedFleet() const;
    const std::vector<Ref<Unit>>& GetListedUnits() const { return propertyListCache; }

    static bool ShouldShowUnitType(const Unit& unit);
    static bool ShouldShowUnit(Ref<Unit> unit);
    bool IsUnitFilteredBySector(const Unit& unit) const;
    bool IsUnitFiltered(const Unit& unit) const;
    void AssignUnitsToFleet(const std::vector<Ref<Unit>>& selectedUnits, const FleetPickerItem& fleetToAssignTo);
    void RefreshPropertyPopupMenuVisible();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
    void onDisable() override;

private:
    void CacheProperty();
    void AddDockedShips(const Unit& host);
    void RefreshFilterLabels();
    void RefreshFleetPopupMenu();
    void SetNextRefreshVisibleItemsTime();
    void SetNextUpdatePropertyList();
    void OnPropertyListTextFilterChanged();
    void Instance_PlayerPropertyChangedSector(Ref<Sector> oldSector, Ref<Sector> newSector);

    double lastTimeRefreshPropertyList = 0;
    double nextPropertyListFullRefresh = 0;
    double nextTimeRefreshVisible = 0;
    bool isStale = false;
    bool ignoreTextFilter = false;
    std::vector<Ref<Unit>> propertyListCache;
};
