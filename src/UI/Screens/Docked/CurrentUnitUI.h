#pragma once

#include "Platform/Scene/Component.h"

class Button;
class DynamicCargoTransferButtonController;
class Label;
class UnitConditionControllerUI;

// The docked view's panel for the ship that the player is in: every action on it while it is docked, from trading to
// taking off. Its buttons follow the game each frame, greyed out where they do not apply.
class CurrentUnitUI : public Component {
    COMPONENT(CurrentUnitUI, Component)

public:
    Ref<UnitConditionControllerUI> ShipConditionController;
    Ref<DynamicCargoTransferButtonController> CargoTransferButtonController;
    Ref<Label> ShipNameText, UnitNameText, JobBoardLabel;
    Ref<Button> RenameShipButton, ClearWaypointButton, EquipmentButton, ExitShipButton, OrdersButton, PassengersButton,
        PilotShipButton, RepairButton, SellShipButton, ShipCargoButton, ShipComponentsButton, ShipInfoButton,
        TradeButton, UndockButton;

    void Refresh();

    bool ShouldShowSellShipButton() const;
    bool ShouldShowTrader() const;
    bool ShouldShowEquipment() const;
    bool ShouldShowRepair() const;
    bool ShouldShowShipCargo() const;
    bool ShouldShowPassengerInfo() const;
    bool CanExitCurrentShip() const;
    bool ShouldShowShipInfo() const;
    bool ShouldShowOrdersButton() const;
    bool ShouldShowUnitComponentsButton() const;
    bool ShouldShowRenameUnitButton() const { return ShouldShowUnitComponentsButton(); }

    void RepairButtonClick();
    void TradeButtonClick();
    void EquipmentButtonClick();
    void SellShipButtonClick();
    void ShipCargoButtonClick();
    void PassengersButtonClick();
    void RenameShipButtonClick();
    void OrdersButtonClick();
    void ShipComponentsButtonClick();
    void ClearWaypointButtonClick();
    void ExitShipButtonClick();
    void ShipInfoButtonClick();
    void UndockButtonClick();
    void PilotShipButtonClick();

protected:
    void OnCreated() override;
};
