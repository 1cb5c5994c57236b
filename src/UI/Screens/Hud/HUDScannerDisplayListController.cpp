/*
 * Fills the HUD's scanner list from the auto scanner's cached units and keeps the list's selection
 * and the HUD's target in step, in both directions. While the panel is shown, Tick calls
 * RefreshItems on a timer; that takes filtered, sorted records from GetItems, hands them to the
 * scroll list and selects the current target again. The rows then draw themselves from those
 * records. The selecting flag is shared by these paths: while it is set, a change of selection is
 * not passed on to the HUD as the player's choice.
 */
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"

#include <map>
#include <utility>

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/Waypoints/PlayerWaypointPath.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitInfoHelper.h"
#include "UI/Screens/Hud/HudAutoScanner.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/Showing.h"

DESCRIBE(HUDScannerFilterToggle) { schema.Fields(FIELD(filterType), REQUIRED(toggle), FIELD(AvailableObject)); }
DESCRIBE(HUDScannerDisplayFilterToggles) {
    schema.Fields(FIELD(AsteroidsToggle), FIELD(CargoToggle), FIELD(ShipsToggle), FIELD(StationsToggle),
                  FIELD(WormholesToggle), FIELD(HostilesToggle));
}
DESCRIBE(HUDScannerDisplayList) {}
DESCRIBE(HUDScannerDisplayListItem) {
    schema.Fields(FIELD(MissionPathIcon), FIELD(CustomPathIcon), FIELD(UnitConditionController), REQUIRED(NameText),
                  FIELD(DistanceText));
}
DESCRIBE(HUDScannerDisplayListController) {
    schema
        .Fields(FIELD(ReverseScannerListOrder), FIELD(HUD), FIELD(ListRefreshFrequency), FIELD(ScannerDisplayList),
                FIELD(FilterToggles), FIELD(Panel))
        .Actions(ACTION(ToggleShown));
}

namespace {

void ShowGraphic(const Ref<Graphic>& graphic, bool shown) {
    if (graphic) HudShowing::SetShown(graphic->GetObject(), shown);
}

Ref<Unit> TargetOf(const std::optional<WorldNavpoint>& waypoint) {
    return waypoint ? waypoint->GetTargetRootSceneObject() : Ref<Unit>();
}

}  // namespace

// A row

void HUDScannerDisplayListItem::Refresh() {
    ScrollListItem::Refresh();
    // A row can be refreshed while it holds no item, and then keeps what it last showed.
    if (!Item || !Item->unit) return;
    const Unit& unit = *Item->unit;
    if (UnitConditionController) {
        UnitConditionController->SetLocalUnit(Item->unit);
        UnitConditionController->Tick();
    }
    ShowGraphic(MissionPathIcon, Item->IsMissionWaypoint);
    ShowGraphic(CustomPathIcon, Item->IsCustomWaypoint);
    const Ref<Faction> player = EngineKVO::Instance()->GetLocalFaction();
    NameText->SetText(UnitNamer::GetNameWithFactionAndFleet(player, unit, false, true, true).Text);
    NameText->SetColour(UnitInfoHelper::GetUnitDisplayColor(unit, player));
    if (DistanceText) DistanceText->SetText(TextFormattingHelper::FormatNumberThousands(Item->Distance));
}

void HUDScannerDisplayListItem::Tick() {
    ScrollListItem::Tick();
    if (UnitConditionController) UnitConditionController->Tick();
}

void HUDScannerDisplayListItem::CleanupOnDisable() {
    if (UnitConditionController) UnitConditionController->CleanupOnDisable();
}

// The controller

