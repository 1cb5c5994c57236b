/*
 * Builds the sorted, filtered list of the local faction's units and decides when to rebuild it.
 * Toggles, sorter and sector control call refresh at once, while typing and sector moves only set
 * isStale, which update turns into a rebuild once its time limits allow. In refresh, CacheProperty
 * sorts the units that are not docked with their own faction, places docked units after their
 * hosts, and the finished cache goes to PropertyList. Selection changes drive the two popup menus
 * without a rebuild. AssignUnitsToFleet works apart from all this, on the units it is given.
 */
#include "UI/Screens/Property/PropertyScreen.h"

#include <algorithm>
#include <map>

#include "Common/Units/UnitType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Text/TextUtils.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Lists/SectorFilter.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/Popups/FleetPopupMenu.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/Screens/Fleets/SortKeys.h"
#include "UI/Screens/Orders/FleetsHelper.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Property/PlayerPropertyList.h"
#include "UI/Screens/Property/PropertyUnitPopupMenu.h"

DESCRIBE(PropertyListSorter) { schema.Fields(FIELD(SortMode)); }
DESCRIBE(PropertyScreen) {
    schema.Fields(REQUIRED(FleetPopupMenu), REQUIRED(SectorFilterControl), REQUIRED(PropertyListSearchFilter),
                  REQUIRED(PropertyUnitPopupMenu), REQUIRED(ListSorter), FIELD(ViewFilterModal),
                  REQUIRED(ShowDockedShipsToggle), REQUIRED(ShowShipsToggle), REQUIRED(ShowCargoToggle),
                  REQUIRED(ShowStationsToggle), REQUIRED(ShowTurretsToggle), REQUIRED(PropertyList),
                  FIELD(SelectedItemRoot), FIELD(RefreshVisibleItemsInterval), FIELD(TextFilterDebounceTime),
                  FIELD(MaxTimeBeforeFullRefresh));
}

// Sorting

std::vector<std::string> PropertyListSorter::GetSortOptionNames() const {
    std::vector<std::string> names;
    // The names come from the enum's own table, so a mode added there becomes an option without a
    // change here.
    for (const EnumTable::Entry& entry : NamesOf(PropertySortMode{}).GetEntries())
        names.push_back(TextUtils::FromTitleCase(entry.Name));
    return names;
}

float PropertyListSorter::GetDistanceBetweenUnits(const Unit& unit1, const Unit& unit2) {
    constexpr float PerJump = 100000;
    const Ref<Sector> a = unit1.GetSector(), b = unit2.GetSector();
    // Units in different sectors are compared by jumps alone: two jumps give 200000, wherever the
    // units are in their sectors. If just one of them has a sector, the distance counts as 999
    // jumps, or 99900000, which puts that unit far behind reachable ones.
    if (a != b) return static_cast<float>(a && b ? a->GetJumpDistanceToAdjustedForDisconnected(*b) : 999) * PerJump;
    return glm::distance(unit1.GetSectorPosition(), unit2.GetSectorPosition());
}

std::string PropertyListSorter::GetUnitName(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    // Ships go by the name in their component holder; other units, and a ship without a holder, go
    // by their friendly name.
    if (unit.GetUnitType() == UnitType::Ship && holder) return holder->GetShipName();
    return UnitExtensions::GetFriendlyName(unit, false);
}

float PropertyListSorter::GetUnitCargoSpace(const Unit& unit) {
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    // A unit without a hold counts as having no free space and so sorts together with full holds.
    return bay ? bay->GetFreeSpacePercentage() : 0;
}

float PropertyListSorter::GetUnitCargoValue(const Unit& unit) {
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    return bay ? bay->GetTradableCargoValue() : 0;
}

float PropertyListSorter::GetUnitAmmoLoad(const Unit& unit) {
    const Ref<CargoBayComponent> bay = unit.GetCargoBayComponent();
    return bay ? bay->GetEquipmentLoad01() : 0;
}

