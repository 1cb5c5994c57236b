/*
 * Moves the player's options between the preference store and the live objects that use them. Two
 * tables of key, field and default, ForEachPlainOption and ForEachAutoSaveOption, are run with
 * ReadOption to load and with WriteOption to save, so both directions stay in step.
 * ApplyAllPlayerPrefs loads the options, holds a few of them to a range and then applies
 * difficulty, frame rate and quality, while SavePlayerPrefs gathers the current values and flushes
 * the store. Small methods such as SaveCanvasHeight write one option and leave the flush to
 * SavePlayerPrefs. The functions at the end convert between slider positions and real values.
 */
#include "Engine/Application/GameController.h"

#include "Engine/Application/PlayerOptionConstants.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Application/StoredOption.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/Sandbox/SandboxSettings.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Presentation/VideoSettings.h"
#include "Engine/Settings/Rules/HypersleepSettings.h"
#include "Platform/Application.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Text/Strings.h"
#include "Utils/CollectionExtensions.h"

namespace {

using Keys = PlayerOptionConstants;
using Game = GameController;

// Calls visit(key, field, default) for each option that is simply a stored field.
template <class Visit>
void ForEachPlainOption(GameController& game, Visit visit) {
    // One entry in this table is enough to have an option both loaded and saved. The visitor is
    // generic because the fields are bools, floats and strings, and each call passes its own
    // types.
    PlayerOptions& options = *game.playerOptions;
    const PlayerOptionConstants& defaults = *game.playerOptionConstants;

    visit(Game::PlayButtonSoundsKey, game.PlayButtonSounds, true);
    visit(Keys::Audio_MissileLockSoundKey, options.Audio_MissileLockSound, true);

    visit(Game::SpaceFogEnabledKey, game.SpaceFogEnabled, true);
    visit(Game::RenderCloakedShipOutlinesKey, game.RenderCloakedShipOutlinesEnabled, true);
    visit(Game::LightingFXEnabledKey, game.LightingFXEnabled, true);
    // The fallback comes from playerOptionConstants here and for the two camera shake options
    // below, so it is changed there and not in this table.
    visit(Keys::Video_WormholeAnimationEnabledKey, options.Video_WormholeAnimationEnabled,
          defaults.Video_DefaultWormholeAnimationEnabled);

    visit(Game::PreferCameraLockKey, game.PreferCameraLock, false);
    visit(Game::AutoTargetHostilesKey, game.AutoTargetHostiles, true);
    visit(Game::AutoCloseInGameMenuKey, game.AutoCloseInGameMenu, true);
    visit(Game::RespawnOnDeathKey, game.RespawnOnDeath, true);
    visit(Keys::General_AllowFireAtAlliedKey, options.General_AllowFireAtAllied, false);
    visit(Keys::General_AllowFireAtNeutralKey, options.General_AllowFireAtNeutral, true);
    visit(Keys::General_CameraShakeOnHullHitKey, options.General_CameraShakeOnHullHit,
          defaults.General_DefaultCameraShakeOnHullHit);
    visit(Keys::General_CameraShakeOnShieldHitKey, options.General_CameraShakeOnShieldHit,
          defaults.General_DefaultCameraShakeOnShieldHit);

    visit(Game::ForceTouchInputEnabledKey, game.ForceTouchInputEnabled, false);
    visit(Game::TiltControlEnabledKey, game.TiltControlEnabled, false);
    // The table does not limit what it reads. Values that need a limit get it in HoldToRanges,
    // which has to run after the table.
    visit(Game::TiltSensitivityKey, game.TiltSensitivity, GameController::DefaultTiltSensitivity);
    visit(Game::TiltControlDefaultAccelerationXKey, game.TiltControlDefaultAccelerationX, 0.0f);
    visit(Game::TouchTurnRadiusKey, game.TouchTurnRadius, GameController::DefaultTouchTurnRadius);
    visit(Game::CameraDragRotateSensitivityKey, game.CameraDragRotateSensitivity, 0.5f);

    visit(Game::CanvasHeight01Key, game.CanvasHeight01, GameController::DefaultCanvasHeight01);
    visit(Game::UISafeAreaTopKey, game.UISafeAreaTop, 0.0f);
    visit(Game::UISafeAreaBottomKey, game.UISafeAreaBottom, 0.0f);
    visit(Game::UISafeAreaLeftKey, game.UISafeAreaLeft, 0.0f);
    visit(Game::UISafeAreaRightKey, game.UISafeAreaRight, 0.0f);
    visit(Keys::UI_AutoHideShieldsKey, options.UI_AutoHideShields, true);
    visit(Keys::UI_ScreenSpaceShieldsKey, options.UI_ScreenSpaceShields, true);
    visit(Keys::UI_ShowPointDefenceTurretsKey, options.UI_ShowPointDefenceTurrets, false);

    // Each of the four names is its own default: with nothing stored, the field keeps the value it
    // already has, which may come from the component's described fields.
    visit(Game::DefaultPilotNameKey, game.DefaultPilotName, game.DefaultPilotName);
    visit(Game::DefaultPilotTitleKey, game.DefaultPilotTitle, game.DefaultPilotTitle);
    visit(Game::DefaultFactionNameKey, game.DefaultFactionName, game.DefaultFactionName);
    visit(Game::DefaultFactionShortNameKey, game.DefaultFactionShortName, game.DefaultFactionShortName);
}

// The settings are the controller's working copy and the defaults are the originals in
// gameSettings, so a player's choice never alters what an option falls back to.
template <class Visit>
void ForEachAutoSaveOption(AutoSaveSettings& settings, const AutoSaveSettings& defaults, Visit visit) {
    visit(AutoSaveSettings::AutoSaveOnDockingKey, settings.AutoSaveOnDocking, defaults.AutoSaveOnDocking);
    visit(AutoSaveSettings::AutoSaveOnWormholeExitKey, settings.AutoSaveOnWormholeExit,
          defaults.AutoSaveOnWormholeExit);
    visit(AutoSaveSettings::AutoSaveAfterDurationKey, settings.AutoSaveAfterDuration, defaults.AutoSaveAfterDuration);
    visit(AutoSaveSettings::AutoSaveAfterDurationMinutesKey, settings.AutoSaveAfterDurationMinutes,
          defaults.AutoSaveAfterDurationMinutes);
}

// The fallback is taken by value, so it is a separate copy even where the table passes a field as
// its own default.
constexpr auto ReadOption = [](const char* key, auto& field, auto fallback) {
    field = StoredOption::Read(key, fallback);
};
// Takes the default only to have the same shape as ReadOption, and ignores it. A value equal to
// its default is therefore written too.
constexpr auto WriteOption = [](const char* key, const auto& field, const auto&) { StoredOption::Write(key, field); };

// The HUD stores these itself, as they are toggled.
void ReadHudViewOptions(PlayerOptions& options) {
    // These stay out of ForEachPlainOption, so SavePlayerPrefs does not write them as well. The
    // fallback of true shows every part of the HUD until the player hides one.
    ReadOption(Keys::UI_ShowHudHeaderKey, options.UI_ShowHudHeader, true);
    ReadOption(Keys::UI_ShowHudComponentsKey, options.UI_ShowHudComponents, true);
    ReadOption(Keys::UI_ShowHudTargetPanelKey, options.UI_ShowHudTargetPanel, true);
    ReadOption(Keys::UI_ShowHudTargetsKey, options.UI_ShowHudTargets, true);
    ReadOption(Keys::UI_ShowHudControlsKey, options.UI_ShowHudControls, true);
    ReadOption(Keys::UI_ShowHudDialogKey, options.UI_ShowHudDialog, true);
    ReadOption(Keys::UI_ShowHudIndicatorsKey, options.UI_ShowHudIndicators, true);
    ReadOption(Keys::UI_ShowHudTargetIndicatorsKey, options.UI_ShowHudTargetIndicators, true);
}

// The store is a file that the player, a crash or a full disk may have changed. Most values are used as they stand,
// however far from what the options screen sets; these few are held where a value beyond them breaks the game.
void HoldToRanges(GameController& game, const GameSettings& settings) {
    // A rest position far beyond what the accelerometer reads makes the tilt turn infinite, and a frame without time
    // then turns it into no number.
    game.TiltControlDefaultAccelerationX = Clamp(game.TiltControlDefaultAccelerationX, -1, 1);
    // A margin below nothing lays the interface past the screen's edge, and wide ones leave it no room at all: each
    // keeps to the screen and leaves the interface at least half of it, whatever the file asks.
    for (float* margin : {&game.UISafeAreaTop, &game.UISafeAreaBottom, &game.UISafeAreaLeft, &game.UISafeAreaRight})
        *margin = Clamp(*margin, 0, GameController::MaxStoredSafeAreaMargin);
    // Hypersleep runs no faster than its fastest setting: a multiplier beyond it asks the world for more time in a
    // frame than it can step through.
    const HypersleepSettings& hypersleep = *settings.hypersleepSettings;
    // std::ranges::max must not be given an empty range. With no settings listed there is no
    // fastest one, and the stored multiplier stays as it is.
    if (!hypersleep.TimescaleSettings.empty()) {
        // Compares the settings by TimeMultiplier, so their order in the list does not matter.
        // With multipliers of 2, 8 and 4 the fastest is 8: a stored 50 becomes 8 and a stored 3
        // stays 3.
        const float fastest =
            std::ranges::max(hypersleep.TimescaleSettings, {}, &HypersleepTimescaleSetting::TimeMultiplier)
                .TimeMultiplier;
        game.HypersleepTimeMultiplier = std::min(game.HypersleepTimeMultiplier, fastest);
    }
    // As long as the rename box lets a pilot's name be, whatever the file holds: the name goes into save file names.
    game.DefaultPilotName = Strings::Truncate(game.DefaultPilotName, settings.PilotNameMaxChars);
}

}  // namespace

