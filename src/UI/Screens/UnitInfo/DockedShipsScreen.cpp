/*
 * Runs the screen listing the ships in one hangar and the button that opens it. The screen follows
 * its hangar through an event and passes it to the item list; the selected item then decides which
 * actions are enabled. The buttons are checked again on every update, since the answers can change
 * without a new selection. The hangar button keeps its own count of docked ships and rewrites its
 * label only when that count changes.
 */
#include "UI/Screens/UnitInfo/DockedShipsScreen.h"

#include <algorithm>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionExtensions.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/People/Person.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/UIButtonColorSettings.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Showing.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Docked/DockedShipItemList.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/UIController.h"

DESCRIBE(DockedShipsScreen) {
    schema.Fields(REQUIRED(UnitContextButton), REQUIRED(TitleText), FIELD(NavigateBackWhenUnitInvaild),
                  REQUIRED(CargoTransferButton), REQUIRED(EnterShipButton), REQUIRED(OrdersButton),
                  REQUIRED(UndockButton), REQUIRED(ItemList));
}
// None of these is required, so the methods below test the button and the label for null before
// use.
DESCRIBE(DockingBayButtonController) {
    schema.Fields(FIELD(ButtonDeactivateType), FIELD(Button), FIELD(DockedShipsLabelObsolete), FIELD(DockedShipsLabel));
}

namespace {

// Dereferences the instance unchecked, so it may be used only while an engine exists. The hangar
// button, which can update during loading, checks the instance itself instead.
EngineKVO& Kvo() { return *EngineKVO::Instance(); }

// Null when any link is missing: no local player, no person, or a person who is in no unit.
Ref<Unit> PlayerCurrentUnit() {
    const Ref<GamePlayer> player = Kvo().GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    return person ? person->GetCurrentUnit() : nullptr;
}

}  // namespace

// The screen

void DockedShipsScreen::awake() {
    EngineScreen::awake();
    UndockButton->Clicked.Subscribe(*this, &Self::Undock);
    EnterShipButton->Clicked.Subscribe(*this, &Self::EnterShip);
    OrdersButton->Clicked.Subscribe(*this, &Self::ShowOrders);
    CargoTransferButton->Clicked.Subscribe(*this, &Self::CargoTransfer);
    // The event's arguments are ignored, because the refresh reads the selection from the list
    // itself.
    ItemList->SelectedItemChanged.Subscribe(*this, [this](auto&, auto&&, auto&&) { RefreshSelectedItemButtons(); });
    SetShown(OrdersButton, true);
}

// Moves the subscription along with the hangar. The old hangar must be unsubscribed before the
// field is overwritten, or its changes would go on refreshing this screen. Setting the same hangar
// again returns early and so does not subscribe twice. Null is allowed and leaves the list without
// a hangar.
void DockedShipsScreen::SetHangar(Ref<UnitHangar> value) {
    if (value == hangar) return;
    if (hangar) hangar->DockedUnitsChanged.Unsubscribe(*this);
    hangar = value;
    ItemList->Hangar = hangar;
    if (hangar) hangar->DockedUnitsChanged.Subscribe(*this, [this](auto&, auto&, auto&&, auto&&) { Refresh(); });
}

Ref<Unit> DockedShipsScreen::GetSelectedUnit() const {
    const Ref<UnitComponentHolder> selected = ItemList->GetFirstSelectedItem();
    return selected ? selected->GetUnit() : nullptr;
}

// Walks from the hangar to its holder to its unit; a break anywhere in that chain counts as
// invalid, as does a destroyed unit.
bool DockedShipsScreen::IsHangarValid() const {
    const Ref<UnitComponentHolder> holder = hangar ? hangar->GetUnitComponents() : nullptr;
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    return unit && unit->IsValidAndNotDestroyed();
}

void DockedShipsScreen::refresh() {
    // The list must have the local faction before it is refreshed, and the buttons come last
    // because they depend on the selection in the refreshed list.
    ItemList->LocalFaction = Kvo().GetLocalFaction();
    ItemList->Refresh();
    RefreshSelectedItemButtons();
    // The check also covers the dereferences in the title. With an invalid hangar the title keeps
    // its last text.
    if (IsHangarValid())
        TitleText->SetText("Docked Ships - " +
                           UnitExtensions::GetFriendlyName(*hangar->GetUnitComponents()->GetUnit(), false));
}

void DockedShipsScreen::update() {
    // Once the screen has navigated away there is no point in updating its buttons.
    if (!NavigateBackWhenInvalid()) RefreshSelectedItemButtons();
}

bool DockedShipsScreen::NavigateBackWhenInvalid() {
    // Stays put if the option is off, if there is no screen to go back to, or if the hangar is
    // still valid. A null hangar counts as invalid here.
    if (!NavigateBackWhenUnitInvaild || !GetBackTarget() || (hangar && IsHangarValid())) return false;
    const Ref<Unit> player = PlayerCurrentUnit();
    // The message is for a player whose own unit is still alive; otherwise the screen closes
    // without it.
    if (player && player->IsValidAndNotDestroyed())
        UIController::Instance()->QuickMsg->AddMessage("Lost contact with target");
    NavigateBack();
    return true;
}

// Tested both for the button and again on the click, as the units may have moved or changed in
// between.
bool DockedShipsScreen::CanDoCargoTransfer() const {
    const Ref<Unit> selected = GetSelectedUnit();
    return selected && WorldHelper::CanTransferCargoToUnit(PlayerCurrentUnit(), selected);
}

