/*
 * Starts the long-lived controller, runs its work for each frame and leads from a scenario back to
 * the main menu. OnCreated sets things up in a fixed order: working copies of settings, removal of
 * leftover temporary files, the first-run check, the stored options, and then definitions, camera
 * and name lists. From then on OnUpdate finishes saves and ends input pauses, and OnLateUpdate
 * measures camera speed and real time and moves the background cameras. The engine may be absent
 * or not ready, so methods that need its instance test for it first.
 */
#include "Engine/Application/GameController.h"

#include "Avatars/AvatarController.h"
#include "Engine/ActiveUnits/LoadedActiveUnitPrefabCache.h"
#include "Engine/Application/CargoClasses.h"
#include "Engine/Application/GameCombatDifficultyLevel.h"
#include "Engine/Application/GameData.h"
#include "Engine/Application/PlayerOptionConstants.h"
#include "Engine/Application/PlayerOptions.h"
#include "Engine/Application/UnitClasses.h"
#include "Engine/Audio/SimpleMusicPlayer.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Player/INotices.h"
#include "Engine/Sandbox/SandboxPlayerSettings.h"
#include "Engine/SaveGame/AutoSaveSettings.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldGeneration/SectorNamer.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Content.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/AndroidDisplayMetrics.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Rendering/QualitySettings.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/EventSystem.h"
#include "Utils/CollectionExtensions.h"
#include "Utils/LogWrapper.h"

namespace {

// Set by OnCreated and handed out by Instance, which returns an empty reference until then.
Ref<GameController> currentGameController;

// Only the presence of this key is tested; its value is not read here.
constexpr const char* FirstRunKey = "first_run";

// A failed search is logged and counts as no saved games, so an error in looking for them does not
// stop the start of the application.
bool HasSavedGames() {
    try {
        return SaveGameUtilities::CanFindHeaders();
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
        return false;
    }
}

// Gives the player's changes a copy to live in, so that the settings passed in stay usable as
// defaults. The copy's object is named after the settings type.
template <class Settings>
Ref<Settings> MakeWorkingCopy(const Settings& defaults, SceneObject& owner) {
    const Ref<Settings> copy = Instantiate(defaults, owner);
    copy->GetObject().SetName(std::string(Settings::StaticType().Name));
    return copy;
}

// Takes the list by value, so the caller's list keeps its spelling while the copy is changed and
// returned.
std::vector<std::string> InTitleCase(std::vector<std::string> words) {
    for (std::string& word : words) word = Strings::ToTitleCase(word);
    return words;
}

}  // namespace