// Loads first, limits second, applies last. It needs the working copies of the auto-save and
// sandbox settings, which OnCreated makes before calling it.
void GameController::ApplyAllPlayerPrefs() {
    Log::Info("GameController: Applying player preferences...");
    // The volumes have no fields in this class. They go straight to the music player and the
    // listener, and SavePlayerPrefs asks those for them again.
    if (MusicPlayer) MusicPlayer->SetVolume(StoredOption::Read(MusicVolumeKey, DefaultMusicVolume));
    AudioListener::SetVolume(StoredOption::Read(MasterVolumeKey, 1.0f));
    ForEachPlainOption(*this, ReadOption);
    ReadHudViewOptions(*playerOptions);
    // Read outside the table because SaveHypersleepTimeMultiplier stores it on its own. It has to
    // precede HoldToRanges, which limits it to the fastest setting.
    ReadOption(HypersleepTimeMultiplierKey, HypersleepTimeMultiplier,
               gameSettings->hypersleepSettings->DefaultTimeMultiplier);
    HoldToRanges(*this, *gameSettings);

    ApplyDifficultyPreference();
    ApplyFrameRatePreference();
    ApplyAutoSaveSettings();
    ApplySandboxSettings();
    ApplyQualityLevel();
    // Comes last so that the engine finds the controller's options already loaded. Without an
    // engine instance there is nothing to pass them to.
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) engine->ApplyAllPlayerPrefs();
}