namespace {

// Adds hull and shield, so a unit at half hull with a full shield scores 1.5. A ship whose holder
// has no shield component gets 0 for the shield and scores 1 at full hull, while a unit without a
// holder gets 1, as if its shield were full.
float Health(const Unit& unit) {
    const Ref<DestructableUnit> health = unit.GetDestructable();
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const float hull = health ? health->GetHealthNormalized() : 1;
    const float shield =
        !holder ? 1 : (holder->shieldComponent ? holder->shieldComponent->GetNormalizedShieldCharge() : 0);
    return hull + shield;
}

// Null both for a unit without a fleet and for a fleet with no active order, so the order sort
// treats the two alike.
Ref<ActiveFleetOrder> RunningOrder(const Unit& unit) {
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(unit);
    return fleet ? fleet->GetActiveOrder() : nullptr;
}

std::string Description(const ActiveFleetOrder& order) {
    const Ref<FleetOrder> fleetOrder = order.GetFleetOrder();
    return fleetOrder ? fleetOrder->GetDescription() : "";
}

}  // namespace

// A negative result puts x before y and 0 means equal. The sort in CacheProperty relies on the
// answer staying consistent for the whole pass, so the keys must not change while it runs.
int PropertyListSorter::Compare(Unit& x, Unit& y) const {
    using SortKeys::CompareFloats;
    using SortKeys::CompareTexts;
    int result = 0;
    switch (SortMode) {
        case PropertySortMode::Distance: {
            const Ref<Unit> local = EngineKVO::Instance()->GetLocalUnit();
            // With no local unit there is nothing to measure from. Every pair then compares equal
            // and the stable sort keeps the faction's own order.
            if (local) result = CompareFloats(GetDistanceBetweenUnits(*local, x), GetDistanceBetweenUnits(*local, y));
            break;
        }
        case PropertySortMode::Class:
            // The unit type decides first, by its enum value, and names are compared only within a
            // type, so ships and stations never mix.
            result = x.GetUnitType() == y.GetUnitType()
                         ? CompareTexts(x.GetClassAndSeriesName(false), y.GetClassAndSeriesName(false))
                         : (static_cast<int>(x.GetUnitType()) < static_cast<int>(y.GetUnitType()) ? -1 : 1);
            break;
        case PropertySortMode::Health: result = CompareFloats(Health(x), Health(y)); break;
        case PropertySortMode::CombatRating:
            // A unit without components counts as 0, and its rating is not asked for.
            result =
                CompareFloats(x.GetComponents() ? x.GetCombatRating() : 0, y.GetComponents() ? y.GetCombatRating() : 0);
            break;
        case PropertySortMode::Order: {
            const Ref<ActiveFleetOrder> a = RunningOrder(x), b = RunningOrder(y);
            // Texts are compared only when both have an order. Otherwise the one with an order is
            // greater, as 1 - 0 = 1, and two units without orders give 0 - 0 = 0.
            result = a && b ? CompareTexts(Description(*a), Description(*b))
                            : static_cast<int>(static_cast<bool>(a)) - static_cast<int>(static_cast<bool>(b));
            break;
        }
        case PropertySortMode::CargoSpace: result = CompareFloats(GetUnitCargoSpace(x), GetUnitCargoSpace(y)); break;
        case PropertySortMode::CargoValue: result = CompareFloats(GetUnitCargoValue(x), GetUnitCargoValue(y)); break;
        case PropertySortMode::Ammo: result = CompareFloats(GetUnitAmmoLoad(x), GetUnitAmmoLoad(y)); break;
        case PropertySortMode::Name:
        // SetSortMode casts any number it gets, so a value outside the enum ends up here and sorts
        // by name.
        default: result = CompareTexts(GetUnitName(x), GetUnitName(y)); break;
    }
    // A negative SortOrder reverses the result, while a tie stays 0, so equal units keep their
    // relative order in both directions.
    return result * static_cast<int>(SortOrder);
}

// Filters

