#pragma once

#include "Common/Enum.h"
#include "Platform/Scene/Component.h"

class Fleet;
class FleetSettings;
class Label;
class Slider;
class Toggle;

// The stance panel of the fleet settings: how readily a fleet attacks and intercepts.

using SettingValueChangedHandler = std::function<void()>;

enum class FleetStance : int32_t { NoAttack = 0, NoInterception = 1, InterceptIfUnderAttack = 2, Normal = 3 };
ENUM_NAMES(FleetStance, NoAttack, NoInterception, InterceptIfUnderAttack, Normal)

// Names the stance that a toggle of the stance panel stands for.
class StanceSettingToggle : public Component {
    COMPONENT(StanceSettingToggle, Component)

public:
    FleetStance Stance = FleetStance::Normal;
};

// Whether the edited fleets attack and intercept, how keenly and how far. Controls show the first fleet; a label
// beside one reads "[Multiple]" while the fleets differ, and a change writes into every fleet at once.
class StanceSettingsController : public Component {
    COMPONENT(StanceSettingsController, Component)

public:
    static constexpr float UpperDistanceFactor = 1.2f;

    float MinInterceptionDistance = 1000;
    float MaxInterceptionDistance = 20000;
    Ref<Slider> AggressionSlider, MaxInterceptionDistanceSlider;  // the second 0..1
    Ref<Toggle> CanAttackToggle, CanInterceptToggle;
    Ref<Label> InterceptionDistanceLabel, CanAttackToggleLabel, CanInterceptToggleLabel, AggressionLabel;
    Event<> SettingValueChanged;

    const std::vector<Ref<Fleet>>& GetFleets() const { return fleets; }
    void SetFleets(std::vector<Ref<Fleet>> value) { fleets = std::move(value); }
    Ref<Fleet> GetSingleFleet() const { return fleets.size() == 1 ? fleets.front() : nullptr; }
    void Init(std::vector<Ref<Fleet>> edited);
    void Refresh();

    std::string GetCanInterceptLabel() const;
    std::string GetAttackLabelText() const;
    std::string GetAggressionLabel() const;
    std::optional<float> GetSingleInterceptionDistance() const;
    std::string GetInterceptionDistanceText() const;
    std::string FormatInterceptionDistance(float lowerDistance) const;
    float GetSliderPosition(float lowerDistance) const;
    void RaiseValueChanged() { SettingValueChanged(); }

private:
    template <class Value>
    std::string MultipleUnlessShared(Value (*read)(const FleetSettings&)) const;
    void ForEachSettings(const std::function<void(FleetSettings&)>& write);
    void RefreshVisibility();
    void OnAttackChanged(bool on);
    void OnInterceptChanged(bool on);
    void OnAggressionChanged(float value);
    void OnDistanceChanged(float position);

    std::vector<Ref<Fleet>> fleets;
};