// Collects the values as they are now, some from the systems that hold them and the rest from the
// fields. The HUD view options, the hypersleep multiplier and the sandbox choices are not among
// them, as they have save paths of their own.
void GameController::SavePlayerPrefs() {
    StoredOption::Write(MasterVolumeKey, AudioListener::GetVolume());
    StoredOption::Write(MusicVolumeKey, MusicPlayer ? MusicPlayer->GetVolume() : DefaultMusicVolume);
    StoredOption::Write(GraphicsQualityLevelKey, QualitySettings::GetQualityLevel());
    // The rate is taken from the application and not from a field, so it is whatever
    // ApplyFrameRatePreference or a later change set there.
    StoredOption::Write(Keys::Video_TargetFrameRateKey, Application::GetTargetFrameRate());
    ForEachPlainOption(*this, WriteOption);
    SaveAutoSaveSettings();
    SaveCombatDifficultyPreference();
    // Flushes once, after all the writes above.
    Preferences::Save();
}

void GameController::ApplyDifficultyPreference() {
    // The store holds a position in CombatDifficultyLevels, and the fallback is the position of
    // the default level.
    const int stored = StoredOption::Read(
        CombatDifficultyLevelKey, CollectionExtensions::IndexOf(CombatDifficultyLevels, DefaultCombatDifficultyLevel));
    // SetCombatDifficultyLevelIndex throws on a position outside the list, so the stored one is
    // clamped first. With three levels, a stored 7 becomes 2 and a stored -1 becomes 0.
    SetCombatDifficultyLevelIndex(Clamp(stored, 0, static_cast<int>(CombatDifficultyLevels.size()) - 1));
}

void GameController::ApplyFrameRatePreference() {
    const int fallback = playerOptionConstants->Video_DefaultTargetFrameRate;
    const int stored = StoredOption::Read(Keys::Video_TargetFrameRateKey, fallback);
    // The list of rates must not be empty, as minmax needs at least one element. It need not be
    // sorted.
    const auto [lowest, highest] = std::ranges::minmax(playerOptionConstants->Video_TargetFrameRates);
    // A rate outside the list's span gives the default, not the nearest end. If the list ran from
    // 30 to 120, a stored 500 would give the default, while 45 would be used although it is not
    // listed.
    Application::SetTargetFrameRate(stored < lowest || stored > highest ? fallback : stored);
}

