/*
 * Declares the controller that outlives single scenarios, together with the list of places a
 * scenario can be started from. Most of its state is public: references and tuning values
 * described to the component schema, then the player's options, which are loaded from the
 * preference store. Other code reads these fields directly, and uses the methods where a change
 * needs a conversion, a notice to the engine or a write to the store. OnCreated fills the private
 * members, so the getters for scenarios, unit classes, sectors, settings copies and camera have
 * nothing to give before it has run.
 */
#pragma once

#include <map>

#include "Common/Enum.h"
#include "Platform/Content/Asset.h"
#include "Platform/Scene/Component.h"

// Names are enough here, as the header only holds references to these types or passes them by
// reference. A source file that uses their members includes their headers itself.
class AudioSource;
class AutoSaveSettings;
class AvatarController;
class Camera;
class CargoClasses;
class Faction;
class GameCombatDifficultyLevel;
class GameData;
class GameSettings;
class LoadedActiveUnitPrefabCache;
class PlayerOptionConstants;
class PlayerOptions;
class SandboxPlayerSettings;
class ScenarioInfo;
class Sector;
class SectorNamer;
class SimpleMusicPlayer;
class SkirmishScenarioParams;
class Sprite;
class UnitClass;
class UnitClasses;
class WorldBlueprint;
// A scoped enum declared like this has int as its underlying type, so it can be passed and
// returned by value without its list of values.
enum class FullScreenMode;

// Where the running scenario was started from, so that the menu can reopen that list afterwards.
enum class EngineLaunchSource {
    Unspecified = 0,
    BattlesUI = 1,
    TutorialsUI = 2,
    ContinueGame = 3,
    ScenariosUI = 4,
    LoadGame = 5,
    Skirmish = 6,
};
// The names are listed separately from the values, so a new launch source has to be added in both
// places.
ENUM_NAMES(EngineLaunchSource, Unspecified, BattlesUI, TutorialsUI, ContinueGame, ScenariosUI, LoadGame, Skirmish)

// The application's one long-lived controller. It holds what no single scenario owns: the settings, the player's
// options, the definitions that the menus need, the camera, and the way from one scenario to the next.
class GameController : public Component {
    COMPONENT(GameController, Component)

public:
    static constexpr const char* AutoSaveNumKey = "autosave_num";

    // The keys of the player's options in the preference store. Saves of every version read them: never rename one.
    static constexpr const char* MasterVolumeKey = "master_volume";
    // Neither volume has a field in this class: the listener and the music player hold the current
    // values.
    static constexpr const char* MusicVolumeKey = "music_volume";
    static constexpr const char* PlayButtonSoundsKey = "button_sounds";
    // Stores a position in CombatDifficultyLevels and not a name. A stored 1 means the second
    // level, so inserting or reordering levels changes what existing choices select.
    static constexpr const char* CombatDifficultyLevelKey = "combat_difficulty";
    static constexpr const char* SpaceFogEnabledKey = "space_fog_enabled";
    static constexpr const char* RenderCloakedShipOutlinesKey = "cloaked_outline_enabled";
    static constexpr const char* LightingFXEnabledKey = "lighting_fx_enabled";
    static constexpr const char* PreferCameraLockKey = "prefer_camera_lock";
    static constexpr const char* AutoTargetHostilesKey = "auto_target_hostiles";
    static constexpr const char* AutoCloseInGameMenuKey = "auto_close_ingame_menu";
    static constexpr const char* RespawnOnDeathKey = "respawn_on_death";
    static constexpr const char* ForceTouchInputEnabledKey = "force_touch_input_enabled";
    static constexpr const char* TiltControlEnabledKey = "tilt_control_enabled";
    static constexpr const char* TiltSensitivityKey = "tilt_sensitivity";
    // The value is the turn radius itself, 30 to 200 as set by the slider, and not a position in
    // 0..1.
    static constexpr const char* TouchTurnRadiusKey = "touch_turn_sensitivity";
    // Held to -1..1 when it is read.
    static constexpr const char* TiltControlDefaultAccelerationXKey = "tilt_default_pos_x";
    static constexpr const char* CameraDragRotateSensitivityKey = "camera_drag_rotate_sensitivity";
    // Written by SaveHypersleepTimeMultiplier and not by SavePlayerPrefs.
    static constexpr const char* HypersleepTimeMultiplierKey = "hypersleep_time_multiplier";
    static constexpr const char* UISafeAreaTopKey = "ui_safe_area_top";
    static constexpr const char* UISafeAreaBottomKey = "ui_safe_area_bottom";
    static constexpr const char* UISafeAreaLeftKey = "ui_safe_area_left";
    static constexpr const char* UISafeAreaRightKey = "ui_safe_area_right";
    static constexpr const char* GraphicsQualityLevelKey = "graphics_quality_level";
    // Holds CanvasHeight01, a value in 0..1, and not the resulting height in units.
    // SaveCanvasHeight and SavePlayerPrefs both write it.
    static constexpr const char* CanvasHeight01Key = "interface_scale";
    static constexpr const char* DefaultPilotNameKey = "default_pilot_name";
    static constexpr const char* DefaultPilotTitleKey = "default_pilot_title";
    static constexpr const char* DefaultFactionNameKey = "default_faction_name";
    static constexpr const char* DefaultFactionShortNameKey = "default_faction_short_name";

