#pragma once

#include "Platform/Scene/Component.h"

class Button;
class DockingBayButtonController;
class HudScreen;
class InGameMenuControllerUI;
class ToggleWaypointButtonController;
class Unit;
class UnitContextButton;

// One panel of the HUD's quick menu. Showing it registers it with the menu.
class InGameMenuBase : public Component {
    COMPONENT(InGameMenuBase, Component)

public:
    Ref<InGameMenuControllerUI> MenuController;
    bool AllowAutoClose = true;

    Ref<InGameMenuBase> GetBackMenu() const { return backMenu; }
    void SetBackMenu(Ref<InGameMenuBase> value) { backMenu = value; }
    Ref<Unit> GetPlayerUnit() const;
    Ref<HudScreen> GetHud() const;
    void Open();  // for a button that leads here

protected:
    void OnEnabled() override;

private:
    Ref<InGameMenuBase> backMenu;
};

// Hypersleep, the scanner list and the view options.
class MainMenuController : public Component {
    COMPONENT(MainMenuController, Component)

public:
    Ref<Button> HypersleepButton, ScannerButton, ViewOptionsButton;
    Ref<Button> TargetButton;  // may be left out; its panel closes at once without a target, so it waits for one

    void Refresh();

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

class CameraInGameMenu : public Component {
    COMPONENT(CameraInGameMenu, Component)

public:
    Ref<Button> StartCinematicButton, ResetCameraButton;

protected:
    void OnCreated() override;
};

class NavigationInGameMenu : public Component {
    COMPONENT(NavigationInGameMenu, Component)

public:
    Ref<Button> ClearWaypointButton;

protected:
    void OnCreated() override;
    void OnUpdate() override;
};

// What can be done with the player's own ship.
class ShipMenuController : public Component {
    COMPONENT(ShipMenuController, Component)

public:
    Ref<UnitContextButton> UnitContextMenuButton;
    Ref<::DockingBayButtonController> DockingBayButtonController;  // given the ship every frame; it decides itself
    Ref<Button> CargoButton, ComponentsButton, PassengersButton, ShipInfoButton, UnitOrdersButton, RenameShipButton;

    void Refresh();

protected:
    void OnCreated() override;
    void OnUpdate() override { RefreshVolatile(); }

private:
    void RefreshVolatile();
};

// What can be done with the current target. It closes the menu when the target is gone.
class TargetInGameMenu : public Component {
    COMPONENT(TargetInGameMenu, Component)

public:
    Ref<UnitContextButton> UnitContextMenuButton;
    Ref<::ToggleWaypointButtonController> ToggleWaypointButtonController;  // given the target every frame
    Ref<Button> CargoTransferButton, ScanTargetButton, ClearButton, TargetInfoButton;

    void Refresh();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void RefreshVolatile();
    Ref<Unit> GetTarget() const;
    bool CanTransferCargo() const;  // between the player's ship and the target
};
