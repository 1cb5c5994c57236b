/*
 * Declares the panel that edits the advanced orders of whichever fleets are handed to Init,
 * together with the entry point for choosing a home base. FleetSettingsScreen calls Init from its
 * own refresh and listens to SettingValueChanged to decide again whether its defaults buttons can
 * be used. The screen also takes the click of ChooseHomeBaseButton, passes its fleets to
 * ChangeFleetHomeBase::Change and refreshes once the callback runs.
 */
#pragma once

#include "Common/Fleets/DockedPreference.h"
#include "Platform/Scene/Component.h"

class Button;
class Faction;
class Fleet;
class FleetFormationStyle;
class Image;
class Label;
class Slider;
class Toggle;
class Unit;
struct SectorTarget;

// Notifications, cloaking, docking while idle, cargo to collect, formation, jumps from home and the home base of the
// edited fleets. Controls show the first fleet; "[Multiple]" beside one while the fleets differ.
class AdvancedOrdersController : public Component {
    COMPONENT(AdvancedOrdersController, Component)

public:
    static constexpr float FormationRelayoutSeconds = 1;  // scaled
    static constexpr int MostJumpsOnSlider = 10;

    Ref<Button> ClearHomeBaseButton, FormationStyleButton;
    Ref<Image> FormationStyleImage;
    Ref<Label> FleetFormationStyleText;
    Ref<Slider> FormationTightnessSlider;
    Ref<Toggle> PreferToDockDontCareToggle, PreferToDockAlwaysDockToggle, PreferToDockAlwaysUndockToggle,
        CollectCargo_AmmoToggle, CollectCargo_TradableToggle, CollectCargo_IncompatibleAmmoToggle, PreferToCloakToggle,
        NotifyWhenOrderCompleteToggle, NotifyHostileTargetScannedToggle, NotifyAbandonedUnitScannedToggle,
        NotifyWhenAbandonedCargoFoundToggle;
    Ref<Label> NotifyWhenOrderCompleteLabel, NotifyHostileTargetScannedLabel, NotifyAbandonedUnitScannedLabel,
        NotifyWhenAbandonedCargoFoundLabel;
    Ref<Button> ChooseHomeBaseButton;
    Ref<Slider> MaxJumpsSlider;
    Ref<Label> MaxJumpsText, HomeBaseText;
    Ref<SceneObject> MaxJumpsRoot;
    Ref<Label> PreferToCloakLabel, FormationTightnessLabel;
    // FleetSettingsScreen answers this by comparing the fleets with the stored defaults, so raise
    // it after the new value has been written to the fleets.
    Event<> SettingValueChanged;

    // Hands out the panel's own list by reference, so copy it where it must stay the same across a
    // change of fleets.
    const std::vector<Ref<Fleet>>& GetFleets() const { return fleets; }
    // Null both for no fleets and for several, so a null result does not mean the list is empty.
    Ref<Fleet> GetSingleFleet() const { return fleets.size() == 1 ? fleets.front() : nullptr; }
    // The list is taken by value, so the panel's vector is separate from the caller's while both
    // refer to the same fleets.
    void Init(std::vector<Ref<Fleet>> edited);
    void RefreshControls();
    void RefreshPreferToDockToggles();
    void Refresh();
    void RefreshVisibility();

    std::string GetMaxJumpsText() const;
    std::string GetHomeBaseText() const;
    static std::string GetHomeBaseText(const SectorTarget& homeBase);
    std::string GetFleetFormationStyleText() const;
    std::string GetPreferToCloakLabel() const;
    std::string GetFormationTightnessLabel() const;
    std::string GetNotifyWhenOrderCompleteLabel() const;
    std::string GetNotifyHostileTargetScannedLabel() const;
    std::string GetNotifyAbandonedUnitScannedLabel() const;
    std::string GetNotifyWhenAbandonedCargoFoundLabel() const;
    std::optional<SectorTarget> GetSingleHomeBase() const;
    Ref<FleetFormationStyle> GetSingleFleetFormationStyle() const;
    bool AnyFleetHasHomeBase() const;
    bool AnyFleetHasFormationStyle() const;
    bool CanClearHomeBase() const { return AnyFleetHasHomeBase(); }
    void RaiseValueChanged() { SettingValueChanged(); }

    // Handlers
    void ClearHomeBaseButtonClick();
    void MaxJumpsSliderValueChanged(float value);
    // Serves several toggles. A toggle's event carries only its on state, so the preference has to
    // be bound when subscribing.
    void OnPreferToDockToggleChanged(DockedPreference preference, bool on);
    void OnCollectCargoToggleChanged();
    void FormationTightnessSliderValueChanged(float value);
    void FormationStyleButtonClick();

protected:
    void OnUpdate() override;

private:
    void RemoveListeners();
    void AddListeners();
    std::vector<Ref<Fleet>> LiveFleets() const;
    void SetFormationStyle(Ref<FleetFormationStyle> style);

    std::vector<Ref<Fleet>> fleets;
    float lastTimeAdjustFormationTightness = 0;
    bool adjustFormationTightness = false;
};

// Walks the player from the universe map to a sector map to pick a home base for some fleets.
namespace ChangeFleetHomeBase {

// The callback runs later, when the caller's screen may have been left, so it should keep a Ref
// and check it as FleetSettingsScreen does.
void Change(std::vector<Ref<Fleet>> fleets, std::function<void()> callback);
bool CanUnitBeHomeBase(Ref<Unit> unit, Ref<Faction> playerFaction);

}  // namespace ChangeFleetHomeBase
