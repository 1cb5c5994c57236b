/*
 * Fills a scrolling list with the ships docked in a hangar and draws a row for each. On a refresh
 * the list takes its ships afresh from the hangar in sorted order, then hands its LocalFaction to
 * the pooled rows before the base class refreshes. A row colours its faction label by that
 * LocalFaction, but its name by the engine's own local faction.
 */
#include "UI/Screens/Docked/DockedShipItemList.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Screens/Property/ShipListHelper.h"

DESCRIBE(DockedShipItemList) {}
DESCRIBE(DockedShipItemUI) {
    schema.Fields(FIELD(UnitConditionController), FIELD(FactionLabel), REQUIRED(NameLabel), FIELD(OwnedShipLabel),
                  FIELD(CurrentShipLabel));
}

namespace {

bool IsPlayerCurrent(const UnitComponentHolder& ship) {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && ship.GetUnit() && engine->GetLocalUnit() == ship.GetUnit();
}

bool IsPlayers(const UnitComponentHolder& ship) { return ship.GetUnit() && ship.GetUnit()->IsOwnedByPlayer(); }

// Labels are optional, and one already in the wanted state is left untouched.
void ShowLabel(const Ref<Label>& label, bool shown) {
    if (label && label->GetObject().IsActiveSelf() != shown) label->GetObject().SetActive(shown);
}

}  // namespace

DockedShipItemList::Items DockedShipItemList::GetOrderedShips(const UnitHangar& hangar) {
    Items ships;
    // Empty entries are dropped here because the comparison below dereferences both sides.
    for (const Ref<UnitComponentHolder>& ship : hangar.GetDockedShips())
        if (ship) ships.push_back(ship);
    // Each test decides only where the two ships differ, so names matter only within a group. With
    // the player flying Zeta, owning Beta and Alpha, and a stranger's Able docked, the order is
    // Zeta, Alpha, Beta, Able. Ships of equal name keep the hangar's order.
    std::ranges::stable_sort(ships, [](const Ref<UnitComponentHolder>& a, const Ref<UnitComponentHolder>& b) {
        if (IsPlayerCurrent(*a) != IsPlayerCurrent(*b)) return IsPlayerCurrent(*a);
        if (IsPlayers(*a) != IsPlayers(*b)) return IsPlayers(*a);
        return Strings::Compare(a->GetShipName(), b->GetShipName()) < 0;
    });
    return ships;
}

void DockedShipItemList::OnRefreshing() {
    SetItems(Hangar ? GetOrderedShips(*Hangar) : Items());
    for (const Ref<Row>& row : GetUIItemPool())
        if (const Ref<DockedShipItemUI> item = row.As<DockedShipItemUI>()) item->LocalFaction = LocalFaction;
    ScrollList::OnRefreshing();
}

void DockedShipItemUI::Refresh() {
    ScrollListItem::Refresh();
    // A row without a unit clears its condition display, so that it does not go on following the
    // previous ship; its labels keep their old text.
    if (!Item || !Item->GetUnit()) {
        if (UnitConditionController) UnitConditionController->SetLocalUnit({});
        return;
    }
    Unit& unit = *Item->GetUnit();
    if (UnitConditionController) UnitConditionController->SetLocalUnit(unit);
    RefreshNameLabel();
    ShowLabel(OwnedShipLabel, unit.IsOwnedByPlayer());
    ShowLabel(CurrentShipLabel, IsPlayerCurrent(*Item));
    if (!FactionLabel) return;
    const Ref<Faction> faction = unit.GetFaction();
    FactionLabel->SetColour(EngineKVO::Instance()->GetFactionHostilityColor(faction, LocalFaction));
    // A unit may have no faction, which shows as a dash.
    FactionLabel->SetText(faction ? faction->GetShortNameElseLong() : std::string("-"));
}

void DockedShipItemUI::RefreshNameLabel() {
    Unit& unit = *Item->GetUnit();
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    NameLabel->SetColour(engine->GetFactionHostilityColor(unit.GetFaction(), engine->GetLocalFaction()));
    NameLabel->SetText(unit.IsOwnedByPlayer()
                           ? ShipListHelper::GetShipNameClassAndFleetWithEmbeddedFleetSprite(unit, false, true, true)
                           : UnitExtensions::GetFriendlyName(unit));
}
