/*
 * Runs the HUD's quick menu: a host that shows one panel at a time, and the panels whose buttons
 * act on the player's ship, the target, the camera or the waypoint. Opening a panel goes through
 * the host, which stores the panel being left as the way back, swaps the two and restarts the
 * closing timer. Some panels are refreshed when shown and then recheck every frame what can change
 * while they are open. Click handlers look up the HUD, ship and target anew at each press, so they
 * hold no stale unit.
 */
#include "UI/Screens/Hud/InGameMenus.h"

#include <algorithm>

#include "Engine/Application/GameController.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/EventSystem.h"
#include "UI/Controls/Units/UnitContextButton.h"
#include "UI/GameView.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/HUDScannerDisplayListController.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/Hud/HudViewOptions.h"
#include "UI/Screens/Hud/InGameMenuControllerUI.h"
#include "UI/Screens/Hud/Showing.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/Screens/UnitInfo/ToggleWaypointButtonController.h"

DESCRIBE(InGameMenuControllerUI) { schema.Fields(FIELD(AutoCloseMenu), REQUIRED(InitialMenu), FIELD(OpenMenuButton)); }
DESCRIBE(InGameMenuBase) { schema.Fields(REQUIRED(MenuController), FIELD(AllowAutoClose)).Actions(ACTION(Open)); }
DESCRIBE(MainMenuController) {
    schema.Fields(FIELD(HypersleepButton), FIELD(ScannerButton), FIELD(ViewOptionsButton), FIELD(TargetButton));
}
DESCRIBE(CameraInGameMenu) { schema.Fields(FIELD(StartCinematicButton), FIELD(ResetCameraButton)); }
DESCRIBE(NavigationInGameMenu) { schema.Fields(FIELD(ClearWaypointButton)); }
DESCRIBE(ShipMenuController) {
    schema.Fields(FIELD(UnitContextMenuButton), FIELD(DockingBayButtonController), FIELD(CargoButton),
                  FIELD(ComponentsButton), FIELD(PassengersButton), FIELD(ShipInfoButton), FIELD(UnitOrdersButton),
                  FIELD(RenameShipButton));
}
DESCRIBE(TargetInGameMenu) {
    schema.Fields(FIELD(UnitContextMenuButton), FIELD(ToggleWaypointButtonController), FIELD(CargoTransferButton),
                  FIELD(ScanTargetButton), FIELD(ClearButton), FIELD(TargetInfoButton));
}

namespace {

namespace MenuScreens = ScreenNavigatorExtensions;

// A button that is not set is skipped, so a panel may leave out any button wired through here.
void OnClick(const Ref<Button>& button, Component& owner, std::function<void()> action) {
    if (button) button->Clicked.Subscribe(owner, std::move(action));
}

// Writes only on a change, because the panels call this every frame.
void SetMenuButtonInteractable(const Ref<Button>& button, bool interactable) {
    if (button && button->IsInteractable() != interactable) button->SetInteractable(interactable);
}

// Null without an engine or a world. Callers read that as not permitted, and they fetch the
// pointer anew for each use, since it points into the current world.
const WorldPlayerPermissions* MenuPermissions() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine && engine->GetWorld() ? &engine->GetWorld()->GetPermissions() : nullptr;
}

Ref<HudScreen> MenuHud() { return HudScreen::Instance(); }

Ref<Unit> MenuPlayerUnit() {
    const Ref<HudScreen> hud = MenuHud();
    return hud ? hud->GetPlayerUnit() : Ref<Unit>();
}

}  // namespace

// The host

void InGameMenuControllerUI::OnCreated() { hud = GetObject().GetComponentInParent<HudScreen>(); }

void InGameMenuControllerUI::OnStarted() {
    // Inactive objects are included, as the buttons of hidden panels must restart the timer too
    // once their panel is shown.
    for (const Ref<Button>& button : GetObject().GetComponentsInChildren<Button>(Inactive::Include))
        button->Clicked.Subscribe(*this, [this] { ResetTimeout(); });
    if (OpenMenuButton) OpenMenuButton->Clicked.Subscribe(*this, [this] { MenuButtonOpenClick(); });
    // The current panel is spared, because one that was enabled earlier may already have
    // registered itself through OnEnabled.
    for (const Ref<InGameMenuBase>& menu : GetObject().GetComponentsInChildren<InGameMenuBase>(Inactive::Include))
        if (menu != currentGameMenu) HudShowing::SetShown(menu->GetObject(), false);
}

// Moves the deadline to a full timeout from now. Without a HUD, a press at real time 100 gives
// 105.
void InGameMenuControllerUI::ResetTimeout() { expiryTime = Time::Real() + (hud ? hud->InGameMenuTimeout : 5.f); }