Ref<Sector> PropertyScreen::GetSectorFilter() const { return SectorFilterControl->GetSector(); }
void PropertyScreen::SetSectorFilter(Ref<Sector> sector) { SectorFilterControl->SetSector(sector); }

void PropertyScreen::ResetFiltersWhenShown() {
    const EngineKVO& engine = *EngineKVO::Instance();
    const Ref<Sector> active = engine.GetActiveSector();
    // With no active sector, the player's own sector is used instead.
    SetSectorFilter(active ? active : engine.GetLocalPlayerSector());
    // The flag is up while the text is cleared, so that a change event from SetText does not mark
    // the list stale and push the next rebuild back by the typing delay.
    ignoreTextFilter = true;
    PropertyListSearchFilter->SetText("");
    ignoreTextFilter = false;
    PropertyList->ResetScrollPosition();
}

bool PropertyScreen::ShouldShowUnitType(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    return type == UnitType::Ship || type == UnitType::Station || type == UnitType::Cargo;
}

bool PropertyScreen::ShouldShowUnit(Ref<Unit> unit) {
    // The null test has to stay first, as the later ones use the unit. A unit without a sector is
    // left out because it could be neither filtered by place nor located in its row.
    return unit && unit->IsValid() && !unit->IsDestroyed() && unit->GetSector() && ShouldShowUnitType(*unit);
}

// True means that the unit passes the filter, despite the name. With no sector chosen, every unit
// passes.
bool PropertyScreen::IsUnitFilteredBySector(const Unit& unit) const {
    const Ref<Sector> sector = GetSectorFilter();
    return !sector || unit.GetSector() == sector;
}

// Here too, true means that the unit is to be listed. It must pass both the toggle for its kind
// and the search text.
bool PropertyScreen::IsUnitFiltered(const Unit& unit) const {
    bool shown = false;
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
            // A docked ship needs two toggles on, ships and docked ships; turning off ships hides
            // docked ones as well.
            shown = ShowShipsToggle->IsOn() && (!unit.IsDocked() || ShowDockedShipsToggle->IsOn());
            break;
        case UnitType::Station:
            // Minor stations answer to the turrets toggle alone, so hiding stations leaves them
            // listed.
            shown = (UnitExtensions::IsMinorStation(unit) ? ShowTurretsToggle : ShowStationsToggle)->IsOn();
            break;
        case UnitType::Cargo: shown = ShowCargoToggle->IsOn(); break;
        default: return false;
    }
    const std::string& text = PropertyListSearchFilter->GetText();
    // The search looks at the friendly name, not at the longer text in the row with its class and
    // fleet. An empty search matches everything.
    return shown && (text.empty() || Strings::ContainsIgnoreCase(UnitExtensions::GetFriendlyName(unit, false), text));
}

// The list

void PropertyScreen::awake() {
    EngineScreen::awake();
    PropertyList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) {
        SetShown(SelectedItemRoot, static_cast<bool>(PropertyList->GetFirstSelectedItem()));
    });
    PropertyList->SelectedItemsChanged.Subscribe(*this, [this](auto&) {
        // The unit menu learns of the new selection before it is shown, so it does not open on the
        // previous one.
        PropertyUnitPopupMenu->SelectionChanged();
        RefreshPropertyPopupMenuVisible();
        RefreshFleetPopupMenu();
    });
    // A toggle rebuilds the list at once, without waiting for the time limits that update keeps.
    for (const Ref<Toggle>& toggle :
         {ShowDockedShipsToggle, ShowShipsToggle, ShowCargoToggle, ShowStationsToggle, ShowTurretsToggle})
        toggle->ValueChanged.Subscribe(*this, [this](bool) { refresh(); });
    ListSorter->Applying.Subscribe(*this, [this](auto&) { refresh(); });
    PropertyListSearchFilter->ValueChanged.Subscribe(*this,
                                                     [this](const std::string&) { OnPropertyListTextFilterChanged(); });
    SectorFilterControl->Changed.Subscribe(*this, [this](auto&) {
        refresh();
        // Scrolling back comes after the rebuild, so it applies to the new sector's rows.
        PropertyList->ResetScrollPosition();
    });
    EngineKVO::Instance()->PlayerPropertyChangedSector.Subscribe(
        *this, [this](Unit&, Ref<Sector> oldSector, Ref<Sector> newSector) {
            Instance_PlayerPropertyChangedSector(oldSector, newSector);
        });
}

