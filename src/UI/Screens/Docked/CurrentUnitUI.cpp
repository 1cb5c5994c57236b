/*
 * Keeps the panel's buttons and labels in step with the player's current unit. Refresh reads
 * DockUI, the world permissions and the unit itself, and turns each rule into a button's clickable
 * state. OnCreated ties the buttons to the click handlers, which mostly open another screen for
 * the unit, while leaving the ship, undocking and piloting act on the game at once. No unit is
 * stored here: rules and handlers ask DockUI again, so a click works on the unit that is current
 * then, not the one last drawn.
 */
#include "UI/Screens/Docked/CurrentUnitUI.h"

#include "Common/Units/UnitType.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/CargoTransfer/DynamicCargoTransferButtonController.h"
#include "UI/Screens/Docked/DockUI.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/UIController.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

DockUI& Dock() { return GameView::Instance()->GetDockUI(); }

Ref<Unit> Current() { return Dock().GetPlayerCurrentUnit(); }

const WorldPlayerPermissions& Permissions() { return EngineKVO::Instance()->GetWorld()->GetPermissions(); }

// Touches the widget only when its state differs, so a button that stays as it was costs one
// comparison per refresh. A button that is not assigned is skipped.
void SetInteractable(const Ref<Button>& button, bool interactable) {
    if (button && button->IsInteractable() != interactable) button->SetInteractable(interactable);
}

// The lambda copies the member pointer, whose parameter ends with this call, but holds the panel
// by reference, so the panel must outlive any click.
void Subscribe(CurrentUnitUI& panel, const Ref<Button>& button, void (CurrentUnitUI::*handler)()) {
    if (button) button->Clicked.Subscribe(panel, [&panel, handler] { (panel.*handler)(); });
}

}  // namespace

DESCRIBE(CurrentUnitUI) {
    // None of these is marked REQUIRED, and the code below tests each one it uses for null first.
    // A field added here needs the same test.
    schema.Fields(FIELD(ShipConditionController), FIELD(CargoTransferButtonController), FIELD(ShipNameText),
                  FIELD(UnitNameText), FIELD(JobBoardLabel), FIELD(RenameShipButton), FIELD(ClearWaypointButton),
                  FIELD(EquipmentButton), FIELD(ExitShipButton), FIELD(OrdersButton), FIELD(PassengersButton),
                  FIELD(PilotShipButton), FIELD(RepairButton), FIELD(SellShipButton), FIELD(ShipCargoButton),
                  FIELD(ShipComponentsButton), FIELD(ShipInfoButton), FIELD(TradeButton), FIELD(UndockButton));
}

void CurrentUnitUI::OnCreated() {
    Subscribe(*this, RepairButton, &CurrentUnitUI::RepairButtonClick);
    Subscribe(*this, TradeButton, &CurrentUnitUI::TradeButtonClick);
    Subscribe(*this, EquipmentButton, &CurrentUnitUI::EquipmentButtonClick);
    Subscribe(*this, SellShipButton, &CurrentUnitUI::SellShipButtonClick);
    Subscribe(*this, ShipCargoButton, &CurrentUnitUI::ShipCargoButtonClick);
    Subscribe(*this, PassengersButton, &CurrentUnitUI::PassengersButtonClick);
    Subscribe(*this, RenameShipButton, &CurrentUnitUI::RenameShipButtonClick);
    Subscribe(*this, OrdersButton, &CurrentUnitUI::OrdersButtonClick);
    Subscribe(*this, ShipComponentsButton, &CurrentUnitUI::ShipComponentsButtonClick);
    Subscribe(*this, ClearWaypointButton, &CurrentUnitUI::ClearWaypointButtonClick);
    Subscribe(*this, ExitShipButton, &CurrentUnitUI::ExitShipButtonClick);
    Subscribe(*this, ShipInfoButton, &CurrentUnitUI::ShipInfoButtonClick);
    Subscribe(*this, UndockButton, &CurrentUnitUI::UndockButtonClick);
    Subscribe(*this, PilotShipButton, &CurrentUnitUI::PilotShipButtonClick);
}

// Rules

bool CurrentUnitUI::ShouldShowSellShipButton() const {
    const Ref<Unit> dock = Dock().GetPlayerDockUnit();
    // The ship trader belongs to the dock, not to the ship being sold. GetPlayerDockUnit gives the
    // ship itself when it is not docked, so the docked test is what keeps a ship from counting as
    // its own dealer.
    return Dock().IsPlayerUnitDockedAndOwnedByPlayer() && dock && dock->GetComponents() &&
           dock->GetComponents()->GetShipTrader() && Permissions().AllowDockUIShipTrader;
}

