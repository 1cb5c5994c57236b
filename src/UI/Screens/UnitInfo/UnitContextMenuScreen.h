#pragma once

#include "UI/EngineScreen.h"

class AvatarRendererWrapper;
class CapacitorSlider;
class CargoUsageSlider;
class DockingBayButtonController;
class FactionContextButton;
class HullSlider;
class Image;
class Label;
class RenameUnitScreen;
class Unit;
class UnitConditionControllerUI;
class UnitPathIconsDisplay;

// Everything the player can do with one unit. Each button shows only when its action is possible; those for the
// player's own units sit in a group of their own.
class UnitContextMenuScreen : public EngineScreen {
    COMPONENT(UnitContextMenuScreen, EngineScreen)

public:
    static constexpr int BountyConfirmAbove = 5000;  // credits

    Ref<Label> PassengersLabel;
    Ref<SceneObject> PassengersLabelRoot, HullSliderRoot, CapacitorSliderRoot, CargoSliderRoot;
    Ref<::HullSlider> HullSlider;
    Ref<::CapacitorSlider> CapacitorSlider;
    Ref<CargoUsageSlider> CargoSlider;
    Ref<Button> PayBountyButton;
    Ref<Image> UnitRenderImage;
    Ref<UnitConditionControllerUI> UnitConditionController;
    Ref<SceneObject> DestructableRoot, OwnedUnitRoot;
    Ref<Button> ScanUnitButton;
    Ref<SceneObject> PilotRoot;
    Ref<Label> PilotNameLabel;
    Ref<AvatarRendererWrapper> PilotPortrait;  // may be none
    Ref<Button> RenamePilotButton;
    Ref<::UnitPathIconsDisplay> UnitPathIconsDisplay;
    Ref<::FactionContextButton> FactionContextButton;
    Ref<Button> PassengersButton, UpgradeButton;
    Ref<Label> UnitNameLabel;
    Ref<Button> RenameButton, OrdersButton, SetWaypointButton, EnterUnitButton, ViewUnitButton, ShowCargoButton,
        InfoButton, SelfDestructButton, DismantleButton, CargoTransferButton, BuyShipButton;
    Ref<::Unit> unit;
    Ref<SceneObject> FactionRoot;
    Ref<::DockingBayButtonController> DockingBayButtonController;  // may be left out
    Ref<Button> ComponentsButton, CommsButton;

    void ToggleWaypoint();
    void ShowOrders();
    void ShowShipInfo();
    static bool CanBuyShipFrom(Ref<::Unit> target);
    bool CanDoCargoTransfer() const;
    std::string GetPassengersText() const;

protected:
    void awake() override;
    void refresh() override;

private:
    Ref<::Unit> Live() const;  // the unit, unless it has gone
    void RefreshCommonButtons();
    void RefreshOwnedUnitButtons();
    void Scan();
    void EnterUnit();
    void ViewUnit();
    void ShowCargo();
    void Rename();
    void SelfDestruct();
    void Components();
    void CargoTransfer();
    void Comms();
    void Upgrade();
    void Passengers();
    void Dismantle();
    void BuyShip();
    void RenamePilot();
    void OnRenamePilot(bool rename, const std::string& newName);
    void PayBounty();
    void PayValidBounties(int total);
    void CloseIfCurrent();
    // Asks "Are you sure?" and, on Ok, does the action to the unit if it is still there; the menu closes when the
    // action says it was done.
    void ConfirmThenDo(const std::string& title, std::function<bool(::Unit&)> action);
};
