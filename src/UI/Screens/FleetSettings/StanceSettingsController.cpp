/*
 * Shows and edits the attack, interception, aggression and distance settings of a list of fleets.
 * Init loads the controls from the first fleet with its handlers detached, then attaches them and
 * refreshes the labels. Each handler follows the same path: write the value into the fleets, raise
 * SettingValueChanged, then update the label that tells whether the fleets differ. That order
 * matters, because both the listeners and the labels read the fleets and not the controls.
 */
#include "UI/Screens/FleetSettings/StanceSettingsController.h"

#include <algorithm>

#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/Showing.h"

DESCRIBE(StanceSettingToggle) { schema.Fields(FIELD(Stance)); }
DESCRIBE(StanceSettingsController) {
    schema.Fields(FIELD(MinInterceptionDistance), FIELD(MaxInterceptionDistance), REQUIRED(AggressionSlider),
                  REQUIRED(MaxInterceptionDistanceSlider), REQUIRED(CanAttackToggle), REQUIRED(CanInterceptToggle),
                  REQUIRED(InterceptionDistanceLabel), REQUIRED(CanAttackToggleLabel),
                  REQUIRED(CanInterceptToggleLabel), REQUIRED(AggressionLabel));
}

namespace {

const char* const DiffersText = "[Multiple]";

}  // namespace

void StanceSettingsController::Init(std::vector<Ref<Fleet>> edited) {
    // SetOn and SetValue below notify their listeners. Still subscribed, the handlers would write
    // the first fleet's values into all the others and wipe out their differences just by opening
    // the panel.
    AggressionSlider->ValueChanged.Unsubscribe(*this);
    MaxInterceptionDistanceSlider->ValueChanged.Unsubscribe(*this);
    CanInterceptToggle->ValueChanged.Unsubscribe(*this);
    CanAttackToggle->ValueChanged.Unsubscribe(*this);
    fleets = std::move(edited);
    if (!fleets.empty() && fleets.front()) {
        const FleetSettings& first = *fleets.front()->Settings;
        CanAttackToggle->SetOn(first.AllowAttack);
        CanInterceptToggle->SetOn(first.AllowCombatInterception);
        AggressionSlider->SetValue(first.Aggression);
        MaxInterceptionDistanceSlider->SetValue(GetSliderPosition(first.TargetInterceptionLowerDistance));
    }
    AggressionSlider->ValueChanged.Subscribe(*this, &Self::OnAggressionChanged);
    MaxInterceptionDistanceSlider->ValueChanged.Subscribe(*this, &Self::OnDistanceChanged);
    CanInterceptToggle->ValueChanged.Subscribe(*this, &Self::OnInterceptChanged);
    CanAttackToggle->ValueChanged.Subscribe(*this, &Self::OnAttackChanged);
    Refresh();
}

void StanceSettingsController::Refresh() {
    InterceptionDistanceLabel->SetText(GetInterceptionDistanceText());
    AggressionLabel->SetText(GetAggressionLabel());
    CanAttackToggleLabel->SetText(GetAttackLabelText());
    CanInterceptToggleLabel->SetText(GetCanInterceptLabel());
    RefreshVisibility();
}

// Reads the toggles and not the fleets, so they must be set before this runs. Hiding a control
// leaves its stored setting alone: with attack off, the distance slider disappears even if
// interception is still on.
void StanceSettingsController::RefreshVisibility() {
    const bool attack = CanAttackToggle->IsOn();
    SetShown(CanInterceptToggle, attack);
    SetShown(AggressionSlider, attack);
    SetShown(MaxInterceptionDistanceSlider, attack && CanInterceptToggle->IsOn());
}

// Compares each fleet with the first and returns the marker at the first difference, or an empty
// text when they agree. Floats are compared exactly, which suits values that one change writes
// identically into every fleet. Callers name Value explicitly because it can't be deduced from a
// lambda.
template <class Value>
std::string StanceSettingsController::MultipleUnlessShared(Value (*read)(const FleetSettings&)) const {
    if (fleets.empty() || !fleets.front()) return "";
    const Value first = read(*fleets.front()->Settings);
    for (const Ref<Fleet>& fleet : fleets)
        if (fleet && read(*fleet->Settings) != first) return DiffersText;
    return "";
}