void PropertyScreen::OnPropertyListTextFilterChanged() {
    if (ignoreTextFilter) return;
    isStale = true;
    // Each change moves the rebuild back: with a delay of 1 second, typing at 10.0 and 10.6 allows
    // it only after 11.6. Taking the maximum keeps a later time that is already set from being
    // brought forward.
    nextPropertyListFullRefresh = std::max(nextPropertyListFullRefresh, Time::Real() + TextFilterDebounceTime);
}

void PropertyScreen::Instance_PlayerPropertyChangedSector(Ref<Sector> oldSector, Ref<Sector> newSector) {
    const Ref<Sector> filter = GetSectorFilter();
    // With a sector filter on, only a move into or out of that sector changes which units are
    // listed. Without a filter any move counts, since the list covers all sectors.
    if (!filter || oldSector == filter || newSector == filter) isStale = true;
}

void PropertyScreen::refresh() {
    SectorFilterControl->Refresh();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    // Without a faction valid in the game, the list keeps its last items; CacheProperty and
    // RefreshFilterLabels dereference the faction and rely on this test.
    if (faction && faction->IsValidInGame()) {
        RefreshPropertyPopupMenuVisible();
        RefreshFleetPopupMenu();
        CacheProperty();
        SetShown(SelectedItemRoot, static_cast<bool>(PropertyList->GetFirstSelectedItem()));
        // The cache is complete by now, docked units included, so the list takes over the new
        // order in one step.
        PropertyList->SetItems(propertyListCache);
        lastTimeRefreshPropertyList = Time::Real();
        SetNextRefreshVisibleItemsTime();
        // This replaces any pending typing delay, which is no longer needed because the rebuild
        // has just used the current search text.
        SetNextUpdatePropertyList();
        RefreshFilterLabels();
    }
    isStale = false;
}

void PropertyScreen::CacheProperty() {
    propertyListCache.clear();
    const Faction& faction = *EngineKVO::Instance()->GetLocalFaction();
    std::vector<Ref<Unit>> candidates;
    candidates.reserve(faction.GetUnits().size() * 2);
    // Units docked with their own faction are skipped here because AddDockedShips adds them
    // beneath their host; otherwise they would be listed twice.
    for (const Ref<Unit>& unit : faction.GetUnits())
        if (ShouldShowUnit(unit) && IsUnitFilteredBySector(*unit) && !UnitExtensions::IsImmediateDockOwnFaction(*unit))
            candidates.push_back(unit);
    // Only these top-level units are sorted; docked ones follow their host in the order the dock
    // gives them. The stable sort keeps units with equal keys from changing places between
    // rebuilds.
    std::ranges::stable_sort(
        candidates, [this](const Ref<Unit>& a, const Ref<Unit>& b) { return ListSorter->Compare(*a, *b) < 0; });
    for (const Ref<Unit>& unit : candidates) {
        if (IsUnitFiltered(*unit)) propertyListCache.push_back(unit);
        // Runs even when the host is filtered out: with stations hidden, the ships docked in a
        // station can still be listed.
        AddDockedShips(*unit);
    }
}

// Goes depth first, so a station holding a carrier that holds a fighter yields station, carrier,
// fighter. That order makes the rows' indents read as a tree.
void PropertyScreen::AddDockedShips(const Unit& host) {
    if (!UnitExtensions::HasDockedUnits(host)) return;
    const std::vector<Ref<UnitComponentHolder>> docked = UnitExtensions::GetDockedUnits(host);
    for (const Ref<UnitComponentHolder>& holder : docked) {
        const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
        // An empty dock entry or a holder without a unit is skipped, so the recursion always gets
        // a real host.
        if (!unit) continue;
        if (unit->GetFaction() == host.GetFaction() && IsUnitFiltered(*unit)) propertyListCache.push_back(unit);
        AddDockedShips(*unit);
    }
}

