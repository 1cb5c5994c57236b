#pragma once

#include "Platform/Scene/Component.h"

class Button;
class PlayerPropertyList;
class PopupMenu;
class PropertyScreen;
class Unit;
class UnitContextButton;
struct FleetPickerItem;

// The actions on the units selected in the property list; each shows only while it applies to the selection.
class PropertyUnitPopupMenu : public Component {
    COMPONENT(PropertyUnitPopupMenu, Component)

public:
    Ref<::PropertyScreen> PropertyScreen;
    Ref<::UnitContextButton> UnitContextButton;  // may be left out
    Ref<Button> OrdersButton, NewOrderButton, ClearOrdersButton, AssignToFleetButton, RemoveFromFleetButton,
        EnterButton, ToggleWaypointButton, InfoButton, ViewButton, ViewCargoButton;

    Ref<PlayerPropertyList> GetPropertyList() const;

    bool ShouldShowOrdersButton() const;
    bool ShouldShowNewOrderButton() const;
    bool ShouldShowClearOrdersButton() const;
    bool ShouldShowAssignToFleetButton() const;
    bool ShouldShowRemoveFromFleetButton() const;
    bool ShouldShowEnterButton() const;
    bool ShouldShowToggleWaypointButton() const;
    bool ShouldShowInfoButton() const;
    bool ShouldShowViewButton() const;
    bool ShouldShowViewCargoButton() const;
    bool AllSelectedItemsCanBeOrdered() const;
    std::vector<Ref<Unit>> GetUnitsToAssignToFleet() const;
    // The entries suit the selection that the menu opened on: when the list changes it under the open menu, as a
    // rebuild drops a unit that the search text or the sector filter now hides, the menu shuts.
    void SelectionChanged();

    void OrdersButtonClick();
    void NewOrderButtonClick();
    void ClearOrdersButtonClick();
    void AssignToFleetButtonClick();
    void AssignToFleetPicked(bool picked, const FleetPickerItem& fleetToAssignTo);
    void RemoveFromFleetButtonClick();
    void EnterButtonClick();
    void ToggleWaypointButtonClick();
    void InfoButtonClick();
    void ViewButtonClick();
    void ViewCargoButtonClick();

protected:
    void OnCreated() override;

private:
    void PopupMenu_Opening();
    std::vector<Ref<Unit>> GetSelectedUnits() const;
    Ref<Unit> GetSingleSelectedUnit() const;

    Ref<PopupMenu> popupMenu;
};