void HUDScannerDisplayListController::OnCreated() {
    // One handler serves all six toggles and ignores the new value, because the refresh reads the
    // state of each toggle itself.
    if (FilterToggles)
        for (const Ref<HUDScannerFilterToggle>& filter :
             {FilterToggles->AsteroidsToggle, FilterToggles->CargoToggle, FilterToggles->ShipsToggle,
              FilterToggles->StationsToggle, FilterToggles->WormholesToggle, FilterToggles->HostilesToggle})
            if (filter)
                filter->toggle->ValueChanged.Subscribe(*this, [this](bool) {
                    RefreshItems();
                    // Only a filter change and Show go back to the top. The timed refresh in Tick
                    // leaves the scroll position alone, so that a player reading further down is
                    // not thrown back.
                    if (ScannerDisplayList) ScannerDisplayList->ResetScrollPosition();
                });
    SubscribeSelection();
    if (const Ref<HudScreen> hud = HUD ? HUD : GetObject().GetComponentInParent<HudScreen>())
        hud->CurrentTargetChanged.Subscribe(*this, [this](HudScreen&, Ref<Unit>) {
            // A hidden list need not follow the target, since Show refreshes the items and that
            // selects the target of the moment.
            if (IsShown()) SelectCurrentTarget();
        });
}

void HUDScannerDisplayListController::SubscribeSelection() {
    if (!ScannerDisplayList) return;
    ScannerDisplayList->SelectedItemChanged.Subscribe(
        *this, [this](auto&, const std::shared_ptr<HUDScannerItem>&, const std::shared_ptr<HUDScannerItem>& item) {
            const Ref<HudScreen> hud = HUD ? HUD : HudScreen::Instance();
            // Without the selecting test, SelectCurrentTarget would set off this handler and send
            // the HUD its own target back. The item is null when the selection is cleared, which
            // leaves the target as it is. The unit is checked again because it may have been
            // destroyed or have left the sector since the row was filled.
            if (selecting || !item || !hud || !IsUnitValidTarget(item->unit)) return;
            hud->SetCurrentTarget(item->unit);
        });
}

bool HUDScannerDisplayListController::IsShown() const { return Panel && Panel->IsActiveSelf(); }

void HUDScannerDisplayListController::Show() {
    if (!Panel) return;
    // Set before the panel goes active and cleared last, so that no selection change during the
    // opening counts as the player's. The panel must be active before RefreshItems, which returns
    // at once while the list's object is inactive.
    selecting = true;
    HudShowing::SetShown(*Panel, true);
    RefreshItems();
    if (ScannerDisplayList) ScannerDisplayList->ResetScrollPosition();
    nextListRefreshTime = Time::Now() + ListRefreshFrequency;
    selecting = false;
}

void HUDScannerDisplayListController::Hide() {
    if (Panel) HudShowing::SetShown(*Panel, false);
}

void HUDScannerDisplayListController::ToggleShown() {
    if (IsShown())
        Hide();
    else
        Show();
}

void HUDScannerDisplayListController::CleanupOnDisable() {
    if (ScannerDisplayList) ScannerDisplayList->Cleanup();
}

void HUDScannerDisplayListController::Tick() {
    if (!IsShown()) return;
    // With a frequency of 1, a refresh at game time 12.0 is followed by one on the first tick
    // after 13.0. Visible rows are ticked on each call in between.
    if (Time::Now() > nextListRefreshTime) {
        RefreshItems();
        nextListRefreshTime = Time::Now() + ListRefreshFrequency;
    }
    if (ScannerDisplayList) ScannerDisplayList->TickVisibleItems();
}

void HUDScannerDisplayListController::RefreshItems() {
    // A hidden list has no rows to fill; showing it refreshes it.
    if (!ScannerDisplayList || !ScannerDisplayList->GetObject().IsActive()) return;
    const HUDScannerScanResult result = GetItems();
    // The former value is put back afterwards instead of false: Show calls this with the flag
    // already set, and clearing it here would end Show's guard too early.
    const bool wasSelecting = std::exchange(selecting, true);
    ScannerDisplayList->SetItems(result.Items);
    // Has to follow SetItems, because it looks for the target among the items that the list now
    // holds.
    SelectCurrentTarget();
    selecting = wasSelecting;
    if (!FilterToggles) return;
    const auto mark = [](const Ref<HUDScannerFilterToggle>& filter, bool found) {
        if (filter && filter->AvailableObject) HudShowing::SetShown(*filter->AvailableObject, found);
    };
    const HUDScannerScanFilterResult& found = result.FilterResult;
    mark(FilterToggles->StationsToggle, found.Stations);
    mark(FilterToggles->ShipsToggle, found.Ships);
    mark(FilterToggles->CargoToggle, found.Cargo);
    mark(FilterToggles->HostilesToggle, found.Hostiles);
    mark(FilterToggles->AsteroidsToggle, found.Asteroids);
    mark(FilterToggles->WormholesToggle, found.Wormholes);
}