void PropertyScreen::RefreshFilterLabels() {
    const Faction& faction = *EngineKVO::Instance()->GetLocalFaction();
    // Below 1 the caption is the plain word; a count of 3 gives "Ships (3)". The counts cover the
    // whole faction and do not follow the sector or the search text.
    const auto caption = [](Toggle& toggle, const std::string& word, const std::string& counted, int count) {
        ButtonExtensions::SetText(toggle,
                                  count < 1 ? word : counted + " (" + TextFormattingHelper::FormatNumber(count) + ")");
    };
    const int stations = faction.GetValidNonMinorStationCount();
    caption(*ShowShipsToggle, "Ships", "Ships", faction.GetCountOfUnitType(UnitType::Ship));
    caption(*ShowStationsToggle, "Stations", "Stations", stations);
    caption(*ShowTurretsToggle, "Minor Stations", "Minor Stations",
            faction.GetCountOfUnitType(UnitType::Station) - stations);
    caption(*ShowDockedShipsToggle, "Docked Ships", "Docked ships", FactionExtensions::GetCountOfDockedShips(faction));
    caption(*ShowCargoToggle, "Cargo", "Cargo", faction.GetCountOfUnitType(UnitType::Cargo));
}

Ref<Fleet> PropertyScreen::GetSingleSelectedFleet() const {
    const Ref<Unit> unit = PropertyList->GetSingleSelectedItem();
    // Null unless exactly one unit is selected and it has a fleet, so the fleet menu never has to
    // choose between several.
    return unit ? UnitExtensions::GetFleet(*unit) : nullptr;
}

void PropertyScreen::RefreshPropertyPopupMenuVisible() {
    SetShown(PropertyUnitPopupMenu, PropertyList->GetSelectedItemCount() > 0);
}

void PropertyScreen::RefreshFleetPopupMenu() {
    const Ref<Fleet> fleet = GetSingleSelectedFleet();
    SetShown(FleetPopupMenu, FleetsHelper::ShouldShowFleetContextMenu(fleet));
    // The fleet is set before the menu refreshes, and set even when null, so that the menu does
    // not hold on to the fleet of an earlier selection.
    FleetPopupMenu->fleet = fleet;
    FleetPopupMenu->Refresh();
}

void PropertyScreen::SetNextRefreshVisibleItemsTime() {
    nextTimeRefreshVisible = Time::Real() + RefreshVisibleItemsInterval;
}
void PropertyScreen::SetNextUpdatePropertyList() {
    nextPropertyListFullRefresh = Time::Real() + updatePropertyListFrequency;
}

void PropertyScreen::update() {
    const double now = Time::Real();
    const bool due = isStale || now > lastTimeRefreshPropertyList + MaxTimeBeforeFullRefresh;
    // After a rebuild at 100.0, a change at 100.2 is taken up on the first update past 100.5, and
    // with no change the list is rebuilt anyway after 115.0. The minimum wait holds in both cases.
    if (due && now > nextPropertyListFullRefresh) return refresh();
    // Visible rows get a full Refresh once per interval and only the cheaper Tick on other
    // updates. A rebuild restarts this interval too.
    if (now > nextTimeRefreshVisible) {
        PropertyList->RefreshVisibleItems();
        SetNextRefreshVisibleItemsTime();
    } else {
        PropertyList->TickVisibleItems();
    }
}

void PropertyScreen::onDisable() {
    EngineScreen::onDisable();
    // The filter window is optional, and it is closed with the screen so that it is not still open
    // when the screen comes back.
    if (ViewFilterModal) ViewFilterModal->ToggleActive(false);
}

// Assigning to a fleet

