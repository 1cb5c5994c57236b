#pragma once

#include "UI/Controls/Popups/OptionsPopup.h"

class Fleet;
class Label;

// What the player can do with one of their fleets.
class FleetPopupMenu : public OptionsPopup {
    COMPONENT(FleetPopupMenu, OptionsPopup)

public:
    Ref<Fleet> fleet;  // set by the host, which then calls Refresh
    Ref<Label> FleetNameLabel;
    Ref<Button> FleetSettingsButton, ViewFleetButton, OrdersButton, RenameFleetButton, DisbandFleetButton,
        SplitFleetButton, NewOrderButton, ClearOrdersButton, EnterFleetButton, FleetCargoButton;

    void Refresh();
    bool HasFleet() const { return static_cast<bool>(fleet); }
    bool ShowViewFleetButton() const;
    bool ShowSplitFleetButton() const;
    bool ShowClearOrdersButton() const;
    bool ShowEnterFleetButton() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Rename() const;
    void Disband() const;
    void GiveNewOrder() const;

    float lastSetNameTime = 0;
};
