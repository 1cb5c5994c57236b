/*
 * Binds the widgets of the options screen to the game's settings in both directions. awake
 * subscribes the handlers, and refresh copies the current settings back into the widgets through
 * the WithoutNotify setters, so that showing a value does not count as the player changing it.
 * Most handlers write to the setting at once, but graphics quality waits for Save, and interface
 * size waits for a delay that update watches. Leaving through onNavigatingBack saves, applies the
 * preferences and rescales the screens. Toggles that stand for a single bool share the FlagToggles
 * table, which both the wiring and the refresh walk.
 */
#include "UI/Screens/Options/OptionsScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/PlayerOptionConstants.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Application.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Dropdown.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "UI/Controls/DifficultySlider.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/UI.h"
#include "UI/UIController.h"

// Widgets listed with plain FIELD may be none and are tested before use below. Those under
// REQUIRED are used without a test, so moving one to FIELD means adding a check wherever it is
// touched.
DESCRIBE(OptionsScreen) {
    schema
        .Fields(FIELD(ScreenResolutionDropdown), REQUIRED(TargetFrameRateDropdown), FIELD(FullScreenToggle),
                REQUIRED(General_AllowFireAtNeutralToggle), REQUIRED(General_AllowFireAtAlliedToggle),
                REQUIRED(ShowPointDefenceTurretsToggle), REQUIRED(AutoHideShieldsToggle),
                REQUIRED(ScreenSpaceShieldsToggle), REQUIRED(WorldSpaceShieldsToggle), REQUIRED(CombatDifficultySlider),
                REQUIRED(AdjustSafeAreaButton), REQUIRED(TimeAutoSaveOptionRoot), REQUIRED(GraphicsQualityText),
                REQUIRED(GraphicsQualitySlider), REQUIRED(AutoCloseInGameMenuToggle), REQUIRED(ButtonSoundsToggle),
                REQUIRED(MissileLockSoundToggle), REQUIRED(CalibrateTiltButton), FIELD(InterfaceSizeSlider),
                REQUIRED(MasterVolumeSlider), REQUIRED(MusicVolumeSlider), REQUIRED(PreferCameraLockToggle),
                REQUIRED(AutoTargetHostilesToggle), REQUIRED(PreferRespawnOnDeathToggle), FIELD(SaveButton),
                REQUIRED(SpaceFogEnabledToggle), REQUIRED(RenderCloakedShipOutlinesEnabledToggle),
                REQUIRED(WormholeAnimationToggle), REQUIRED(LightingFXToggle), REQUIRED(TiltControlEnabledToggle),
                REQUIRED(ForceTouchControlEnabledToggle), REQUIRED(AutoSaveOnWormholeExitToggle),
                REQUIRED(AutoSaveOnDockingToggle), REQUIRED(AutoSaveAfterDurationToggle),
                REQUIRED(TiltSensitivitySlider), FIELD(TouchTurnSensitivitySlider),
                REQUIRED(CameraDragRotationSensitivitySlider), REQUIRED(DefaultPilotNameButton),
                REQUIRED(DefaultPilotNameLabel), REQUIRED(DefaultPilotTitleButton), REQUIRED(DefaultPilotTitleLabel),
                REQUIRED(DefaultFactionNameButton), REQUIRED(DefaultFactionNameLabel),
                REQUIRED(DefaultFactionShortNameButton), REQUIRED(DefaultFactionShortNameLabel),
                REQUIRED(CameraShakeOnShieldHitToggle), REQUIRED(CameraShakeOnHullHitToggle))
        .Actions(ACTION(Save));
}
DESCRIBE(TimedAutoSaveOption) { schema.Fields(FIELD(Minutes)); }
DESCRIBE(OptionsCategoryPanel) {}