    // Only the starting value of DefaultPilotName, which described data or a stored name can
    // replace.
    static constexpr const char* DefaultPilotNameValue = "Player";
    // The display height at which the first run's interface size is 0. At twice this height it
    // reaches 1.
    static constexpr float TargetScreenHeightInches = 2.347441f;
    // Lies at 0.7 on the slider, from (18 - 4) / (24 - 4).
    static constexpr float DefaultTiltSensitivity = 18;
    // The two ends of the slider. They must differ, since GetTiltSensitivityNorm divides by their
    // distance.
    static constexpr float MinTiltSensitivity = 4;
    static constexpr float MaxTiltSensitivity = 24;
    static constexpr float TiltResponsiveness = 2;
    static constexpr float DefaultTouchTurnRadius = 100;
    // The ends of the turn radius slider, which must differ for the same reason as those of the
    // tilt sensitivity.
    static constexpr float MinTouchTurnRadius = 30;
    static constexpr float MaxTouchTurnRadius = 200;
    // Selects MinCanvasRefHeight, the fewest interface units over the screen and so the largest
    // interface.
    static constexpr float DefaultCanvasHeight01 = 0;

    static Ref<GameController> Instance();

    // Components and templates
    Ref<GameSettings> gameSettings;
    // Supplies keys and fallbacks for the options kept in playerOptions, as well as the frame
    // rates to choose from.
    Ref<PlayerOptionConstants> playerOptionConstants;
    // Shared with the code that uses these options. ApplyAllPlayerPrefs changes its fields in
    // place and does not replace the object.
    Ref<PlayerOptions> playerOptions;
    Ref<SimpleMusicPlayer> MusicPlayer;  // may be none
    Ref<AvatarController> avatarController;
    Ref<GameData> gameData;
    Ref<SectorNamer> sectorNamer;
    Ref<UnitClasses> unitClasses;
    Ref<CargoClasses> cargoClasses;
    Ref<LoadedActiveUnitPrefabCache> ActiveUnitPrefabCache;
    // Only a template. The camera in use is the copy that GetMainCamera returns, so later changes
    // to this one do not reach it.
    Ref<Camera> MainCameraPrefab;
    Ref<Camera> SkyboxCamera;  // may be none
    Ref<Camera> PlanetCamera;  // may be none
    Ref<Faction> GenericFactionPrefab;
    Ref<Faction> PlayerFactionPrefab;
    Ref<AudioSource> EjectPassengerAudioSource;
    Ref<Sprite> ContextOptionsSprite;

    // Scenarios
    Ref<ScenarioInfo> MainMenuScenario;
    Ref<ScenarioInfo> CustomScenarioInfo;  // for a scenario scene that has no description of its own
    Ref<ScenarioInfo> SandboxScenarioInfo;
    Ref<ScenarioInfo> SkirmishScenarioInfo;
    std::vector<Colour> CompletionColors;  // by difficulty level
    bool AllScenariosUnlocked = false;     // counts only in development builds
    bool IgnoreScenarioPrereqs = false;
    bool GameSaveEnabled = true;
    EngineLaunchSource LaunchOrigin = EngineLaunchSource::Unspecified;
    Ref<ScenarioInfo> LastAttemptedScenario;
    bool LastAttemptedScenarionCompleted = false;
    // A shared pointer can hold a type that is only declared here, because the deleter is fixed
    // where the object is created.
    std::shared_ptr<WorldBlueprint> WorldBlueprintToGenerate;