// Swaps the panels without touching back links or the timer; those are left to OpenNewMenu. An
// empty menu closes whatever is open, and setting the same panel again does nothing and raises no
// event.
void InGameMenuControllerUI::SetCurrentGameMenu(Ref<InGameMenuBase> menu) {
    if (menu == currentGameMenu) return;
    // The new panel must be current before it is shown: its OnEnabled compares itself with the
    // current one and would otherwise call OpenNewMenu from within this change, overwriting its
    // back link.
    const Ref<InGameMenuBase> old = std::exchange(currentGameMenu, menu);
    if (old) HudShowing::SetShown(old->GetObject(), false);
    if (menu) {
        HudShowing::SetShown(menu->GetObject(), true);
        // A panel opens in the place of the one whose entry was tapped: the second tap of a double tap on that entry
        // was aimed at it, not at what the new panel has there.
        EventSystem::CancelPressesWithin(menu->GetObject());
        // Brings the panel up to date at once, before its own first update. Panels of other types
        // have nothing to refresh here.
        if (const Ref<MainMenuController> main = menu->GetObject().GetComponent<MainMenuController>()) main->Refresh();
        if (const Ref<ShipMenuController> ship = menu->GetObject().GetComponent<ShipMenuController>()) ship->Refresh();
        if (const Ref<TargetInGameMenu> target = menu->GetObject().GetComponent<TargetInGameMenu>()) target->Refresh();
    }
    // Raised last, so listeners already find the new panel as the current one. The old panel is
    // empty when the menu was closed before.
    MenuChanged(*this, old);
}

void InGameMenuControllerUI::OpenNewMenu(InGameMenuBase& newMenu) {
    // For a panel that is already open only the timer restarts; setting the link here would make
    // the panel its own way back.
    if (currentGameMenu != newMenu) {
        newMenu.SetBackMenu(currentGameMenu);
        SetCurrentGameMenu(newMenu);
    }
    ResetTimeout();
}

// Avoids OpenNewMenu, which would make the panel being left the way back of the one returned to,
// and the two would then lead to each other forever. A panel without a back link closes the menu.
void InGameMenuControllerUI::OpenPreviousMenu() {
    SetCurrentGameMenu(currentGameMenu ? currentGameMenu->GetBackMenu() : Ref<InGameMenuBase>());
}

// Doubles as the back button. With the ship panel opened from the initial one, the first press
// returns to the initial panel and the second closes the menu. With nothing open and no
// InitialMenu, it does nothing.
void InGameMenuControllerUI::MenuButtonOpenClick() {
    if (!currentGameMenu && InitialMenu)
        InitialMenu->Open();
    else
        OpenPreviousMenu();
}

void InGameMenuControllerUI::OnUpdate() {
    // Both the host and the panel must allow closing. The held check comes last because it
    // searches the panel's buttons and relies on a current panel. If time runs out during a press,
    // the menu stays until release, and a click that restarts the timer keeps it open.
    if (currentGameMenu && AutoCloseMenu && currentGameMenu->AllowAutoClose && Time::Real() > expiryTime &&
        !IsHeldDown())
        CloseMenu();
}

// A finger on one of the panel's buttons, or on the open button, when the time runs out: closing the menu under it
// would lose the tap, or make the open button's tap open the menu again where the player meant to close it.
bool InGameMenuControllerUI::IsHeldDown() const {
    if (OpenMenuButton && OpenMenuButton->IsPressed()) return true;
    return std::ranges::any_of(currentGameMenu->GetObject().GetComponentsInChildren<Button>(),
                               [](const Ref<Button>& button) { return button->IsPressed(); });
}

// A panel

Ref<HudScreen> InGameMenuBase::GetHud() const { return MenuController ? MenuController->GetHud() : Ref<HudScreen>(); }

// Empty when there is no controller, no HUD or no player ship.
Ref<Unit> InGameMenuBase::GetPlayerUnit() const { return GetHud() ? GetHud()->GetPlayerUnit() : Ref<Unit>(); }

// Calls through MenuController without a check, so it must be set, as the schema requires.
void InGameMenuBase::Open() { MenuController->OpenNewMenu(*this); }

// Catches a panel that was shown by something other than the host. When the host shows it, it is
// already current and this does nothing.
void InGameMenuBase::OnEnabled() {
    if (MenuController && MenuController->GetCurrentGameMenu() != *this) MenuController->OpenNewMenu(*this);
}

// Main