namespace {

// Fetched anew at each call and possibly null, so the toggle and slider handlers test the result
// before they write through it.
GameController* Game() { return GameController::Instance().Get(); }

// The toggles that simply show and set one flag of the game's options.
struct FlagToggle {
    // A pointer to member, so that one constant table serves whichever screen applies it to
    // itself.
    Ref<Toggle> OptionsScreen::*Control;
    // Returns a reference, so the same function reads the flag in RefreshControls and writes it in
    // WireToggles. It is looked up from the controller at each call, which means no address inside
    // playerOptions or the autosave settings is kept.
    bool& (*Flag)(GameController&);
};

// One row here both wires a toggle and refreshes it. Its control must be a REQUIRED one, because
// both loops dereference it without a test.
const FlagToggle FlagToggles[] = {
    {&OptionsScreen::ButtonSoundsToggle, [](GameController& g) -> bool& { return g.PlayButtonSounds; }},
    {&OptionsScreen::MissileLockSoundToggle,
     [](GameController& g) -> bool& { return g.playerOptions->Audio_MissileLockSound; }},
    {&OptionsScreen::AutoCloseInGameMenuToggle, [](GameController& g) -> bool& { return g.AutoCloseInGameMenu; }},
    {&OptionsScreen::SpaceFogEnabledToggle, [](GameController& g) -> bool& { return g.SpaceFogEnabled; }},
    {&OptionsScreen::WormholeAnimationToggle,
     [](GameController& g) -> bool& { return g.playerOptions->Video_WormholeAnimationEnabled; }},
    {&OptionsScreen::RenderCloakedShipOutlinesEnabledToggle,
     [](GameController& g) -> bool& { return g.RenderCloakedShipOutlinesEnabled; }},
    {&OptionsScreen::LightingFXToggle, [](GameController& g) -> bool& { return g.LightingFXEnabled; }},
    {&OptionsScreen::ForceTouchControlEnabledToggle,
     [](GameController& g) -> bool& { return g.ForceTouchInputEnabled; }},
    {&OptionsScreen::TiltControlEnabledToggle, [](GameController& g) -> bool& { return g.TiltControlEnabled; }},
    {&OptionsScreen::PreferCameraLockToggle, [](GameController& g) -> bool& { return g.PreferCameraLock; }},
    {&OptionsScreen::AutoTargetHostilesToggle, [](GameController& g) -> bool& { return g.AutoTargetHostiles; }},
    {&OptionsScreen::PreferRespawnOnDeathToggle, [](GameController& g) -> bool& { return g.RespawnOnDeath; }},
    {&OptionsScreen::AutoHideShieldsToggle,
     [](GameController& g) -> bool& { return g.playerOptions->UI_AutoHideShields; }},
    {&OptionsScreen::ShowPointDefenceTurretsToggle,
     [](GameController& g) -> bool& { return g.playerOptions->UI_ShowPointDefenceTurrets; }},
    {&OptionsScreen::General_AllowFireAtAlliedToggle,
     [](GameController& g) -> bool& { return g.playerOptions->General_AllowFireAtAllied; }},
    {&OptionsScreen::General_AllowFireAtNeutralToggle,
     [](GameController& g) -> bool& { return g.playerOptions->General_AllowFireAtNeutral; }},
    {&OptionsScreen::CameraShakeOnHullHitToggle,
     [](GameController& g) -> bool& { return g.playerOptions->General_CameraShakeOnHullHit; }},
    {&OptionsScreen::CameraShakeOnShieldHitToggle,
     [](GameController& g) -> bool& { return g.playerOptions->General_CameraShakeOnShieldHit; }},
    {&OptionsScreen::AutoSaveOnWormholeExitToggle,
     [](GameController& g) -> bool& { return g.GetAutoSaveSettings()->AutoSaveOnWormholeExit; }},
    {&OptionsScreen::AutoSaveOnDockingToggle,
     [](GameController& g) -> bool& { return g.GetAutoSaveSettings()->AutoSaveOnDocking; }},
};

// The next timed autosave is a full interval away.
void RestartAutoSaveClock() {
    // Measured in scenario time, not real time. Without an engine there is no clock to restart.
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) engine->TimeOfLastAutoSave = engine->ScenarioElapsedTime;
}