// Describes the members that are set from outside the code. Options such as PlayButtonSounds are
// left out because ApplyAllPlayerPrefs fills them from the store. The four default names are
// listed, and the values they get this way serve as their fallbacks there.
DESCRIBE(GameController) {
    schema.Fields(
        REQUIRED(gameSettings), REQUIRED(playerOptionConstants), REQUIRED(playerOptions), FIELD(MusicPlayer),
        REQUIRED(avatarController), REQUIRED(gameData), FIELD(sectorNamer), FIELD(unitClasses), FIELD(cargoClasses),
        FIELD(ActiveUnitPrefabCache), REQUIRED(MainCameraPrefab), FIELD(SkyboxCamera), FIELD(PlanetCamera),
        FIELD(GenericFactionPrefab), FIELD(PlayerFactionPrefab), FIELD(EjectPassengerAudioSource),
        FIELD(ContextOptionsSprite), REQUIRED(MainMenuScenario), FIELD(CustomScenarioInfo), FIELD(SandboxScenarioInfo),
        FIELD(SkirmishScenarioInfo), FIELD(CompletionColors), FIELD(AllScenariosUnlocked), FIELD(IgnoreScenarioPrereqs),
        FIELD(GameSaveEnabled), REQUIRED(CombatDifficultyLevels), REQUIRED(DefaultCombatDifficultyLevel),
        FIELD(AIScanMask), FIELD(AsteroidClusterMask), FIELD(AsteroidClusterPlacementCheckMask), FIELD(AsteroidMask),
        FIELD(CargoLayer), FIELD(DamageableMask), FIELD(DamageObjectMask), FIELD(MineMask), FIELD(MissileLayer),
        FIELD(NonOVerlappingUnitsMask), FIELD(SelectableMask), FIELD(ShipsAndStationsMask), FIELD(ShipsMask),
        FIELD(ShipsStationsAndMissilesMask), FIELD(StaticNonOverlappingMask), FIELD(StationsAndWormholesMask),
        FIELD(StationsMask), FIELD(UnitGasCloudMask), FIELD(WormholeMask), FIELD(DetectableLayer),
        REQUIRED(GreekAlphabetFile), REQUIRED(NatoAlphabetFile), REQUIRED(CustomSectorNamesTextAsset),
        FIELD(CountNames), FIELD(CountNamesTitleCase), FIELD(AllowScreenFade), FIELD(FadedScreenAlpha),
        FIELD(AutoTurnEnabled), FIELD(ForceLeftClickTargetting), FIELD(ShipTrails), FIELD(TiltPower),
        FIELD(TouchTurnPower), FIELD(MinUIScaleValue), FIELD(MaxUIScaleValue), FIELD(MinCanvasRefHeight),
        FIELD(MaxCanvasRefHeight), FIELD(DefaultMusicVolume), FIELD(DefaultQualityLevel), FIELD(DefaultUnitModelName),
        FIELD(DialogEventsPath), FIELD(SupportEmail), FIELD(DefaultPilotName), FIELD(DefaultPilotTitle),
        FIELD(DefaultFactionName), FIELD(DefaultFactionShortName));
}

Ref<GameController> GameController::Instance() { return currentGameController; }

// The order matters. ApplyAllPlayerPrefs dereferences both working copies, and the first run's
// interface size has to be stored before the options are read, or the read would replace it with
// the fallback.
void GameController::OnCreated() {
    CurrentQualityLevel = QualitySettings::GetQualityLevel();
    autoSaveSettings = MakeWorkingCopy(*gameSettings->autoSaveSettings, GetObject());
    sandboxPlayerSettings = MakeWorkingCopy(*gameSettings->sandboxPlayerSettings, GetObject());
    Scenes::KeepAcrossScenes(GetObject());
    currentGameController = this;
    // Makes these settings the current ones before the later steps run. OnDestroyed withdraws
    // them.
    GameSettings::SetCurrent(gameSettings);

    DeleteUnfinishedWrites();
    RefreshIsFirstRun();
    if (isFirstRun) DetermineDefaultCanvasHeight();
    ApplyAllPlayerPrefs();

    loadedUnitClasses = EngineKVO::LoadUnitClasses();
    allSectors = EngineKVO::LoadSectorPrefabs();
    LoadScenarioInfos();
    CreateMainCamera();
    LoadNameLists();
    avatarController->Init();
    EngineIO::TryCreateSaveDirectoryIfRequired();
    CustomUnitVariantIO::TryCreateSaveDirectoryIfRequired();
}

// A first run has neither the key nor a saved game. The key is written straight away, so a second
// call, even in the same run, makes isFirstRun false. When the key exists, the search for saved
// games is skipped.
void GameController::RefreshIsFirstRun() {
    isFirstRun = !Preferences::HasKey(FirstRunKey) && !HasSavedGames();
    Preferences::SetInt(FirstRunKey, 0);
}

void GameController::DeleteUnfinishedWrites() {
    for (const Files::Path& folder : {Files::GetDataFolder(), Files::Path(SaveGameUtilities::GetSaveDirectory()),
                                      CustomUnitVariantIO::GetSaveDirectory()}) {
        // The try block is inside the loop, so a folder that cannot be cleared costs only a
        // warning and the next one still gets its turn.
        try {
            // Logs only when something was deleted, since a count of 0 fails the condition.
            if (const int deleted = Files::DeleteUnfinishedWrites(folder))
                Log::Info("Deleted {0} unfinished files in \"{1}\"", deleted, folder.string());
        } catch (const IOError& error) {
            Log::Warning("Cannot delete the unfinished files of an earlier run: {0}", error);
        }
    }
}

