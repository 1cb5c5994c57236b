/*
 * Declares the docked ships screen, whose hangar is replaced through SetHangar and whose button
 * states are derived from the list's current selection.
 */
#pragma once

#include "UI/EngineScreen.h"

class DockedShipItemList;
class Label;
class Image;
class Unit;
class UnitComponentHolder;
class UnitConditionControllerUI;
class UnitContextButton;
class UnitHangar;

// The ships docked in one hangar, and what the player can do with the one selected.
class DockedShipsScreen : public EngineScreen {
    COMPONENT(DockedShipsScreen, EngineScreen)

public:
    Ref<::UnitContextButton> UnitContextButton;
    Ref<Label> TitleText;
    // Off by default: the screen then stays open after its hangar's unit is lost.
    bool NavigateBackWhenUnitInvaild = false;
    Ref<Button> CargoTransferButton, EnterShipButton, OrdersButton, UndockButton;
    Ref<DockedShipItemList> ItemList;

    Ref<UnitHangar> GetHangar() const { return hangar; }
    void SetHangar(Ref<UnitHangar> value);
    Ref<Unit> GetSelectedUnit() const;
    bool IsHangarValid() const;
    bool NavigateBackWhenInvalid();
    bool CanDoCargoTransfer() const;
    void RefreshSelectedItemButtons();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    void EnterShip();
    void Undock();
    void ShowOrders();
    void CargoTransfer();

    // Change it only through SetHangar, which also moves the event subscription and updates the
    // item list.
    Ref<UnitHangar> hangar;
};
