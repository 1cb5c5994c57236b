/*
 * Edits one team's ships on a private copy and hands the result back when the player leaves.
 * SetSkirmishSetupUI clones the edited team's ships into the selected list, and the add, remove,
 * clear and swap handlers then change that list alone. onNavigatingBack passes its items to the
 * setup screen, so until then the team there keeps its old line-up. Order matters: the ship at
 * position 0 of team 0 is the player's, so handlers that shift positions also mark the rows for
 * refresh.
 */
#include "UI/Screens/Skirmish/SkirmishTeamSetupScreen.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/EngineResources.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/SkirmishSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitSeries.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"

DESCRIBE(SkirmishTeamSetupShipList) { schema.Fields(FIELD(TeamIndex)); }
DESCRIBE(SkirmishTeamSetupShipItem) { schema.Fields(FIELD(ClassLabel), REQUIRED(NameLabel), REQUIRED(ShipImage)); }
DESCRIBE(SkirmishTeamSetupScreen) {
    schema
        .Fields(REQUIRED(MaxShipsText), REQUIRED(SetAsPlayerButton), REQUIRED(AddShipButton),
                REQUIRED(AvailableShipList), FIELD(ClearButton), REQUIRED(RemoveShipButton), REQUIRED(SelectedShipList),
                FIELD(ShipInfoButton), REQUIRED(TeamLabel))
        .Actions(ACTION(AddShip), ACTION(RemoveShip), ACTION(ClearShipSelection), ACTION(SetAsPlayerButtonClick));
}