void GameController::DetermineDefaultCanvasHeight() {
    if (LogWrapper::LogMsgs) Log::Info("isFirstRun: Applying default canvas height");
    // A display of 2.347441 inches or less gets 0 and one of twice that height or more gets 1. One
    // 3.52 inches high gets about 0.5, which means 900 interface units with the initial range.
    CanvasHeight01 = Clamp01(AndroidDisplayMetrics::GetMetrics().GetPhysicalHeight() / TargetScreenHeightInches - 1);
    // Needed because ApplyAllPlayerPrefs reads the size from the store right afterwards.
    SaveCanvasHeight();
}

void GameController::LoadScenarioInfos() {
    for (const Ref<ScenarioInfo>& info :
         Content::LoadAll<ScenarioInfo>(std::string(WorldDataFolder) + "ScenarioInfos")) {
        // Looks only at the infos added so far, so the first one with an id is kept, and a later
        // one with the same id is logged and left out.
        if (GetScenarioInfoById(info->UniqueId))
            Log::Error("Found duplicated scenario id: {0}", info->UniqueId);
        else
            scenarioInfos.push_back(info);
    }
}

// The live camera is a copy of the prefab. It is kept across scenes like the controller, so the
// reference held here outlasts a change of scene.
void GameController::CreateMainCamera() {
    mainCamera = Instantiate(*MainCameraPrefab);
    Scenes::KeepAcrossScenes(mainCamera->GetObject());
    // Reuses an audio source that the prefab already has and adds one only if there is none.
    mainCameraAudioSource = mainCamera->GetObject().GetOrAddComponent<AudioSource>();
}

void GameController::LoadNameLists() {
    GreekAlphabet = Strings::Lines(GreekAlphabetFile->GetText());
    // Entry n of the title-case list is the same word as entry n of the plain one.
    GreekAlphabetTitleCase = InTitleCase(GreekAlphabet);
    NatoAlphabet = Strings::Lines(NatoAlphabetFile->GetText());
    NatoAlphabetTitleCase = InTitleCase(NatoAlphabet);
    CustomSectorNames = Strings::Lines(CustomSectorNamesTextAsset->GetText());
    gameData->Init();
}

// Searches the list from the front and returns an empty reference for an unknown id, which
// LoadScenarioInfos relies on to tell new ids from used ones.
Ref<ScenarioInfo> GameController::GetScenarioInfoById(int id) const {
    const auto found =
        std::ranges::find(scenarioInfos, id, [](const Ref<ScenarioInfo>& info) { return info->UniqueId; });
    return found == scenarioInfos.end() ? Ref<ScenarioInfo>() : *found;
}

// The ship sets sit on the controller's own object or below it, and are gathered afresh at each
// call.
std::vector<Ref<SkirmishScenarioParams>> GameController::GetInstantActionsShipSets() const {
    return GetComponentsInChildren<SkirmishScenarioParams>();
}

void GameController::ValidateLoadedShips() const {
    for (const Ref<UnitClass>& unitClass : loadedUnitClasses) unitClass->Validate();
}

// Pending saves are completed before anything of the running game is taken down.
void GameController::QuitToMainMenu() {
    EngineIO::WaitForSaves();  // its outcome is told in the game it saved
    Log::Info("Moving to main menu");
    // Without an engine there are no particle systems or active sector to clear, and the menu is
    // loaded all the same.
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) {
        engine->SetCameraParticleSystemsActive(false);
        engine->SetActiveSector({});
    }
    Notices::Clear();
    // The loader is looked up through its port. If none is registered, no scenario is loaded.
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get()) loader->TryLoadScenario(MainMenuScenario);
}

int GameController::GetCombatDifficultyLevelIndex() const {
    return CollectionExtensions::IndexOf(CombatDifficultyLevels, CombatDifficultyLevel);
}