void PropertyScreen::AssignUnitsToFleet(const std::vector<Ref<Unit>>& selectedUnits,
                                        const FleetPickerItem& fleetToAssignTo) {
    std::vector<Ref<Unit>> units;
    for (const Ref<Unit>& unit : selectedUnits)
        if (unit) units.push_back(unit);
    // Stops here when nothing is left, because the code for a new fleet takes the largest of the
    // sector counts and needs at least one.
    if (units.empty()) return;
    switch (fleetToAssignTo.Type) {
        case FleetPickerItemType::Fleet: {
            const Ref<Fleet> fleet = fleetToAssignTo.fleet;
            if (!fleet) return;
            // Tested before any unit is moved, so a group that is too large is refused whole and
            // not split.
            if (fleet->GetPilotCount() + static_cast<int>(units.size()) > Fleet::MaxFleetPilots)
                return FleetsHelper::TooManyShipsInFleetMessage();
            for (const Ref<Unit>& unit : units) OrdersHelper::FindOrCreateNpc(*unit, true).SetFleet(fleet);
            return;
        }
        case FleetPickerItemType::CreateNew: {
            // The sector with most of the units, then its strongest class, is where the fleet forms.
            std::vector<std::pair<Ref<Sector>, int>> counts;
            for (const Ref<Unit>& unit : units) {
                const auto found =
                    std::ranges::find_if(counts, [&](auto& entry) { return entry.first == unit->GetSector(); });
                if (found == counts.end())
                    counts.emplace_back(unit->GetSector(), 1);
                else
                    ++found->second;
            }
            // On a tie the first entry wins, and entries stand in the order their sectors were
            // first met: units in A, B, B, A count 2 and 2, and A is chosen.
            const Ref<Sector> common =
                std::ranges::max_element(counts, [](auto& a, auto& b) { return a.second < b.second; })->first;
            Ref<Unit> lead;
            const auto rating = [](const Unit& unit) {
                // A unit without a class rates 0 and can still lead if nothing in the sector rates
                // higher.
                return unit.GetUnitClass() ? unit.GetUnitClass()->CombatRating : 0.f;
            };
            // The strict comparison keeps the first of equally rated units. A lead is always
            // found, since the chosen sector came from one of these units.
            for (const Ref<Unit>& unit : units)
                if (unit->GetSector() == common && (!lead || rating(*unit) > rating(*lead))) lead = unit;
            EngineKVO& engine = *EngineKVO::Instance();
            Faction& faction = *engine.GetLocalFaction();
            // The fleet forms where the lead is, so the lead falls within the join distance below
            // and enters directly.
            Fleet& target = OrdersHelper::CreateAndInitPlayerFleet(
                faction, lead->GetSector(), lead->GetSectorPosition(), *engine.PlayerFleetPrefab);
            constexpr float JoinDistance = 1000;
            for (const Ref<Unit>& unit : units) {
                // The sector is compared first because positions only have meaning within one
                // sector. A unit 800 away joins at once; one 1500 away, or in another sector,
                // takes the longer way below.
                if (unit->GetSector() == target.GetSector() &&
                    glm::distance(unit->GetSectorPosition(), target.GetSectorPosition()) <= JoinDistance) {
                    OrdersHelper::FindOrCreateNpc(*unit, true).SetFleet(target);
                    continue;
                }
                // A distant unit gets a fleet of its own where it is, and that fleet is ordered to
                // merge with the target. The unit joins before the order is given, so the order
                // goes to a fleet that has a member to carry it out.
                Fleet& own = OrdersHelper::CreateAndInitPlayerFleet(
                    faction, unit->GetSector(), unit->GetSectorPosition(), *engine.PlayerFleetPrefab);
                OrdersHelper::FindOrCreateNpc(*unit, true).SetFleet(own);
                OrdersHelper::OrderMergeWithFleet(own, target, false);
            }
            return;
        }
        // Choosing no fleet changes nothing; the units stay in the fleets they have.
        case FleetPickerItemType::None: return;
    }
}