void DockedShipsScreen::RefreshSelectedItemButtons() {
    const Ref<UnitComponentHolder> holder = ItemList->GetFirstSelectedItem();
    const Ref<Unit> selected = GetSelectedUnit();
    const Ref<DockUI> dock = GetDockUI();
    OrdersButton->SetInteractable(selected && HudScreen::CanShowOrdersForUnit(*selected));
    // Undocking works on the component holder and needs the dock's consent, while the other
    // actions work on the unit itself.
    UndockButton->SetInteractable(holder && dock && dock->CanUndockShip(*holder));
    EnterShipButton->SetInteractable(selected && WorldHelper::CanEnterUnitFromCurrentUnit(*selected));
    CargoTransferButton->SetInteractable(CanDoCargoTransfer());
    // Passed on even when null, so that the context button does not keep the previous selection.
    UnitContextButton->SetUnit(selected);
}

void DockedShipsScreen::EnterShip() {
    const Ref<Unit> selected = GetSelectedUnit();
    const Ref<GamePlayer> player = Kvo().GetLocalPlayer();
    if (!selected || !player || !player->GetPerson()) return;
    // The player's unit is switched first, so that the view below is updated from the new state.
    player->GetPerson()->SetCurrentUnit(selected);
    Kvo().PlayChangeShipAudio();
    GameView::Instance()->SetUIFromPlayerStatus(false);
}

void DockedShipsScreen::Undock() {
    const Ref<UnitComponentHolder> holder = ItemList->GetFirstSelectedItem();
    const Ref<DockUI> dock = GetDockUI();
    if (!holder || !dock) return;
    // The pause is lifted before the ship is released, so the undocking begins in a running game.
    Kvo().SetIsPaused(false);
    dock->UndockShip(*holder);
}

void DockedShipsScreen::ShowOrders() {
    if (const Ref<Unit> selected = GetSelectedUnit()) ScreenNavigatorExtensions::ShowOrdersScreen(*selected);
}

void DockedShipsScreen::CargoTransfer() {
    if (CanDoCargoTransfer())
        ScreenNavigatorExtensions::ShowCargoTransferScreen(PlayerCurrentUnit(), GetSelectedUnit());
}

// The hangar button

void DockingBayButtonController::OnCreated() {
    // A button assigned beforehand wins; otherwise the one on this object is used. This has to
    // happen before OnStarted subscribes to it.
    if (!Button) Button = GetComponent<::Button>();
}

void DockingBayButtonController::OnStarted() {
    if (Button) Button->Clicked.Subscribe(*this, &Self::Click);
}

// The unit must be alive and have a hangar, the world must permit the docked ships view, and there
// must be a local faction. Sharing the player's root unit is then enough; any other unit must be
// owned or discovered according to the faction's intel.
bool DockingBayButtonController::ShouldButtonBeEnabled() const {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (!engine) return false;  // a game being loaded
    const Ref<WorldBase> world = engine->GetWorld();
    const Ref<Faction> local = engine->GetLocalFaction();
    if (!unit || !unit->IsValidAndNotDestroyed() || !world || !world->GetPermissions().AllowDockUIDockedShips ||
        !UnitExtensions::GetHangar(*unit) || !local)
        return false;
    if (UnitExtensions::HasSameRootUnitAsPlayer(*unit)) return true;
    return local->Intel && local->Intel->IsUnitDiscoveredOrOwned(unit, std::numeric_limits<float>::max());
}

void DockingBayButtonController::Reset() {
    if (const Ref<Label> label = GetLabel()) label->SetText("Hangar");
    // Matches the label just written: a unit with no docked ships then needs no further update,
    // while one with 2 differs from 0 and is written.
    oldDockedShipsCount = 0;
}

void DockingBayButtonController::Refresh() {
    // The button's state is set on every call, before the early returns, because permission can
    // change while the count stays the same. One mode greys the button out, the other hides its
    // object.
    if (Button) {
        if (ButtonDeactivateType == ScreenDeactivateType::Disable)
            Button->SetInteractable(ShouldButtonBeEnabled());
        else
            Button->GetObject().SetActive(ShouldButtonBeEnabled());
    }
    if (!unit || !unit->IsDockable()) return Reset();
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(*unit);
    const int count = hangar ? hangar->GetDockedUnitCount() : 0;
    // The stored count starts at -1, so the first pass writes the label even for an empty hangar.
    // Going from 0 to 3 then gives "Hangar (3)", and later calls stop here until the count
    // changes.
    if (count == oldDockedShipsCount) return;
    const Ref<Label> label = GetLabel();
    if (label) {
        const Ref<UIButtonColorSettings> colours = GameSettings::Current().UIButtonColors;
        if (count < 1) {
            if (colours) label->SetColour(colours->NoItemsTextColor);
            label->SetText("Hangar");
        } else {
            label->SetColour(Colour::White);
            label->SetText(Format("Hangar ({0})", count));
        }
    }
    oldDockedShipsCount = count;
}

void DockingBayButtonController::Click() {
    // The hangar is looked up at the click, not stored, so it belongs to whatever unit is set at
    // that moment.
    if (unit)
        if (const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(*unit))
            ScreenNavigatorExtensions::ShowDockedShipsScreen(hangar);
}