    // Difficulty
    std::vector<Ref<GameCombatDifficultyLevel>> CombatDifficultyLevels;
    // Should be one of CombatDifficultyLevels, because the fallback for the stored choice is its
    // position in that list.
    Ref<GameCombatDifficultyLevel> DefaultCombatDifficultyLevel;
    // Empty until OnCreated applies the stored choice. SetCombatDifficultyLevelIndex changes it
    // and tells a running engine; assigning the field does only the first.
    Ref<GameCombatDifficultyLevel> CombatDifficultyLevel;

    // Physics layers
    LayerMask AIScanMask;
    LayerMask AsteroidClusterMask;
    LayerMask AsteroidClusterPlacementCheckMask;
    LayerMask AsteroidMask;
    LayerMask CargoLayer;
    LayerMask DamageableMask;
    LayerMask DamageObjectMask;
    LayerMask MineMask;
    LayerMask MissileLayer;
    LayerMask NonOVerlappingUnitsMask;
    LayerMask SelectableMask;
    LayerMask ShipsAndStationsMask;
    LayerMask ShipsMask;
    LayerMask ShipsStationsAndMissilesMask;
    LayerMask StaticNonOverlappingMask;
    LayerMask StationsAndWormholesMask;
    LayerMask StationsMask;
    LayerMask UnitGasCloudMask;
    LayerMask WormholeMask;
    int DetectableLayer = 28;

    // Name lists. The files hold one entry per line.
    Ref<TextAsset> GreekAlphabetFile;
    Ref<TextAsset> NatoAlphabetFile;
    Ref<TextAsset> CustomSectorNamesTextAsset;
    // This list and the next four are filled by LoadNameLists during OnCreated and are empty
    // before it.
    std::vector<std::string> GreekAlphabet;
    std::vector<std::string> GreekAlphabetTitleCase;
    std::vector<std::string> NatoAlphabet;
    std::vector<std::string> NatoAlphabetTitleCase;
    std::vector<std::string> CustomSectorNames;
    // The position is the number: CountNames[3] is "three". As set here the list ends at ten, so
    // an index above 10 is out of range.
    std::vector<std::string> CountNames = {"zero", "one",   "two",   "three", "four", "five",
                                           "six",  "seven", "eight", "nine",  "ten"};
    // Must keep the same order as CountNames, so that one index serves both.
    std::vector<std::string> CountNamesTitleCase = {"Zero", "One",   "Two",   "Three", "Four", "Five",
                                                    "Six",  "Seven", "Eight", "Nine",  "Ten"};

    // Tuning
    bool AllowScreenFade = true;
    float FadedScreenAlpha = 0.5f;
    bool AutoTurnEnabled = false;
    // Makes RightClickTargetting false on a desktop too. On a mobile device it is false anyway.
    bool ForceLeftClickTargetting = false;
    bool ShipTrails = true;
    float TiltPower = 6;
    float TouchTurnPower = 1.8f;
    float MinUIScaleValue = 0;  // the range of a safe-area margin, as a share of the screen
    // Stays below MaxStoredSafeAreaMargin, so a margin set by slider loads unchanged. If it were
    // raised to 0.3, a stored 0.3 would come back as 0.25.
    float MaxUIScaleValue = 0.2f;
    static constexpr float MaxStoredSafeAreaMargin = 0.25f;  // the widest margin that a stored value can give
    // The screen's height in interface units at a CanvasHeight01 of 0; the next field is the
    // height at 1.
    float MinCanvasRefHeight = 600;
    float MaxCanvasRefHeight = 1200;
    float DefaultMusicVolume = 0.5f;
    // Used only when no quality level is stored.
    int DefaultQualityLevel = 2;
    std::string DefaultUnitModelName = "A";
    std::string DialogEventsPath = "WorldData/DialogEvents";
    std::string SupportEmail;