bool CurrentUnitUI::ShouldShowTrader() const {
    // Being docked, owning the ship and the dock having a cargo trader are all tested inside
    // CanDockedShipTradeCargo.
    return Permissions().AllowDockUITrade && Dock().CanDockedShipTradeCargo();
}

bool CurrentUnitUI::ShouldShowEquipment() const {
    const Ref<Unit> root = Dock().GetPlayerRootUnit();
    return Permissions().AllowDockUIEquipment && Dock().IsPlayerUnitDockedAndOwnedByPlayer() && root &&
           root->HasComponentTrader();
}

bool CurrentUnitUI::ShouldShowRepair() const {
    const Ref<Unit> dock = Dock().GetPlayerDockUnit();
    // Looks at the dock's facilities only, not at damage. An intact ship therefore keeps a live
    // button, and RepairButtonClick answers with a message instead of the screen.
    return Dock().IsPlayerUnitDockedAndOwnedByPlayer() && Permissions().AllowDockUIRepair && dock &&
           dock->GetUnitClass() && dock->GetUnitClass()->HasRepairFacilities;
}

bool CurrentUnitUI::ShouldShowShipCargo() const {
    const Ref<Unit> unit = Current();
    // Being docked is not asked for: an owned unit with a cargo bay passes in flight too.
    return Permissions().AllowDockUIShipCargo && unit && unit->IsOwnedByPlayer() && unit->GetCargoBayComponent();
}

bool CurrentUnitUI::ShouldShowPassengerInfo() const {
    const Ref<Unit> unit = Current();
    return unit && unit->IsOwnedByPlayer() && Permissions().AllowDockPassengerModule;
}

// Ownership plays no part, so the player can also step out of a docked ship that belongs to
// someone else.
bool CurrentUnitUI::CanExitCurrentShip() const { return Dock().IsPlayerUnitDocked(); }

bool CurrentUnitUI::ShouldShowShipInfo() const {
    const Ref<Unit> unit = Current();
    return unit && !UnitExtensions::IsStation(*unit);
}

bool CurrentUnitUI::ShouldShowOrdersButton() const { return OrdersHelper::CanPlayerOrderUnit(Current()); }

// Renaming follows this rule as well, through ShouldShowRenameUnitButton, so a change here changes
// both buttons.
bool CurrentUnitUI::ShouldShowUnitComponentsButton() const {
    const Ref<Unit> unit = Current();
    return unit && unit->IsOwnedByPlayer();
}

// The frame

void CurrentUnitUI::Refresh() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    // Must come before Current(), which reaches the unit through the engine. On this return and
    // the next one the panel keeps what it last showed.
    if (!engine || !engine->GetLocalPlayer()) return;
    const Ref<Unit> unit = Current();
    if (!unit || !unit->IsValidAndNotDestroyed()) return;

    SetInteractable(SellShipButton, ShouldShowSellShipButton());
    SetInteractable(TradeButton, ShouldShowTrader());
    SetInteractable(EquipmentButton, ShouldShowEquipment());
    SetInteractable(RepairButton, ShouldShowRepair());
    SetInteractable(ShipCargoButton, ShouldShowShipCargo());
    SetInteractable(PassengersButton, ShouldShowPassengerInfo());
    SetInteractable(ExitShipButton, CanExitCurrentShip());
    SetInteractable(ShipInfoButton, ShouldShowShipInfo());
    SetInteractable(ClearWaypointButton, engine->GetLocalPlayer()->HasCustomWaypoint());
    // Handed over on each refresh, so the condition display follows the player into another ship.
    if (ShipConditionController) ShipConditionController->SetLocalUnit(unit);
    SetInteractable(OrdersButton, ShouldShowOrdersButton());
    SetInteractable(ShipComponentsButton, ShouldShowUnitComponentsButton());
    SetInteractable(RenameShipButton, ShouldShowRenameUnitButton());
    if (CargoTransferButtonController) {
        // Set before the controller's own refresh, so that it works from the present unit and not
        // the previous one.
        CargoTransferButtonController->TransferringUnit = unit;
        CargoTransferButtonController->Refresh();
    }

    if (UnitNameText) UnitNameText->SetText(unit->GetClassAndSeriesName(false));
    if (ShipNameText) {
        // A unit without components counts as unnamed.
        const std::string name = unit->GetComponents() ? unit->GetComponents()->GetShipName() : std::string();
        // Stations and unnamed ships hide the label. A ship named Kestrel shows "Kestrel" with the
        // quotes; without the empty test an unnamed one would show a bare pair of quotes.
        const bool show = UnitExtensions::IsShip(*unit) && !name.empty();
        if (ShipNameText->GetObject().IsActiveSelf() != show) ShipNameText->GetObject().SetActive(show);
        if (show) ShipNameText->SetText("\"" + name + "\"");
    }
    // The components test has to come first, because CanUndockShip takes a reference and the
    // pointer is dereferenced for it.
    SetInteractable(UndockButton, unit->GetComponents() && Dock().CanUndockShip(*unit->GetComponents()));
    if (PilotShipButton) {
        // This button is hidden rather than greyed. CanPilotCurrentShip requires an undocked ship,
        // so it stays out of sight for as long as the ship is docked.
        const bool show = Dock().CanPilotCurrentShip();
        if (PilotShipButton->GetObject().IsActiveSelf() != show) PilotShipButton->GetObject().SetActive(show);
    }
}