void MainMenuController::OnCreated() {
    if (HypersleepButton)
        HudShowing::SetShown(HypersleepButton->GetObject(), HypersleepHelper::ShouldShowHypersleepOption());
    OnClick(HypersleepButton, *this, [] { HypersleepHelper::TryEnterHypersleep(); });
    OnClick(ScannerButton, *this, [] {
        if (const Ref<HudScreen> hud = MenuHud(); hud && hud->ScannerDisplayListController)
            hud->ScannerDisplayListController->ToggleShown();
    });
    // The permission is checked again at the press, so the handler does not depend on the button's
    // state being up to date.
    OnClick(ViewOptionsButton, *this, [] {
        const WorldPlayerPermissions* permissions = MenuPermissions();
        if (const Ref<HudScreen> hud = MenuHud();
            hud && hud->ViewOptions && permissions && permissions->AllowHudViewOptions)
            hud->ViewOptions->ToggleWindow();
    });
}

void MainMenuController::Refresh() {
    const WorldPlayerPermissions* permissions = MenuPermissions();
    SetMenuButtonInteractable(ViewOptionsButton, permissions && permissions->AllowHudViewOptions);
    // Decided again on each opening, since the answer given at creation may no longer hold.
    if (HypersleepButton)
        HudShowing::SetShown(HypersleepButton->GetObject(), HypersleepHelper::ShouldShowHypersleepOption());
    // Sets the target button now instead of leaving it in its old state until the next update.
    OnUpdate();
}

// Runs every frame because a target can be gained or lost while the panel is open.
void MainMenuController::OnUpdate() {
    const Ref<HudScreen> hud = MenuHud();
    SetMenuButtonInteractable(TargetButton, hud && hud->GetCurrentTarget());
}

// Camera

void CameraInGameMenu::OnCreated() {
    OnClick(StartCinematicButton, *this, [] {
        const Ref<Unit> unit = MenuPlayerUnit();
        if (unit && unit->IsValidAndNotDestroyed()) GameView::Instance()->StartCustomCinematic(true);
    });
    OnClick(ResetCameraButton, *this, [] {
        const Ref<EngineKVO> engine = EngineKVO::Instance();
        const Ref<HudScreen> hud = MenuHud();
        if (!engine || !engine->hudCamera || !hud) return;
        engine->hudCamera->ResetAll();
        // Puts the camera back in the mode the player prefers after the reset and before the snap.
        hud->CameraMode =
            GameController::Instance()->PreferCameraLock ? HudCameraMode::LockTarget : HudCameraMode::FixedForward;
        engine->SnapHudCameraToTarget();
    });
}

// Navigation

void NavigationInGameMenu::OnCreated() {
    // Uses the engine without a check; OnUpdate keeps the button off while there is no engine, no
    // local player or no custom waypoint.
    OnClick(ClearWaypointButton, *this, [] {
        if (const Ref<GamePlayer> player = EngineKVO::Instance()->GetLocalPlayer()) player->ClearCustomWaypoint();
    });
}

void NavigationInGameMenu::OnUpdate() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    SetMenuButtonInteractable(ClearWaypointButton, MenuHud() && engine && engine->GetLocalPlayer() &&
                                                       engine->GetLocalPlayer()->HasCustomWaypoint());
}

// The player's ship

void ShipMenuController::OnCreated() {
    OnClick(CargoButton, *this, [] { MenuScreens::ShowUnitCargoScreen(MenuPlayerUnit()); });
    OnClick(ComponentsButton, *this, [] { MenuScreens::ShowUnitComponentsScreen(MenuPlayerUnit()); });
    OnClick(PassengersButton, *this, [] { MenuScreens::ShowPassengerInfoScreen(MenuPlayerUnit(), {}); });
    OnClick(ShipInfoButton, *this, [] {
        // This screen and the orders screen take the unit by reference, so a missing ship has to
        // be caught first.
        if (const Ref<Unit> unit = MenuPlayerUnit()) MenuScreens::ShowUnitInfoScreen(*unit);
    });
    OnClick(UnitOrdersButton, *this, [] {
        if (const Ref<Unit> unit = MenuPlayerUnit()) MenuScreens::ShowOrdersScreen(*unit);
    });
    OnClick(RenameShipButton, *this, [] {
        const Ref<Unit> unit = MenuPlayerUnit();
        if (!unit || !unit->GetComponents()) return;
        // The answer comes later, when the ship or its components may be gone, so both are checked
        // again before the name is set. Cancelling leaves the name as it was.
        MenuScreens::ShowRenameUnitScreen(*unit, [unit](RenameUnitScreen&, bool confirmed, const std::string& name) {
            if (confirmed && unit && unit->GetComponents()) unit->GetComponents()->SetShipName(name);
        });
    });
}