// A dropdown row is only a position in this list, so filling the dropdown and answering it must
// both use this same order. Configured rates of 60, 30 and 120 become 30, 60 and 120, and row 1
// then means 60 in both places. The sort works on a copy and leaves the configured list as it was.
std::vector<int> SortedFrameRates() {
    std::vector<int> rates = Game()->playerOptionConstants->Video_TargetFrameRates;
    std::ranges::stable_sort(rates);
    return rates;
}

}  // namespace

void OptionsScreen::awake() {
    WireToggles();
    WireSliders();
    WireButtons();
    TargetFrameRateDropdown->ValueChanged.Subscribe(*this, &Self::OnTargetFrameRateChanged);
    GraphicsQualitySlider->SetWholeNumbers(true);
    // Slider values are level indices, so six levels give a range of 0 to 5. With no levels at
    // all, the max keeps the upper end at 0 instead of -1.
    GraphicsQualitySlider->SetRange(0, static_cast<float>(std::max(0, QualitySettings::GetLevelCount() - 1)));
    // Hidden on mobile devices, though its flag is still wired and refreshed through the table.
    ForceTouchControlEnabledToggle->GetObject().SetActive(!UI::IsMobileDevice());
    if (FullScreenToggle) FullScreenToggle->GetObject().SetActive(false);
    if (ScreenResolutionDropdown) ScreenResolutionDropdown->GetObject().SetActive(false);
}

void OptionsScreen::WireToggles() {
    for (const FlagToggle& entry : FlagToggles) {
        // The handler keeps its own copy of the function pointer and so depends on nothing that
        // belongs to the loop.
        const auto flag = entry.Flag;
        (this->*entry.Control)->ValueChanged.Subscribe(*this, [flag](bool on) {
            if (GameController* game = Game()) flag(*game) = on;
        });
    }
    // This toggle and the next show the two sides of one flag, and each writes only when it is
    // switched on. If choosing world space also switches this one off, that off event is ignored,
    // so the flag ends up false whichever event comes first.
    ScreenSpaceShieldsToggle->ValueChanged.Subscribe(*this, [](bool on) {
        if (on && Game()) Game()->playerOptions->UI_ScreenSpaceShields = true;
    });
    WorldSpaceShieldsToggle->ValueChanged.Subscribe(*this, [](bool on) {
        if (on && Game()) Game()->playerOptions->UI_ScreenSpaceShields = false;
    });
    AutoSaveAfterDurationToggle->ValueChanged.Subscribe(*this, [](bool on) {
        if (!Game()) return;
        // Only switching on restarts the clock; otherwise time that passed while the option was
        // off would count towards the first interval.
        if (on) RestartAutoSaveClock();
        Game()->GetAutoSaveSettings()->AutoSaveAfterDuration = on;
    });
    // Inactive objects are included because the root is hidden while timed autosave is off. Wiring
    // happens here only, so options skipped now would not respond once the root is shown.
    for (const Ref<TimedAutoSaveOption>& option :
         TimeAutoSaveOptionRoot->GetComponentsInChildren<TimedAutoSaveOption>(Inactive::Include)) {
        const Ref<Toggle> toggle = option->GetComponent<Toggle>();
        if (!toggle) continue;
        // Read once, at wiring: a later change to Minutes would show in
        // RefreshTimedAutoSaveToggles but not reach this handler.
        const int minutes = option->Minutes;
        toggle->ValueChanged.Subscribe(*this,
                                       [this, minutes](bool on) { OnTimedAutoSaveIntervalChanged(minutes, on); });
    }
}