    // The player's options; the rest are in PlayerOptions
    bool AutoCloseInGameMenu = true;
    // These starting values last until ApplyAllPlayerPrefs runs. With nothing stored, a setting
    // then takes the default given in ForEachPlainOption, so a new default has to be entered there
    // as well.
    bool AutoTargetHostiles = true;
    bool ForceTouchInputEnabled = false;
    bool LightingFXEnabled = true;
    bool PlayButtonSounds = true;
    bool PreferCameraLock = false;
    bool RenderCloakedShipOutlinesEnabled = true;
    bool RespawnOnDeath = true;
    bool SpaceFogEnabled = true;
    bool TiltControlEnabled = false;
    float CameraDragRotateSensitivity = 0.5f;
    // A position between MinCanvasRefHeight and MaxCanvasRefHeight, not a height.
    float CanvasHeight01 = DefaultCanvasHeight01;
    // Replaced at start by the stored value or by the hypersleep settings' DefaultTimeMultiplier,
    // and never left above the fastest of those settings if there are any.
    float HypersleepTimeMultiplier = 8;
    float TiltControlDefaultAccelerationX = 0;
    float TiltSensitivity = DefaultTiltSensitivity;
    float TouchTurnRadius = DefaultTouchTurnRadius;
    // Each margin is a share of the screen, so 0.1 is a tenth of it. Loading holds each to
    // 0..0.25, which leaves at least half between two opposite ones.
    float UISafeAreaTop = 0;
    float UISafeAreaBottom = 0;
    float UISafeAreaLeft = 0;
    float UISafeAreaRight = 0;
    // Stays -1 only until OnCreated reads the level in force.
    int CurrentQualityLevel = -1;
    // Cut to the settings' PilotNameMaxChars on loading. An assignment to the field is not cut.
    std::string DefaultPilotName = DefaultPilotNameValue;
    std::string DefaultPilotTitle = "Commander";
    std::string DefaultFactionName = "Frontier Corporation";
    std::string DefaultFactionShortName = "Frontier";

    // Definitions
    Ref<ScenarioInfo> GetScenarioInfoById(int id) const;
    // This getter and the next two return references to the controller's own lists, not copies, so
    // they must not be used after the controller is gone.
    const std::vector<Ref<ScenarioInfo>>& GetLoadedScenarioInfos() const { return scenarioInfos; }
    const std::vector<Ref<UnitClass>>& GetLoadedUnitClasses() const { return loadedUnitClasses; }
    const std::vector<Ref<Sector>>& GetAllSectors() const { return allSectors; }
    std::vector<Ref<SkirmishScenarioParams>> GetInstantActionsShipSets() const;
    void ValidateLoadedShips() const;

    // Scenes and menu
    void QuitToMainMenu();
    // Keeps its answer for the whole run unless RefreshIsFirstRun is called again, which makes it
    // false.
    bool IsFirstRun() const { return isFirstRun; }
    void RefreshIsFirstRun();
    // The temporary files of saves and other writes that a killed game left behind: in the data folder, the save
    // folder and the ship variants' folder.
    static void DeleteUnfinishedWrites();
    bool ShouldShowGodModeButton() const { return true; }

    // Difficulty, as an index into CombatDifficultyLevels
    int GetCombatDifficultyLevelIndex() const;
    // Throws for an index outside the list, so callers with a doubtful number clamp it first, as
    // ApplyDifficultyPreference does.
    void SetCombatDifficultyLevelIndex(int index);
    void RestoreToDefaultDifficultyLevel() { CombatDifficultyLevel = DefaultCombatDifficultyLevel; }

    // Time, camera and input
    double GetRealDeltaTime() const { return realDeltaTime; }
    // The difference is formed in double and only then narrowed. At 100000 seconds a float clock
    // moves in steps of about 0.008 seconds, too coarse to time a frame.
    float GetRealDeltaTimeFloat() const { return static_cast<float>(realDeltaTime); }
    double GetLastRealTime() const { return lastRealTime; }
    Ref<Camera> GetMainCamera() const { return mainCamera; }
    Ref<AudioSource> GetMainCameraAudioSource() const { return mainCameraAudioSource; }
    // In units per second of game time, measured over the last late update, and zero for a frame
    // in which no game time passed.
    Vector3 GetMainCameraVelocity() const { return mainCameraVelocity; }
    void DebouceEventSystem(float delay);  // ignores the pointer for this many real seconds
    float GetCameraDragRotateSensitivityMultiplier() const { return 1; }
    // The stored option alone is not enough: a desktop gets false whatever TiltControlEnabled
    // says.
    bool IsTiltControlEnabled() const;
    bool RightClickTargetting() const;