// Hands the ship to the context button even if it is the same one; the per-frame refresh does so
// only when the ship has changed.
void ShipMenuController::Refresh() {
    if (UnitContextMenuButton) UnitContextMenuButton->SetUnit(MenuPlayerUnit());
    RefreshVolatile();
}

void ShipMenuController::RefreshVolatile() {
    const Ref<Unit> unit = MenuPlayerUnit();
    if (UnitContextMenuButton && UnitContextMenuButton->GetUnit() != unit) UnitContextMenuButton->SetUnit(unit);
    if (DockingBayButtonController) DockingBayButtonController->unit = unit;
    // Without a ship the two controls above have already been given an empty unit, while the
    // buttons below keep their last state.
    if (!unit) return;
    const Ref<UnitComponentHolder> components = unit->GetComponents();
    // Needs both a passenger module and someone aboard, so an empty module leaves the button off.
    SetMenuButtonInteractable(PassengersButton,
                              components && components->PassengerModule && components->GetPassengerCount() > 0);
    SetMenuButtonInteractable(CargoButton, unit->GetCargoBayComponent() && !unit->GetCargoBayComponent()->IsEmpty());
    const WorldPlayerPermissions* permissions = MenuPermissions();
    SetMenuButtonInteractable(UnitOrdersButton, permissions && permissions->AllowOrders);
}

// The target

Ref<Unit> TargetInGameMenu::GetTarget() const {
    const Ref<HudScreen> hud = MenuHud();
    return hud ? hud->GetCurrentTarget() : Ref<Unit>();
}

// Used for the button's state every frame and again at the press, because ship and target can
// change in between.
bool TargetInGameMenu::CanTransferCargo() const {
    return WorldHelper::CanTransferCargoToUnit(MenuPlayerUnit(), GetTarget());
}

void TargetInGameMenu::OnCreated() {
    OnClick(CargoTransferButton, *this, [this] {
        if (CanTransferCargo()) MenuScreens::ShowCargoTransferScreen(MenuPlayerUnit(), GetTarget());
    });
    OnClick(ScanTargetButton, *this, [this] {
        const Ref<Unit> target = GetTarget();
        // Yields the unit that can do the scan, not just a yes or no; an empty result means that
        // none can.
        const Ref<Unit> scanner = target ? WorldHelper::CanPlayerScanUnit(target) : Ref<Unit>();
        if (!scanner) return;
        // The scan is reported to the engine before the screen for it opens.
        EngineKVO::Instance()->OnUnitScanned(*target, *scanner);
        MenuScreens::ShowShipScanScreen(target);
    });
    OnClick(ClearButton, *this, [] {
        if (const Ref<HudScreen> hud = MenuHud()) {
            // The target goes first, then the whole menu closes instead of stepping back to the
            // previous panel.
            hud->ClearTarget();
            if (hud->InGameMenuController) hud->InGameMenuController->CloseMenu();
        }
    });
    OnClick(TargetInfoButton, *this, [this] {
        if (const Ref<Unit> target = GetTarget(); target && WorldHelper::CanShowUnitInfo(target))
            MenuScreens::ShowUnitInfoScreen(*target);
    });
}

void TargetInGameMenu::Refresh() {
    // Decided only when the panel opens, and the button is hidden rather than disabled. A
    // CanvasHeight01 of exactly 0.1 still hides it.
    if (TargetInfoButton)
        HudShowing::SetShown(TargetInfoButton->GetObject(), GameController::Instance()->CanvasHeight01 > 0.1f);
    if (UnitContextMenuButton) UnitContextMenuButton->SetUnit(GetTarget());
    RefreshVolatile();
}

void TargetInGameMenu::OnUpdate() {
    // Until the engine is ready, a missing target must not count as lost, or the menu would close
    // during loading.
    if (!EngineKVO::LoadedAndReady()) return;
    if (!GetTarget()) {
        if (const Ref<HudScreen> hud = MenuHud(); hud && hud->InGameMenuController)
            hud->InGameMenuController->CloseMenu();
        // The menu has just been told to close, so there is nothing left to refresh.
        return;
    }
    RefreshVolatile();
}

// Accepts an empty target: Refresh can get here without one, and then the scan button is switched
// off and the two controls are given an empty unit.
void TargetInGameMenu::RefreshVolatile() {
    const Ref<Unit> target = GetTarget();
    if (UnitContextMenuButton && UnitContextMenuButton->GetUnit() != target) UnitContextMenuButton->SetUnit(target);
    if (ToggleWaypointButtonController) ToggleWaypointButtonController->CurrentTarget = target;
    SetMenuButtonInteractable(ScanTargetButton, target && WorldHelper::CanPlayerScanUnit(target));
    SetMenuButtonInteractable(CargoTransferButton, CanTransferCargo());
}