// Compares units, not records. If there is no target, or the filters hide it, selected stays null
// and the list ends up with nothing selected, while the HUD keeps its target.
void HUDScannerDisplayListController::SelectCurrentTarget() {
    const Ref<HudScreen> hud = HUD ? HUD : HudScreen::Instance();
    const Ref<Unit> target = hud ? hud->GetCurrentTarget() : Ref<Unit>();
    std::shared_ptr<HUDScannerItem> selected;
    for (const std::shared_ptr<HUDScannerItem>& item : ScannerDisplayList->GetActiveItems())
        if (target && item->unit == target) {
            selected = item;
            break;
        }
    const bool wasSelecting = std::exchange(selecting, true);
    ScannerDisplayList->SetFirstSelectedItem(selected);
    selecting = wasSelecting;
}

bool HUDScannerDisplayListController::IsUnitValidTarget(Ref<Unit> unit) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // The unit's sector is tested by itself first, because two null sectors would compare as
    // equal.
    return unit && unit->IsValidAndNotDestroyed() && engine && unit->IsTargettable(engine->GetLocalFaction()) &&
           unit->GetSector() && unit->GetSector() == engine->GetActiveSector();
}

bool HUDScannerDisplayListController::IsOn(const Ref<HUDScannerFilterToggle>& toggle) const {
    return toggle && toggle->toggle->IsOn();
}

// No toggle on means no filter, so switching the last one off lists all five kinds again instead
// of emptying the list.
bool HUDScannerDisplayListController::IsShowingAll() const {
    if (!FilterToggles) return true;
    return !IsOn(FilterToggles->AsteroidsToggle) && !IsOn(FilterToggles->CargoToggle) &&
           !IsOn(FilterToggles->ShipsToggle) && !IsOn(FilterToggles->StationsToggle) &&
           !IsOn(FilterToggles->WormholesToggle) && !IsOn(FilterToggles->HostilesToggle);
}

// Returns true for a unit that is to be listed. Toggles add up: with Ships and Hostiles on, all
// ships pass and so do hostile stations, but not other stations. Hostiles by itself passes hostile
// ships and stations and no cargo, whoever owns it. Types outside the five kinds fail even with
// showAll, which keeps the scan's waypoints off the list.
bool HUDScannerDisplayListController::IsUnitFiltered(const Unit& unit, bool isHostile, bool showAll) const {
    // Takes a pointer to member, so that the toggle is read only once FilterToggles is known to be
    // there.
    const auto on = [&](Ref<HUDScannerFilterToggle> HUDScannerDisplayFilterToggles::*filter) {
        return FilterToggles && IsOn(FilterToggles.Get()->*filter);
    };
    switch (unit.GetUnitType()) {
        case UnitType::Ship:
            return showAll || on(&HUDScannerDisplayFilterToggles::ShipsToggle) ||
                   (on(&HUDScannerDisplayFilterToggles::HostilesToggle) && isHostile);
        case UnitType::Station:
            return showAll || on(&HUDScannerDisplayFilterToggles::StationsToggle) ||
                   (on(&HUDScannerDisplayFilterToggles::HostilesToggle) && isHostile);
        case UnitType::Cargo: return showAll || on(&HUDScannerDisplayFilterToggles::CargoToggle);
        case UnitType::Wormhole: return showAll || on(&HUDScannerDisplayFilterToggles::WormholesToggle);
        case UnitType::Asteroid: return showAll || on(&HUDScannerDisplayFilterToggles::AsteroidsToggle);
        default: return false;
    }
}