void OptionsScreen::WireSliders() {
    MasterVolumeSlider->ValueChanged.Subscribe(*this, [](float value) { AudioListener::SetVolume(value); });
    MusicVolumeSlider->ValueChanged.Subscribe(*this, [](float value) {
        // Without a music player the new value is not kept anywhere.
        if (Game() && Game()->MusicPlayer) Game()->MusicPlayer->SetVolume(value);
    });
    // Moving the slider changes only the name shown; the level itself is set in Save.
    GraphicsQualitySlider->ValueChanged.Subscribe(*this, [this](float) { RefreshGraphicsQualityLabel(); });
    TiltSensitivitySlider->ValueChanged.Subscribe(*this, [](float value) {
        if (Game()) Game()->SetTiltSensitivityNorm(Clamp01(value));
    });
    if (TouchTurnSensitivitySlider) {
        TouchTurnSensitivitySlider->ValueChanged.Subscribe(*this, [](float value) {
            // Reversed, since higher sensitivity means a smaller turn radius: a slider at 0.3
            // stores 0.7, and RefreshControls turns that back into 0.3.
            if (Game()) Game()->SetTouchTurnRadiusNorm(Clamp01(1 - value));
        });
    }
    CameraDragRotationSensitivitySlider->ValueChanged.Subscribe(*this, [](float value) {
        // Stored without the clamp that tilt and touch get, so the slider's own range is the only
        // bound applied here.
        if (Game()) Game()->CameraDragRotateSensitivity = value;
    });
    if (InterfaceSizeSlider) InterfaceSizeSlider->ValueChanged.Subscribe(*this, &Self::OnInterfaceSizeChanged);
}

void OptionsScreen::WireButtons() {
    if (SaveButton) SaveButton->Clicked.Subscribe(*this, &Self::Save);
    CalibrateTiltButton->Clicked.Subscribe(*this, &Self::CalibrateTilt);
    AdjustSafeAreaButton->Clicked.Subscribe(*this, [] { ScreenNavigatorExtensions::ShowAdjustSafeAreaScreen(); });
    // The length limits of this and the other three names are read at the click, not at wiring, so
    // they follow the settings current at that time.
    DefaultPilotNameButton->Clicked.Subscribe(*this, [this] {
        RenameDefault(&GameController::DefaultPilotName, GameSettings::Current().PilotNameMinChars,
                      GameSettings::Current().PilotNameMaxChars);
    });
    DefaultPilotTitleButton->Clicked.Subscribe(*this, [this] {
        RenameDefault(&GameController::DefaultPilotTitle, GameSettings::Current().PilotTitleMinChars,
                      GameSettings::Current().PilotTitleMaxChars);
    });
    DefaultFactionNameButton->Clicked.Subscribe(*this, [this] {
        RenameDefault(&GameController::DefaultFactionName, GameSettings::Current().FactionMinNameChars,
                      GameSettings::Current().FactionMaxLongNameChars);
    });
    DefaultFactionShortNameButton->Clicked.Subscribe(*this, [this] {
        RenameDefault(&GameController::DefaultFactionShortName, GameSettings::Current().FactionMinShortNameChars,
                      GameSettings::Current().FactionMaxShortNameChars);
    });
}

void OptionsScreen::refresh() {
    // RefreshFrameRates, RefreshControls, RefreshTimedAutoSaveToggles and RefreshNameLabels
    // dereference the controller without a test of their own and rely on this one.
    if (!Game()) return;
    RefreshFrameRates();
    RefreshControls();
    RefreshTimedAutoSaveToggles();
    // Must follow RefreshControls, which sets the quality slider silently: no handler runs to
    // update the name, and this call reads the slider.
    RefreshGraphicsQualityLabel();
    RefreshNameLabels();
    CombatDifficultySlider->Init();
    // This screen only sets the level shown; it subscribes no handler to the difficulty slider.
    CombatDifficultySlider->SetDifficultyLevelIndex(Game()->GetCombatDifficultyLevelIndex());
}

void OptionsScreen::RefreshFrameRates() {
    const std::vector<int> rates = SortedFrameRates();
    std::vector<std::string> entries;
    for (const int rate : rates) entries.push_back(std::to_string(rate));
    TargetFrameRateDropdown->SetOptions(std::move(entries));
    const auto current = std::ranges::find(rates, Application::GetTargetFrameRate());
    // A target rate that is not in the list, such as 144 among 30, 60 and 120, selects nothing and
    // leaves the dropdown's value alone.
    if (current != rates.end())
        TargetFrameRateDropdown->SetValueWithoutNotify(static_cast<int>(current - rates.begin()));
}

