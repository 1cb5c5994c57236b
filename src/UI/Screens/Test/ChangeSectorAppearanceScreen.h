/*
 * Declares an editing screen for the active sector's sky and a small panel that leads to it and to
 * renaming. On the screen, buttons, sliders and toggles have private handlers, while separate
 * refresh methods cover the seed label, the colour toggles and the visibility of the custom
 * settings. Number entry and renaming answer through the public callbacks, which receive the
 * answering screen and a flag along with the value.
 */
#pragma once

#include <optional>

#include "Common/Scenarios/NebulaColour.h"
#include "UI/EngineScreen.h"

class Button;
class CustomSectorAppearance;
class EnterNumberScreen;
class Label;
class RenameUnitScreen;
class Slider;
class Toggle;

// Edits the active sector's sky: its seed, and the stars and nebulae of a backdrop of its own. Changes are saved
// with the sector.
class ChangeSectorAppearanceScreen : public EngineScreen {
    COMPONENT(ChangeSectorAppearanceScreen, EngineScreen)

public:
    // Keeps a toggle together with the colour it stands for; an entry that is not filled in holds
    // NONE.
    struct NebulaColourToggle {
        Ref<Toggle> toggle;
        NebulaColour nebulaColour = NebulaColour::NONE;
    };

    Ref<Button> SetSeedButton, RandomizeButton;
    Ref<Toggle> CustomSettingsToggle;
    Ref<SceneObject> CustomSettingsTransform;
    Ref<SceneObject> NebulaColourTogglesRoot;
    Ref<Toggle> NebulaTogglePrefab;
    Ref<Label> CurrentSeedValueLabel;
    Ref<Slider> StarsIntensitySlider, NebulaCountSlider;

    // newValue can be empty, so it has to be tested before it is read.
    void EnterSectorSeedValueConfirm(EnterNumberScreen& handler, bool enteredValue, std::optional<int> newValue);

protected:
    void awake() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    void RandomizeButtonClick();
    void SetSeedButtonClick();
    void CustomSettingsToggleOnValueChanged(bool value);
    void StarsIntensitySliderValueChanged(float value);
    void NebulaCountSliderValueChanged(float value);
    void NebulaColourToggleChanged(NebulaColour colour, bool on);
    void CreateNebulaColourToggles();
    void RefreshNebulaColourToggles(const CustomSectorAppearance& customSector);
    void RefreshCustomSettingsVisible();
    void RefreshCurrentSeedText();

    std::vector<NebulaColourToggle> nebulaColourToggles;
};

// The god mode's panel for the active sector's name and sky.
class SectorAppearanceOptions : public Component {
    COMPONENT(SectorAppearanceOptions, Component)

public:
    Ref<Label> SectorNameLabel;
    Ref<Button> ChangeSectorAppearanceButton, RenameSectorButton;

    void RenameSectorButtonClickCallback(RenameUnitScreen& handler, bool rename, const std::string& newName);

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void RefreshSectorNameLabel();
    void RenameSectorButtonClick();
};