void GameController::ApplyQualityLevel() {
    QualitySettings::SetQualityLevel(StoredOption::Read(GraphicsQualityLevelKey, DefaultQualityLevel));
    // Reads the level back, so CurrentQualityLevel holds what is really in force and not merely
    // what was stored.
    CurrentQualityLevel = QualitySettings::GetQualityLevel();
}

// Overwrites the working copy with the stored values, or with the originals in gameSettings where
// nothing is stored.
void GameController::ApplyAutoSaveSettings() {
    ForEachAutoSaveOption(*autoSaveSettings, *gameSettings->autoSaveSettings, ReadOption);
}

void GameController::SaveAutoSaveSettings() {
    ForEachAutoSaveOption(*autoSaveSettings, *gameSettings->autoSaveSettings, WriteOption);
}

void GameController::SaveCombatDifficultyPreference() {
    // Stores the position of the level in the list, the same number that ApplyDifficultyPreference
    // reads.
    StoredOption::Write(CombatDifficultyLevelKey, GetCombatDifficultyLevelIndex());
}

// Writes the size alone, which lets DetermineDefaultCanvasHeight store its result before the other
// options have been loaded.
void GameController::SaveCanvasHeight() { StoredOption::Write(CanvasHeight01Key, CanvasHeight01); }

void GameController::SaveHypersleepTimeMultiplier() {
    StoredOption::Write(HypersleepTimeMultiplierKey, HypersleepTimeMultiplier);
}

void GameController::ApplySandboxSettings() { sandboxPlayerSettings->Load(*gameSettings->sandboxSettings); }

void GameController::SaveSandboxPlayerSettings() { sandboxPlayerSettings->Save(); }

void GameController::ResetSandboxPlayerSettings() { sandboxPlayerSettings->Reset(*gameSettings->sandboxSettings); }

// Needs both the switch and a minimum above zero: with the switch on and a minimum of 0, the
// answer is still false.
bool GameController::IsEmpireSeedingInSandboxEnabled() const {
    return sandboxPlayerSettings->FactionSeedingNonBanditFactions &&
           sandboxPlayerSettings->FactionSeedingMinEmpireFactions > 0;
}

void GameController::ApplyResolution(FullScreenMode mode) { Screen::SetFullScreenMode(mode); }

// Turns the yes or no into a mode and hands it to the overload above.
void GameController::ApplyResolution(bool fullScreen) { ApplyResolution(GetFullScreenMode(fullScreen)); }

// Full screen means the mode chosen in the video settings, while windowed is fixed.
FullScreenMode GameController::GetFullScreenMode(bool fullScreen) const {
    return fullScreen ? gameSettings->videoSettings->DefaultFullScreenMode : FullScreenMode::Windowed;
}

// The inverse of GetTiltSensitivityFromNorm. The default of 18 gives (18 - 4) / (24 - 4) = 0.7.
// The result is not clamped: a stored 29 would give 1.25.
float GameController::GetTiltSensitivityNorm(float sensitivity) {
    return (sensitivity - MinTiltSensitivity) / (MaxTiltSensitivity - MinTiltSensitivity);
}

// A position of 0.7 gives 4 + 0.7 * 20 = 18.
float GameController::GetTiltSensitivityFromNorm(float norm) {
    return Lerp(MinTiltSensitivity, MaxTiltSensitivity, norm);
}

// The default radius of 100 gives (100 - 30) / (200 - 30), about 0.41. Like the tilt version, it
// does not clamp.
float GameController::GetTouchTurnRadiusNorm(float radius) {
    return (radius - MinTouchTurnRadius) / (MaxTouchTurnRadius - MinTouchTurnRadius);
}

// The middle of the slider, 0.5, gives a radius of 30 + 0.5 * 170 = 115.
float GameController::GetTouchTurnRadiusFromNorm(float norm) {
    return Lerp(MinTouchTurnRadius, MaxTouchTurnRadius, norm);
}

// Turns a slider position into a share of the screen. With the initial range of 0 to 0.2, a
// position of 0.5 gives a margin of 0.1.
float GameController::SafeAreaMargin(float value01) const { return Lerp(MinUIScaleValue, MaxUIScaleValue, value01); }

// With the initial range of 600 to 1200, a CanvasHeight01 of 0.5 gives 900. More units over the
// same screen make each one smaller, so a higher value shrinks the interface.
float GameController::GetInterfaceReferenceHeight() const {
    return Lerp(MinCanvasRefHeight, MaxCanvasRefHeight, CanvasHeight01);
}