void OptionsScreen::RefreshControls() {
    GameController& game = *Game();
    for (const FlagToggle& entry : FlagToggles) (this->*entry.Control)->SetOnWithoutNotify(entry.Flag(game));
    ScreenSpaceShieldsToggle->SetOnWithoutNotify(game.playerOptions->UI_ScreenSpaceShields);
    // The opposite of the toggle above, so exactly one of the pair is shown as on.
    WorldSpaceShieldsToggle->SetOnWithoutNotify(!game.playerOptions->UI_ScreenSpaceShields);
    AutoSaveAfterDurationToggle->SetOnWithoutNotify(game.GetAutoSaveSettings()->AutoSaveAfterDuration);

    MasterVolumeSlider->SetValueWithoutNotify(AudioListener::GetVolume());
    // With no music player, the slider shows the default volume.
    MusicVolumeSlider->SetValueWithoutNotify(game.MusicPlayer ? game.MusicPlayer->GetVolume()
                                                              : game.DefaultMusicVolume);
    // Shows the level in force, which on this screen changes only through Save.
    GraphicsQualitySlider->SetValueWithoutNotify(static_cast<float>(QualitySettings::GetQualityLevel()));
    TiltSensitivitySlider->SetValueWithoutNotify(game.GetTiltSensitivityNorm());
    if (TouchTurnSensitivitySlider)
        TouchTurnSensitivitySlider->SetValueWithoutNotify(1 - game.GetTouchTurnRadiusNorm());
    CameraDragRotationSensitivitySlider->SetValueWithoutNotify(game.CameraDragRotateSensitivity);
    // The slider runs against the canvas height: a height of 0.25 shows as 0.75, so moving it up
    // makes the canvas lower.
    if (InterfaceSizeSlider) InterfaceSizeSlider->SetValueWithoutNotify(1 - game.CanvasHeight01);
}

void OptionsScreen::RefreshTimedAutoSaveToggles() {
    const AutoSaveSettings& settings = *Game()->GetAutoSaveSettings();
    // Set before the search below, which, unlike the one in WireToggles, does not ask for inactive
    // objects.
    TimeAutoSaveOptionRoot->SetActive(settings.AutoSaveAfterDuration);
    for (const Ref<TimedAutoSaveOption>& option :
         TimeAutoSaveOptionRoot->GetComponentsInChildren<TimedAutoSaveOption>()) {
        // Only an exact match is on. If the stored interval equals none of the options, they all
        // show as off.
        if (const Ref<Toggle> toggle = option->GetComponent<Toggle>())
            toggle->SetOnWithoutNotify(option->Minutes == settings.AutoSaveAfterDurationMinutes);
    }
}

void OptionsScreen::RefreshGraphicsQualityLabel() {
    const int level = RoundToInt(GraphicsQualitySlider->GetValue());
    // The level is used as an index below, so a value out of range keeps the old text.
    if (level < 0 || level >= QualitySettings::GetLevelCount()) return;
    GraphicsQualityText->SetText(std::string(QualitySettings::GetLevels()[level].Name));
}

// Called by refresh and again after a confirmed rename; the caller must have checked that the
// controller exists.
void OptionsScreen::RefreshNameLabels() {
    const GameController& game = *Game();
    DefaultPilotNameLabel->SetText(game.DefaultPilotName);
    DefaultPilotTitleLabel->SetText(game.DefaultPilotTitle);
    DefaultFactionNameLabel->SetText(game.DefaultFactionName);
    DefaultFactionShortNameLabel->SetText(game.DefaultFactionShortName);
}

void OptionsScreen::OnTargetFrameRateChanged(int index) {
    const std::vector<int> rates = SortedFrameRates();
    // The list is built again from the configuration, so an index that no longer fits it, or a
    // negative one, is ignored.
    if (index < 0 || index >= std::ssize(rates)) return;
    Application::SetTargetFrameRate(rates[index]);
}

