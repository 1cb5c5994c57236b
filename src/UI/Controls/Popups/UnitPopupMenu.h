/*
 * Declares the unit menu's buttons, the conditions that show them and the actions behind them,
 * which OnCreated ties together.
 */
#pragma once

#include "UI/Controls/Popups/OptionsPopup.h"

class Unit;

// What the player can do with one unit.
class UnitPopupMenu : public OptionsPopup {
    COMPONENT(UnitPopupMenu, OptionsPopup)

public:
    // Read by the conditions as the menu opens and again on a click, so a change in between sends
    // the action to the new unit.
    Ref<Unit> unit;  // set by the host
    Ref<Button> MoreButton, EnterButton, OrdersButton, ToggleWaypointButton, InfoButton, ViewCargoButton, CommsButton,
        ScanButton, OrderDockAtButton, OrderMoveToButton;

    // The conditions share the shape that AddOption takes as a member pointer: const, no
    // arguments, returning bool.
    bool ShouldShowEnterButton() const;
    bool ShouldShowToggleWaypointButton() const;
    bool ShouldShowInfoButton() const;
    bool ShouldShowViewCargoButton() const;
    bool ShouldShowOrdersButton() const;
    bool ShouldShowMoreButton() const;
    bool ShouldShowCommsButton() const;
    bool ShouldShowScanButton() const;
    bool ShouldShowOrderDockAtButton() const;
    bool ShouldShowOrderMoveToButton() const;

protected:
    void OnCreated() override;

private:
    void Hail() const;
    void Scan() const;
    void OrderDockAt() const;
    void OrderMoveTo() const;
};