std::string StanceSettingsController::GetCanInterceptLabel() const {
    return MultipleUnlessShared<bool>([](const FleetSettings& settings) { return settings.AllowCombatInterception; });
}

std::string StanceSettingsController::GetAttackLabelText() const {
    return MultipleUnlessShared<bool>([](const FleetSettings& settings) { return settings.AllowAttack; });
}

std::string StanceSettingsController::GetAggressionLabel() const {
    return MultipleUnlessShared<float>([](const FleetSettings& settings) { return settings.Aggression; });
}

// Empty when two fleets differ and also when there is no fleet to read. Distances of 5000 and 5000
// give 5000, while 5000 and 8000 give nothing.
std::optional<float> StanceSettingsController::GetSingleInterceptionDistance() const {
    std::optional<float> shared;
    for (const Ref<Fleet>& fleet : fleets) {
        if (!fleet) continue;
        const float distance = fleet->Settings->TargetInterceptionLowerDistance;
        if (shared && *shared != distance) return std::nullopt;
        shared = distance;
    }
    return shared;
}

std::string StanceSettingsController::GetInterceptionDistanceText() const {
    if (const Ref<Fleet> single = GetSingleFleet())
        return FormatInterceptionDistance(single->Settings->TargetInterceptionLowerDistance);
    const std::optional<float> shared = GetSingleInterceptionDistance();
    return shared ? FormatInterceptionDistance(*shared) : DiffersText;
}

std::string StanceSettingsController::FormatInterceptionDistance(float lowerDistance) const {
    // Limits only the text. With the default range, a stored 25000 reads as 20000 and the fleet
    // keeps its value.
    return TextFormattingHelper::FormatDistance(std::clamp(lowerDistance, 0.f, MaxInterceptionDistance));
}

// Maps a distance to 0..1 over the slider's range. By default 10500 gives 9500 / 19000 = 0.5, and
// a distance outside the range rests at the nearer end.
float StanceSettingsController::GetSliderPosition(float lowerDistance) const {
    return std::clamp((lowerDistance - MinInterceptionDistance) / (MaxInterceptionDistance - MinInterceptionDistance),
                      0.f, 1.f);
}

void StanceSettingsController::ForEachSettings(const std::function<void(FleetSettings&)>& write) {
    // Works on a copy, so that the loop stays valid even if the panel is given other fleets
    // meanwhile.
    const std::vector<Ref<Fleet>> edited = fleets;
    for (const Ref<Fleet>& fleet : edited)
        if (fleet && fleet->Settings) write(*fleet->Settings);
}

void StanceSettingsController::OnAttackChanged(bool on) {
    ForEachSettings([&](FleetSettings& settings) { settings.AllowAttack = on; });
    RaiseValueChanged();
    // The fleets now share one value, so this clears a "[Multiple]" left from before.
    CanAttackToggleLabel->SetText(GetAttackLabelText());
    RefreshVisibility();
}

void StanceSettingsController::OnInterceptChanged(bool on) {
    ForEachSettings([&](FleetSettings& settings) { settings.AllowCombatInterception = on; });
    RaiseValueChanged();
    CanInterceptToggleLabel->SetText(GetCanInterceptLabel());
    // The distance slider is shown only while interception is on, so it has to follow this toggle.
    RefreshVisibility();
}

void StanceSettingsController::OnAggressionChanged(float value) {
    ForEachSettings([&](FleetSettings& settings) { settings.Aggression = value; });
    RaiseValueChanged();
    AggressionLabel->SetText(GetAggressionLabel());
}

void StanceSettingsController::OnDistanceChanged(float position) {
    // Reverses GetSliderPosition: by default position 0.5 gives 1000 + 0.5 * 19000 = 10500.
    const float lower =
        MinInterceptionDistance + std::clamp(position, 0.f, 1.f) * (MaxInterceptionDistance - MinInterceptionDistance);
    ForEachSettings([&](FleetSettings& settings) {
        settings.TargetInterceptionLowerDistance = lower;
        // The upper distance is tied to the lower one and has to be written along with it: a lower
        // distance of 10500 gives an upper one of 12600.
        settings.TargetInterceptionUpperDistance = UpperDistanceFactor * lower;
    });
    RaiseValueChanged();
    InterceptionDistanceLabel->SetText(GetInterceptionDistanceText());
}