    // Stored options. Only SavePlayerPrefs flushes the store.
    void ApplyAllPlayerPrefs();
    // Writes the values in force at the moment of the call, so it belongs after the changes it is
    // meant to keep.
    void SavePlayerPrefs();
    void ApplyAutoSaveSettings();
    void SaveAutoSaveSettings();
    void SaveCombatDifficultyPreference();
    void SaveCanvasHeight();
    void SaveHypersleepTimeMultiplier();
    void ApplyQualityLevel();
    void ApplyResolution(FullScreenMode mode);
    // The two overloads cannot be confused, because a scoped enum does not convert to bool.
    void ApplyResolution(bool fullScreen);
    FullScreenMode GetFullScreenMode(bool fullScreen) const;
    // Gives the live working copy. Changes to it count at once but reach the store only through
    // SaveAutoSaveSettings or SavePlayerPrefs.
    Ref<AutoSaveSettings> GetAutoSaveSettings() const { return autoSaveSettings; }

    // Options as slider positions in 0..1
    static float GetTiltSensitivityNorm(float sensitivity);
    static float GetTiltSensitivityFromNorm(float norm);
    float GetTiltSensitivityNorm() const { return GetTiltSensitivityNorm(TiltSensitivity); }
    // Changes only the field; storing it is left to SavePlayerPrefs. The same holds for the other
    // slider setters here.
    void SetTiltSensitivityNorm(float norm) { TiltSensitivity = GetTiltSensitivityFromNorm(norm); }
    static float GetTouchTurnRadiusNorm(float radius);
    static float GetTouchTurnRadiusFromNorm(float norm);
    float GetTouchTurnRadiusNorm() const { return GetTouchTurnRadiusNorm(TouchTurnRadius); }
    void SetTouchTurnRadiusNorm(float norm) { TouchTurnRadius = GetTouchTurnRadiusFromNorm(norm); }
    // These four setters take a slider position, while the fields hold the resulting share of the
    // screen. With the initial range, 1 gives 0.2, so a field's value must not be passed back in.
    void SetUISafeAreaTopFrom01(float value) { UISafeAreaTop = SafeAreaMargin(value); }
    void SetUISafeAreaBottomFrom01(float value) { UISafeAreaBottom = SafeAreaMargin(value); }
    void SetUISafeAreaLeftFrom01(float value) { UISafeAreaLeft = SafeAreaMargin(value); }
    void SetUISafeAreaRightFrom01(float value) { UISafeAreaRight = SafeAreaMargin(value); }
    // The slider position itself, where GetInterfaceReferenceHeight gives the units that follow
    // from it.
    float GetInterfaceSize() const { return CanvasHeight01; }
    float GetInterfaceReferenceHeight() const;  // the height of the screen in interface units
    // The first run's interface size, by the display's height in inches, stored as the player's option.
    void DetermineDefaultCanvasHeight();

    // The player's choices for a new sandbox game
    Ref<SandboxPlayerSettings> GetSandboxPlayerSettings() const { return sandboxPlayerSettings; }
    void ApplySandboxSettings();
    void SaveSandboxPlayerSettings();
    void ResetSandboxPlayerSettings();
    bool IsEmpireSeedingInSandboxEnabled() const;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroyed() override;

private:
    // This step and the next two run once each, from OnCreated. Calling CreateMainCamera again
    // would make a second camera that is also kept across scenes.
    void LoadScenarioInfos();
    void CreateMainCamera();
    void LoadNameLists();
    void MoveBackgroundCameras(const Sector& activeSector);
    void ApplyDifficultyPreference();
    void ApplyFrameRatePreference();
    float SafeAreaMargin(float value01) const;

    // Copies made by OnCreated for the player to change. The originals in gameSettings remain the
    // source of the defaults.
    Ref<AutoSaveSettings> autoSaveSettings;
    Ref<SandboxPlayerSettings> sandboxPlayerSettings;
    // Holds no id twice, since LoadScenarioInfos leaves out repeated ones.
    std::vector<Ref<ScenarioInfo>> scenarioInfos;
    std::vector<Ref<UnitClass>> loadedUnitClasses;
    std::vector<Ref<Sector>> allSectors;
    Ref<Camera> mainCamera;
    Ref<AudioSource> mainCameraAudioSource;
    // The camera's position at the previous late update, from which the velocity is worked out.
    Vector3 lastMainCameraPosition;
    Vector3 mainCameraVelocity;
    double realDeltaTime = 0;
    double lastRealTime = 0;
    // The real time at which a pause of the event system may end. Empty means that no pause is
    // running, and OnUpdate then leaves the event system alone.
    std::optional<double> debounceEventSystemTime;
    bool isFirstRun = false;
};