// The index must lie inside the list: at() throws std::out_of_range otherwise, also for a negative
// one, which turns into a huge unsigned number.
void GameController::SetCombatDifficultyLevelIndex(int index) {
    const Ref<GameCombatDifficultyLevel> level = CombatDifficultyLevels.at(index);
    // Choosing the current level again ends here, so the engine hears only of real changes.
    if (level == CombatDifficultyLevel) return;
    CombatDifficultyLevel = level;
    // While the engine is not ready, as may be the case when OnCreated applies the stored options,
    // the level is set without a notification.
    if (EngineKVO::LoadedAndReady()) EngineKVO::Instance()->OnCombatDifficultyChanged();
}

bool GameController::IsTiltControlEnabled() const { return Input::IsMobileDevice() && TiltControlEnabled; }

bool GameController::RightClickTargetting() const { return !Input::IsMobileDevice() && !ForceLeftClickTargetting; }

// Switches the event system off at once and leaves it to OnUpdate to switch it on again. A further
// call replaces the end time and does not add to it.
void GameController::DebouceEventSystem(float delay) {
    EventSystem::SetEnabled(false);
    debounceEventSystemTime = Time::Real() + delay;
}

void GameController::OnUpdate() {
    // Has to stay above the early return, which is taken in nearly every frame.
    EngineIO::FinishSaves();
    // After a call at 10.0 seconds with a delay of 0.25, events return in the first update later
    // than 10.25 in which no finger is on the screen. A finger still held down prolongs the pause.
    if (!debounceEventSystemTime || Time::Real() <= *debounceEventSystemTime || Input::GetTouchCount() > 0) return;
    EventSystem::SetEnabled(true);
    // Clears the end time, so the event system is switched on once and not again in every later
    // update.
    debounceEventSystemTime.reset();
}

// From here on, asking for the settings finds the next controller's, or throws when there is none.
void GameController::OnDestroyed() {
    EngineIO::WaitForSaves();  // closing the game never cuts a save short
    GameSettings::SetCurrent(nullptr);
}

void GameController::OnLateUpdate() {
    if (mainCamera) {
        const Vector3 position = mainCamera->GetObject().GetPosition();
        // A frame without game time would divide by zero, so it counts as standing still.
        // Otherwise a move of 3 units in 0.02 seconds gives 150 units per second.
        mainCameraVelocity = Time::Delta() == 0 ? Vector3() : (position - lastMainCameraPosition) / Time::Delta();
        // Stored in frames without time as well, so the next velocity covers only its own frame's
        // movement.
        lastMainCameraPosition = position;
    }
    if (EngineKVO::LoadedAndReady()) {
        if (const Ref<Sector> sector = EngineKVO::Instance()->GetActiveSector()) MoveBackgroundCameras(*sector);
    }
    // Taken from the real clock, so it goes on measuring when Time::Delta() is 0.
    realDeltaTime = Time::Real() - lastRealTime;
    lastRealTime = Time::Real();
}

// Expects a main camera. Either background camera may be missing, and each is handled on its own.
void GameController::MoveBackgroundCameras(const Sector& activeSector) {
    const SceneObject& camera = mainCamera->GetObject();
    if (SkyboxCamera) {
        // The skybox camera stays at the sector's position and only turns, so flying through the
        // sector does not shift the background.
        SkyboxCamera->GetObject().SetPosition(activeSector.GetObject().GetPosition());
        // The order of the two rotations counts: swapping them gives a different view whenever the
        // sector's background is turned.
        SkyboxCamera->GetObject().SetRotation(activeSector.GetBackgroundRotation() * camera.GetRotation());
    }
    if (PlanetCamera) {
        // The planet camera copies the main camera's position and rotation exactly, so what it
        // shows shifts as the player moves.
        PlanetCamera->GetObject().SetPosition(camera.GetPosition());
        PlanetCamera->GetObject().SetRotation(camera.GetRotation());
    }
}