namespace {

int MaxShips() { return GameSettings::Current().skirmishSettings->MaxSkirmishTeamShips; }

// Matches by pointer, not by class: with two ships of one class in the list, each finds its own
// position. Gives -1 for a null item or one that is not in the list.
int PositionIn(const ScrollList<SkirmishShip>& list, const SkirmishShip& item) {
    if (!item) return -1;
    const std::vector<SkirmishShip> items = list.GetActiveItems();
    const auto found = std::ranges::find(items, item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

void SkirmishTeamSetupShipItem::Refresh() {
    if (!Item || !Item->UnitClass) return NameLabel->SetText("");
    std::string name = Item->GetClassAndSeriesName();
    const Ref<ScrollList<SkirmishShip>> list = GetParentList();
    const auto* shipList = list ? dynamic_cast<const SkirmishTeamSetupShipList*>(list.Get()) : nullptr;
    // The mark follows team and position, not the item's IsPlayer flag. The pool keeps TeamIndex
    // -1, so its first row is never marked. Moving a ship to or from the front therefore changes
    // the text of other rows too.
    if (shipList && shipList->TeamIndex == 0 && PositionIn(*shipList, Item) == 0) name += " (You)";
    NameLabel->SetText(name);
    if (ClassLabel) ClassLabel->SetText(std::string(EnumName(Item->UnitClass->HullType)));
    // Without an engine the icon comes straight from the class.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    ShipImage->SetSprite(engine ? engine->engineResources->GetUnitClassIconSpriteOrDefault(*Item->UnitClass)
                                : Item->UnitClass->GetIconSprite());
}

void SkirmishTeamSetupScreen::SetSkirmishSetupUI(Ref<SkirmishSetupScreen> value) {
    skirmishSetupUI = value;
    if (!value) return;
    const std::vector<SkirmishTeamRef> teams = value->GetTeams();
    const auto found = std::ranges::find(teams, value->EditedTeam);
    // The index is the team's place in the setup screen's list, found by pointer. If the team is
    // not there it stays -1, the lists are left alone and onNavigatingBack writes nothing.
    editedTeamIndex = found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
    if (editedTeamIndex < 0) return;
    TeamLabel->SetText(value->EditedTeam->TeamName);
    std::vector<SkirmishShip> copies;
    // Clones keep edits away from the setup screen's own entries. They also lose the player flag,
    // so position alone tells which ship is the player's here.
    for (const SkirmishShip& ship : value->GetTeamShips(editedTeamIndex)) copies.push_back(ship->Clone());
    SelectedShipList->TeamIndex = editedTeamIndex;
    SelectedShipList->SetItems(std::move(copies));
}

void SkirmishTeamSetupScreen::awake() { SetAsPlayerButton->Clicked.Subscribe(*this, &Self::SetAsPlayerButtonClick); }

void SkirmishTeamSetupScreen::start() {
    if (ClearButton) ClearButton->Clicked.Subscribe(*this, &Self::ClearShipSelection);
    if (ShipInfoButton) ShipInfoButton->Clicked.Subscribe(*this, &Self::ShowShipInfo);
    SelectedShipList->SelectedItemsChanged.Subscribe(*this, [this](ScrollListBase&) { RefreshButtons(); });
    AvailableShipList->SelectedItemsChanged.Subscribe(*this, [this](ScrollListBase&) { RefreshButtons(); });
    AddShipButton->Clicked.Subscribe(*this, &Self::AddShip);
    RemoveShipButton->Clicked.Subscribe(*this, &Self::RemoveShip);
    // Uses IncludeCustomVariants and LoadedCustomUnitVariants as they stand now; if either changes
    // later, the pool must be loaded again.
    LoadAvailableShipData();
    MaxShipsText->SetText(Format("(Max {0} ships)", MaxShips()));
}

void SkirmishTeamSetupScreen::onEnable() {
    const std::vector<SkirmishShip> pool = AvailableShipList->GetActiveItems();
    // Selects the first pool ship only if none is selected, so an earlier choice survives.
    if (!AvailableShipList->GetFirstSelectedItem() && !pool.empty())
        AvailableShipList->SetFirstSelectedItem(pool.front());
}

void SkirmishTeamSetupScreen::update() {
    // Above 0 rules out two cases at once: -1, with nothing selected, and 0, where the ship
    // already leads the team.
    SetAsPlayerButton->SetInteractable(PositionIn(*SelectedShipList, SelectedShipList->GetFirstSelectedItem()) > 0);
}

void SkirmishTeamSetupScreen::refresh() {
    AvailableShipList->Refresh();
    SelectedShipList->Refresh();
    RefreshButtons();
}

void SkirmishTeamSetupScreen::LoadAvailableShipData() {
    std::vector<SkirmishTeamParamsItem> pool =
        SkirmishHelper::GetAvailableShips(IncludeCustomVariants, &LoadedCustomUnitVariants);
    const auto order = [](const SkirmishTeamParamsItem& item) {
        // A class without a series sorts as order 0.
        return item.unitClass->unitSeries ? item.unitClass->unitSeries->DisplayOrder : 0;
    };
    // Series order comes before cost: a ship of order 1 costing 500 precedes one of order 2
    // costing 100. The sort is stable, so on a full tie stock ships stay ahead of variants, as
    // GetAvailableShips lists them.
    std::ranges::stable_sort(pool, [&](const SkirmishTeamParamsItem& a, const SkirmishTeamParamsItem& b) {
        if (order(a) != order(b)) return order(a) < order(b);
        return a.GetSaleCost() < b.GetSaleCost();
    });
    std::vector<SkirmishShip> ships;
    for (const SkirmishTeamParamsItem& item : pool)
        ships.push_back(SkirmishShipItem::FromSkirmishTeamParamsItem(item, false));
    AvailableShipList->SetItems(std::move(ships));
    AvailableShipList->ResetScrollPosition();
    // The list now holds new entries, so make sure one of them is selected.
    onEnable();
}

SkirmishShip SkirmishTeamSetupScreen::GetCurrentShipType() const {
    // A ship selected in the team wins over one selected in the pool.
    if (SkirmishShip selected = SelectedShipList->GetFirstSelectedItem()) return selected;
    return AvailableShipList->GetFirstSelectedItem();
}

void SkirmishTeamSetupScreen::RefreshButtons() {
    AddShipButton->SetInteractable(AvailableShipList->GetFirstSelectedItem() &&
                                   SelectedShipList->GetTotalItemCount() < MaxShips());
    RemoveShipButton->SetInteractable(static_cast<bool>(SelectedShipList->GetFirstSelectedItem()));
    if (ShipInfoButton) ShipInfoButton->SetInteractable(static_cast<bool>(GetCurrentShipType()));
    if (ClearButton) ClearButton->SetInteractable(SelectedShipList->GetTotalItemCount() > 0);
}

void SkirmishTeamSetupScreen::AddShip() {
    const SkirmishShip selected = AvailableShipList->GetFirstSelectedItem();
    // Repeats the button's conditions, so the limit holds however this is called.
    if (!selected || SelectedShipList->GetTotalItemCount() >= MaxShips()) return;
    // Each added ship needs its own entry. Adding the pool's pointer twice would make PositionIn
    // find the first of the two for both.
    SelectedShipList->Add(selected->Clone());
    RefreshButtons();
    SelectedShipList->MarkAllItemsAsNeedRefresh();
    // Puts the selection back on the pool ship, so the same ship can be added again.
    AvailableShipList->SetFirstSelectedItem(selected);
}

void SkirmishTeamSetupScreen::RemoveShip() {
    const SkirmishShip selected = SelectedShipList->GetFirstSelectedItem();
    // Taken before the removal, while the ship still has a position.
    const int index = PositionIn(*SelectedShipList, selected);
    if (selected) SelectedShipList->Remove(selected);
    const std::vector<SkirmishShip> left = SelectedShipList->GetActiveItems();
    if (!selected || left.empty()) {
        const std::vector<SkirmishShip> pool = AvailableShipList->GetActiveItems();
        if (!pool.empty()) AvailableShipList->SetFirstSelectedItem(pool.front());
    } else {
        // Selects the ship that moved into the gap, or the new last one: removing position 2 of 3
        // leaves two ships, and min(2, 1) selects position 1.
        SelectedShipList->SetFirstSelectedItem(left[std::min<size_t>(index, left.size() - 1)]);
    }
    SelectedShipList->MarkAllItemsAsNeedRefresh();
    RefreshButtons();
}

void SkirmishTeamSetupScreen::ClearShipSelection() {
    // Empties the whole team, not just the highlighted row.
    SelectedShipList->SetItems({});
    RefreshButtons();
}

void SkirmishTeamSetupScreen::ShowShipInfo() {
    const SkirmishShip ship = GetCurrentShipType();
    if (!ship || !ship->UnitClass || !ship->UnitClass->UnitPrefab) return;
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*ship->UnitClass->UnitPrefab);
}

void SkirmishTeamSetupScreen::SetAsPlayerButtonClick() {
    std::vector<SkirmishShip> ships = SelectedShipList->GetActiveItems();
    const int index = PositionIn(*SelectedShipList, SelectedShipList->GetFirstSelectedItem());
    if (index <= 0 || index >= std::ssize(ships)) return;
    // A swap, not a shift: with A, B, C and C selected, the order becomes C, B, A.
    std::swap(ships[0], ships[index]);
    // Kept because the vector is moved away on the next line, and the selection should follow the
    // ship to the front.
    const SkirmishShip moved = ships[0];
    SelectedShipList->SetItems(std::move(ships));
    SelectedShipList->SetFirstSelectedItem(moved);
    SelectedShipList->MarkAllItemsAsNeedRefresh();
}

bool SkirmishTeamSetupScreen::onNavigatingBack() {
    if (skirmishSetupUI && editedTeamIndex >= 0)
        skirmishSetupUI->SetTeamShips(editedTeamIndex, SelectedShipList->GetActiveItems());
    return ScreenBase::onNavigatingBack();
}