// Buttons

void CurrentUnitUI::RepairButtonClick() {
    const Ref<Unit> unit = Current();
    // Only a unit that needs repair opens the screen; having no unit at all ends in the message
    // too.
    if (unit && UnitExtensions::RequiresRepair(*unit, 1.f, 1.f, 1.f))
        Screens::ShowRepairScreen();
    else
        UIController::Instance()->ShowMessageBox("No repairs are needed.");
}

void CurrentUnitUI::TradeButtonClick() { Screens::ShowCargoTradeScreen(Current(), Dock().GetPlayerDockUnit()); }

void CurrentUnitUI::EquipmentButtonClick() {
    const Ref<Unit> dock = Dock().GetPlayerDockUnit();
    // The screen is given the dock unit's own trader, so without one the click does nothing.
    if (dock && dock->GetComponentTrader())
        Screens::ShowEquipmentTradeScreen(Current(), dock, dock->GetComponentTrader());
}

void CurrentUnitUI::SellShipButtonClick() { Screens::ShowSellShipScreen(); }

void CurrentUnitUI::ShipCargoButtonClick() { Screens::ShowUnitCargoScreen(Current()); }

void CurrentUnitUI::PassengersButtonClick() { Screens::ShowPassengerInfoScreen(Current(), Dock().GetPlayerRootUnit()); }

void CurrentUnitUI::RenameShipButtonClick() {
    const Ref<Unit> unit = Current();
    if (!unit) return;
    // The callback holds the unit that was current at the click, so the name goes to that ship
    // even if the player has changed ships by the time the screen closes. Its components are
    // tested when the answer arrives, not when the screen opens.
    Screens::ShowRenameUnitScreen(*unit, [unit](RenameUnitScreen&, bool confirmed, const std::string& name) {
        if (confirmed && unit && unit->GetComponents()) unit->GetComponents()->SetShipName(name);
    });
}

void CurrentUnitUI::OrdersButtonClick() {
    if (const Ref<Unit> unit = Current()) Screens::ShowOrdersScreen(*unit);
}

void CurrentUnitUI::ShipComponentsButtonClick() { Screens::ShowUnitComponentsScreen(Current()); }

void CurrentUnitUI::ClearWaypointButtonClick() {
    EngineKVO::Instance()->GetLocalPlayer()->ClearCustomWaypoint();
    if (const Ref<UIController> ui = UIController::Instance(); ui && ui->QuickMsg)
        ui->QuickMsg->AddMessage("Waypoint Removed");
    // Reads HasCustomWaypoint again at once, so the button does not wait for the next refresh to
    // change.
    Refresh();
}

void CurrentUnitUI::ExitShipButtonClick() {
    // For a docked ship this is the unit it is docked at, which becomes the player's unit.
    // Undocked it would be the ship itself, so the click relies on CanExitCurrentShip having
    // greyed the button.
    const Ref<Unit> dock = Dock().GetPlayerDockUnit();
    if (!dock) return;
    EngineKVO::Instance()->ChangePlayerUnit(*dock);
    EngineKVO::Instance()->PlayChangeShipAudio();
}

void CurrentUnitUI::ShipInfoButtonClick() {
    if (const Ref<Unit> unit = Current()) Screens::ShowUnitInfoScreen(*unit);
}

void CurrentUnitUI::UndockButtonClick() {
    // UndockShip does not resume the game itself, as PilotCurrentShip does, so this call has to
    // stay on the undocking path.
    EngineKVO::Instance()->SetIsPaused(false);
    // Dereferences the current unit and its components. Refresh leaves the button live only for a
    // unit that has them.
    Dock().UndockCurrentShip();
}

void CurrentUnitUI::PilotShipButtonClick() {
    EngineKVO::Instance()->SetIsPaused(false);
    Dock().PilotCurrentShip();
}
