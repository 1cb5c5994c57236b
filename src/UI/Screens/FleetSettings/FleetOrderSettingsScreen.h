#pragma once

#include "UI/EngineScreen.h"

class EnterNumberScreen;
class Fleet;
class FleetOrder;
class Label;
class Slider;
class Toggle;

// The limits of one of a fleet's orders: how long it may run, whether it goes back in the queue when done, and
// whether it spends the faction's credits or a budget of its own. Changes apply at once; OK only closes.
class FleetOrderSettingsScreen : public EngineScreen {
    COMPONENT(FleetOrderSettingsScreen, EngineScreen)

public:
    Ref<SceneObject> AvailableCreditsRoot;
    Ref<Button> EditAvailableCreditsButton;
    Ref<Label> AvailableCreditsLabel;
    Ref<Toggle> UnlimitedCreditsToggle, RestrictedCreditsToggle, HasMaxDurationToggle, RequeueWhenCompletedToggle;
    Ref<Slider> MaxDurationSlider;  // 0..1
    Ref<FleetOrder> fleetOrder;
    Ref<Fleet> fleet;
    Ref<Label> DurationTimeLabel, TitleLabel;
    double MinOrderDurationRealSeconds = 10;
    double MaxOrderDurationRealSeconds = 43200;
    Ref<Button> OkButton;
    float MaxDurationPower = 4;

    float GetMaxDurationRealSecondsFromSlider(float position) const;
    float GetMaxDurationRealSecondsSliderValueFromFleet() const;
    static double LerpDouble(double a, double b, double t);
    static double Clamp01(double value);
    std::string GetMaxDurationSliderText() const;
    void RefreshMaxDurationSliderText();
    void RefreshAvailableSpendLabel();
    int TotalAvailableCredits() const;
    void ShowEditAvailableCredits();
    void EditAvailableCreditsButtonClick() { ShowEditAvailableCredits(); }
    void Screen_EnterNumberConfirmed(EnterNumberScreen& dialog, bool enteredValue, std::optional<int> newValue);
    void ApplyChangeFleetOrderAvailableCredits(int newCredits);
    void RestrictedCreditsToggleOnValueChanged(bool value);
    void OkButtonClick() { NavigateBack(); }

protected:
    void awake() override;
    void refresh() override;

private:
    bool CanMoveCredits() const;  // the order and its fleet still exist
    void RefreshEditAvailableSpendButton();
    void OnMaxDurationSliderChanged(float position);
    void OnHasMaxDurationChanged(bool on);
    void OnRequeueChanged(bool on);
};
