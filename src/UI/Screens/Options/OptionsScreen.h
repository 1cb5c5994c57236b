#pragma once

#include "UI/ScreenBase.h"

class DifficultySlider;
class GameController;
class Dropdown;
class Label;
class Slider;
class Toggle;

// The player's options: sound, graphics, controls, combat rules, interface, autosave and the names a new game
// starts with. Controls change the option in memory at once; leaving the screen writes them all and applies them.
class OptionsScreen : public ScreenBase {
    COMPONENT(OptionsScreen, ScreenBase)

public:
    static constexpr float ResizeDelay = 1;  // real seconds after the last interface-size change

    Ref<Dropdown> ScreenResolutionDropdown;  // hidden: the window decides
    Ref<Dropdown> TargetFrameRateDropdown;
    Ref<Toggle> FullScreenToggle;  // hidden
    Ref<Toggle> General_AllowFireAtNeutralToggle;
    Ref<Toggle> General_AllowFireAtAlliedToggle;
    Ref<Toggle> ShowPointDefenceTurretsToggle;
    Ref<Toggle> AutoHideShieldsToggle;
    Ref<Toggle> ScreenSpaceShieldsToggle;
    Ref<Toggle> WorldSpaceShieldsToggle;
    Ref<DifficultySlider> CombatDifficultySlider;
    Ref<Button> AdjustSafeAreaButton;
    Ref<SceneObject> TimeAutoSaveOptionRoot;  // a toggle with a TimedAutoSaveOption for each interval
    Ref<Label> GraphicsQualityText;
    Ref<Slider> GraphicsQualitySlider;
    Ref<Toggle> AutoCloseInGameMenuToggle;
    Ref<Toggle> ButtonSoundsToggle;
    Ref<Toggle> MissileLockSoundToggle;
    Ref<Button> CalibrateTiltButton;
    Ref<Slider> InterfaceSizeSlider;  // may be none
    Ref<Slider> MasterVolumeSlider;
    Ref<Slider> MusicVolumeSlider;
    Ref<Toggle> PreferCameraLockToggle;
    Ref<Toggle> AutoTargetHostilesToggle;
    Ref<Toggle> PreferRespawnOnDeathToggle;
    Ref<Button> SaveButton;  // may be none
    Ref<Toggle> SpaceFogEnabledToggle;
    Ref<Toggle> RenderCloakedShipOutlinesEnabledToggle;
    Ref<Toggle> WormholeAnimationToggle;
    Ref<Toggle> LightingFXToggle;
    Ref<Toggle> TiltControlEnabledToggle;
    Ref<Toggle> ForceTouchControlEnabledToggle;
    Ref<Toggle> AutoSaveOnWormholeExitToggle;
    Ref<Toggle> AutoSaveOnDockingToggle;
    Ref<Toggle> AutoSaveAfterDurationToggle;
    Ref<Slider> TiltSensitivitySlider;
    Ref<Slider> TouchTurnSensitivitySlider;  // may be none
    Ref<Slider> CameraDragRotationSensitivitySlider;
    Ref<Button> DefaultPilotNameButton;
    Ref<Label> DefaultPilotNameLabel;
    Ref<Button> DefaultPilotTitleButton;
    Ref<Label> DefaultPilotTitleLabel;
    Ref<Button> DefaultFactionNameButton;
    Ref<Label> DefaultFactionNameLabel;
    Ref<Button> DefaultFactionShortNameButton;
    Ref<Label> DefaultFactionShortNameLabel;
    Ref<Toggle> CameraShakeOnShieldHitToggle;
    Ref<Toggle> CameraShakeOnHullHitToggle;

    // Writes every option to the store, without leaving.
    void Save();
    bool IsResizePending() const { return resizeUi; }

protected:
    void update() override;
    void awake() override;
    void refresh() override;
    bool onNavigatingBack() override;

private:
    void WireToggles();
    void WireSliders();
    void WireButtons();
    void RefreshFrameRates();
    void RefreshControls();
    void RefreshTimedAutoSaveToggles();
    void RefreshGraphicsQualityLabel();
    void RefreshNameLabels();

    void OnTargetFrameRateChanged(int index);
    void OnInterfaceSizeChanged(float value);
    void OnTimedAutoSaveIntervalChanged(int minutes, bool on);
    void ApplyPendingResize();
    void CalibrateTilt();
    void RenameDefault(std::string GameController::*value, int minCharacters, int maxCharacters);

    float reizeUiTime = 0;  // real time at which a pending resize is applied
    bool resizeUi = false;
};

// The autosave interval that the toggle on the same object stands for.
class TimedAutoSaveOption : public Component {
    COMPONENT(TimedAutoSaveOption, Component)

public:
    int Minutes = 5;
};

// Marks a category page of the options screen.
class OptionsCategoryPanel : public Component {
    COMPONENT(OptionsCategoryPanel, Component)
};
