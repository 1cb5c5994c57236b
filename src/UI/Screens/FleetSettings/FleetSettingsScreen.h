#pragma once

#include "UI/EngineScreen.h"

class AdvancedOrdersController;
class Fleet;
class Label;
class StanceSettingsController;

// The behaviour of one or several fleets: the stance and advanced panels, which change the fleets at once, and the
// player's default settings for new fleets.
class FleetSettingsScreen : public EngineScreen {
    COMPONENT(FleetSettingsScreen, EngineScreen)

public:
    Ref<Button> UseDefaultsButton, SetAsDefaultsButton, ApplyToAllFleetsButton;
    Ref<::AdvancedOrdersController> AdvancedOrdersController;
    Ref<::StanceSettingsController> StanceSettingsController;
    std::vector<Ref<Fleet>> Fleets;
    Ref<Label> TitleLabel;

    Ref<Fleet> GetSingleFleet() const { return Fleets.size() == 1 ? Fleets.front() : nullptr; }
    std::string GetFleetNameText() const;
    bool AnyFleetHasDifferentSettingsToDefaults() const;
    void RefreshUseDefaultsEnabled();
    void RefreshSetAsDefaultsButtonEnabled();
    void OnSettingValueChanged();

    void SetAsDefaultsButtonClick();
    void UseDefaultsButtonClick();
    void ApplyToAllFleetsButtonClick();
    void ChooseHomeUnitButtonClick();

protected:
    void awake() override;
    void refresh() override;
    void update() override;
};