void OptionsScreen::OnTimedAutoSaveIntervalChanged(int minutes, bool on) {
    if (!Game()) return;
    // Runs for the option switched off as well as the one switched on, but only the latter stores
    // its minutes. Going from 5 to 10, the off event of 5 just restarts the clock and the on event
    // of 10 stores 10.
    RestartAutoSaveClock();
    if (on) Game()->GetAutoSaveSettings()->AutoSaveAfterDurationMinutes = minutes;
}

// Each change moves the deadline: with changes at 10.0 and 10.4 seconds, the resize comes after
// 11.4. The value is not needed, because ApplyPendingResize reads the slider itself.
void OptionsScreen::OnInterfaceSizeChanged(float) {
    resizeUi = true;
    reizeUiTime = Time::Real() + ResizeDelay;
}

void OptionsScreen::update() {
    // A drag stops when the finger lets go: one that rests on the slider a moment is still choosing, and a rescale
    // then slid the slider from under it, so that the next nudge jumped the size to where the finger had come to lie.
    if (resizeUi && InterfaceSizeSlider && InterfaceSizeSlider->IsPressed()) reizeUiTime = Time::Real() + ResizeDelay;
    // Tested after the line above, so a slider still held has already pushed the deadline on and
    // cannot be resized in this frame.
    if (resizeUi && Time::Real() > reizeUiTime) ApplyPendingResize();
}

void OptionsScreen::ApplyPendingResize() {
    // Cleared before the early return, so that a resize that cannot be done is dropped and not
    // tried again every frame.
    resizeUi = false;
    if (!Game() || !InterfaceSizeSlider) return;
    // A slider at 0.8 stores a height of 0.2. It is stored before the screens are scaled.
    Game()->CanvasHeight01 = Clamp01(1 - InterfaceSizeSlider->GetValue());
    if (const Ref<UIController> ui = UIController::Instance()) ui->screenScaler->ScaleScreens();
}

void OptionsScreen::CalibrateTilt() {
    // The x acceleration at the moment of the click becomes the neutral value for tilt control.
    Game()->TiltControlDefaultAccelerationX = Input::GetAcceleration().x;
    UIController::Instance()->ShowMessageBox("Tilt control is calibrated for current angle", MessageBoxButtons::Ok, {},
                                             MessageBoxIcon::Ok);
}

// The pointer to member picks which of the four default names is edited, so one method serves all
// four buttons.
void OptionsScreen::RenameDefault(std::string GameController::*value, int minCharacters, int maxCharacters) {
    // The answer comes later, when this screen or the controller may be gone, so the callback
    // tests both before it writes.
    const Ref<OptionsScreen> self = *this;
    const std::string current = Game()->*value;
    ScreenNavigatorExtensions::ShowRenameScreen(
        current, current, minCharacters, maxCharacters,
        [self, value](RenameUnitScreen&, bool confirmed, const std::string& name) {
            if (!confirmed || !self || !Game()) return;
            Game()->*value = name;
            self->RefreshNameLabels();
        });
}

void OptionsScreen::Save() {
    // A size still waiting for its delay is the player's choice too.
    if (resizeUi) ApplyPendingResize();
    GameController& game = *Game();
    // The slider's level takes effect here and is read back on the next line, so the controller
    // records what QualitySettings reports. Both steps, like the pending resize above, must come
    // before SavePlayerPrefs to be part of what is written.
    QualitySettings::SetQualityLevel(RoundToInt(GraphicsQualitySlider->GetValue()));
    game.CurrentQualityLevel = QualitySettings::GetQualityLevel();
    Log::Info("Saving Options...");
    game.SavePlayerPrefs();
}

bool OptionsScreen::onNavigatingBack() {
    // With no controller there is nothing to save or apply, and navigation simply goes on.
    if (!Game()) return ScreenBase::onNavigatingBack();
    // Comes first because it settles a waiting resize and the quality level, which the steps below
    // should already find in place.
    Save();
    Game()->ApplyAllPlayerPrefs();
    if (const Ref<UIController> ui = UIController::Instance()) {
        ui->ApplySafeArea();
        ui->screenScaler->ScaleScreens();
    }
    return ScreenBase::onNavigatingBack();
}