HUDScannerScanResult HUDScannerDisplayListController::GetItems() {
    // A unit that was listed keeps its record, so that its row is handed the same item again: a finger on a row that
    // still shows the same unit keeps its press through the refresh.
    std::map<Ref<Unit>, std::shared_ptr<HUDScannerItem>> listed;
    // Moving the records out leaves null entries in itemCache, hence the clear below. If a unit
    // were there twice, the first record would be kept.
    for (std::shared_ptr<HUDScannerItem>& item : itemCache)
        if (item) listed.try_emplace(item->unit, std::move(item));
    itemCache.clear();
    HUDScannerScanResult result;
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : Ref<Unit>();
    const Ref<HudScreen> hud = HUD ? HUD : HudScreen::Instance();
    // The cache is already empty here, so without a player unit or scanner the list is emptied and
    // the old records are let go.
    if (!playerUnit || !playerUnit->IsValid() || !hud || !hud->AutoScanner) return result;

    const bool showAll = IsShowingAll();
    PlayerWaypointController& waypoints = *engine->WaypointController;
    // Null without a custom waypoint. That matches no row, since the units compared with it below
    // have passed IsUnitValidTarget and are not null; the same goes for a null among the mission
    // targets.
    const Ref<Unit> customTarget = TargetOf(waypoints.GetCustomPath().GetFirstWaypoint());
    std::set<Ref<Unit>> missionTargets;
    for (const Ref<PlayerWaypointPath>& path : waypoints.GetMissionPaths())
        if (path && path->HasValidPath()) missionTargets.insert(TargetOf(path->GetFirstWaypoint()));
    const Ref<Faction> player = engine->GetLocalFaction();

    for (const HudScannerUnit& entry : hud->AutoScanner->GetScannedUnitCache()) {
        if (!IsUnitValidTarget(entry.unit)) continue;
        const Unit& unit = *entry.unit;
        const bool hostile = player && unit.IsHostileTo(player);
        const UnitType type = unit.GetUnitType();
        HUDScannerScanFilterResult& found = result.FilterResult;
        // Noted before the filter test, so that a toggle can show that its kind is around even
        // while the filters hide it. A hostile ship sets both Hostiles and Ships.
        found.Hostiles |= hostile && (type == UnitType::Ship || type == UnitType::Station);
        found.Ships |= type == UnitType::Ship;
        found.Stations |= type == UnitType::Station;
        found.Cargo |= type == UnitType::Cargo;
        found.Wormholes |= type == UnitType::Wormhole;
        found.Asteroids |= type == UnitType::Asteroid;
        if (!IsUnitFiltered(unit, hostile, showAll)) continue;
        const HUDScannerItem item{entry.unit, entry.DistanceFromLocalUnitIgnoringY, customTarget == entry.unit,
                                  missionTargets.contains(entry.unit)};
        // The record is overwritten in place, so a row that holds it sees the new distance and
        // flags. Taking it leaves null in the map: a unit that came up twice in one scan would get
        // a new record the second time, not the same one on two rows.
        if (const auto before = listed.find(entry.unit); before != listed.end() && before->second) {
            *before->second = item;
            itemCache.push_back(std::exchange(before->second, {}));
        } else {
            itemCache.push_back(std::make_shared<HUDScannerItem>(item));
        }
    }
    // Distances 300, 100, 200 become 100, 200, 300, or 300, 200, 100 when reversed. Units at equal
    // distance keep the scan's order.
    std::ranges::stable_sort(itemCache, [this](const auto& a, const auto& b) {
        return ReverseScannerListOrder ? a->Distance > b->Distance : a->Distance < b->Distance;
    });
    // Copies the pointers, not the records. The cache and the list share them, which is what lets
    // the next call reuse them.
    result.Items = itemCache;
    return result;
}
