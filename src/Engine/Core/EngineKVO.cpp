/*
 * Brings the engine up and down, and holds its module getters, time scale control and autosave.
 * OnCreated builds the modules and publishes the instance, OnStarted runs Init, and
 * NotifyWorldLoadedAndReady finally opens the world to the player. The static queries derive the
 * loading status from that instance, its ready flag and its world. Pausing has no flag of its own:
 * everything here reads and writes the global time scale, where zero means paused.
 */
#include "Engine/Core/EngineKVO.h"

#include "Engine/Application/GameController.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Cameras/HudCamera.h"
#include "Engine/Cameras/MainCamera.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/Comms/AdvDialogController.h"
#include "Engine/Core/EngineKVO.Modules.h"
#include "Engine/Core/EngineKVO.State.h"
#include "Engine/Core/IGameScreens.h"
#include "Engine/Core/IGameView.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/FX/CustomParticles.h"
#include "Engine/FX/EnginePooler.h"
#include "Engine/FX/WormholeAnimator.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/GasClouds/GasCloudController.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/NpcPathfinding/NpcPathfindingController.h"
#include "Engine/People/Person.h"
#include "Engine/Player/INotices.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"
#include "Engine/Waypoints/PlayerWaypointController.h"
#include "Engine/WorldPopulation/BarNamesController.h"
#include "Engine/WorldPopulation/OutlawNamesController.h"
#include "Platform/Rendering/Camera.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/SceneObject.h"

namespace {

Ref<EngineKVO> currentEngine;

constexpr int CopiesPerPool = 3;
// Each name is appended directly to WorldDataFolder, so any separator between them has to come
// from that constant.
constexpr const char* PooledFolders[] = {
    "Projectiles", "Lasers", "Particles", "AudioSources", "AnimatedUnitExplosions", "Debris", "TrailRenderers"};

}  // namespace

EngineKVO::EngineKVO() : state(std::make_unique<State>()) {}

// Defined here and not in the header because destroying the unique_ptr needs the complete State
// type, which the header only declares.
EngineKVO::~EngineKVO() = default;

Ref<EngineKVO> EngineKVO::Instance() { return currentEngine; }

bool EngineKVO::LoadedAndReady() { return currentEngine && currentEngine->loadedAndReady; }

// With no engine at all both tests are false, so this also answers true before one has been
// created.
bool EngineKVO::IsLoading() { return !LoadedAndReady() && !LoadFailed(); }

// An engine exists before its world is set, so both references are tested before the flag is read.
bool EngineKVO::LoadFailed() { return currentEngine && currentEngine->world && currentEngine->world->LoadFailed; }

void EngineKVO::OnCreated() {
    // The module getters dereference this pointer, so they can be used only from here on.
    modules = std::make_shared<Modules>(*this);
    Log::Info("Engine: Awake");
    currentEngine = this;
    ++LiveEngines;
}

void EngineKVO::OnStarted() {
    Log::Info("Engine: Start");
    if (!GameController::Instance()) return Log::Error("Engine needs GameController");
    try {
        Init();
    } catch (const std::exception&) {
        // The exception is kept for GetInitFailure and does not leave the start callback. Since
        // Init sets hasInitialized as its last step, that flag stays false after a throw.
        initFailure = std::current_exception();
    }
}

void EngineKVO::OnDestroyed() {
    --LiveEngines;
    // Cleared before the screens close, so code that runs during CloseScreens already sees
    // LoadedAndReady answer false.
    loadedAndReady = false;
    if (const Ref<IGameScreens> screens = Port<IGameScreens>::Get()) screens->CloseScreens(*this);
    if (wormholeAnimator) Destroy(wormholeAnimator->GetObject());
}

// Runs once from OnStarted, as a fixed sequence in which a throw skips all later steps. A missing
// default fleet formation is only logged and does not stop the start, and the screens are loaded
// only when their port is filled.
void EngineKVO::Init() {
    Log::Info("Initialising name data...");
    characterNames->Init();
    shipNames->Load();
    factionNames->Init();

    Log::Info("Initialising pools...");
    InitialisePools();
    CompileFleetFormations();
    if (!defaultFleetFormation) Log::Error("No default fleet formation found");

    WaypointController->Init();
    advDialogController->Init();
    EnvironmentController->Init();
    npcPathfindingController->Init();

    LoadWorldData();
    CompatibleComponentCacher->Cache();
    Stats->Init();
    barNamesController->LoadNames();
    outlawNamesController->LoadNames();
    activeSectorData->Init(*this);
    TakeOverCamera();
    CompileShipStrategies();
    CompileShipEffectiveness();
    hudCamera->Init();
    if (const Ref<IGameScreens> screens = Port<IGameScreens>::Get()) screens->LoadScreens(*this);
    // Must stay last, because it tells callers of HasInitialized that every step above has
    // completed.
    hasInitialized = true;
}

void EngineKVO::InitialisePools() {
    for (const char* folder : PooledFolders) Pooler->CreatePool(std::string(WorldDataFolder) + folder, CopiesPerPool);
}

// The camera belongs to the GameController, so the engine only borrows it, remembers its particle
// systems and MainCamera component, and switches it off. Inactive particle systems are included so
// that those switched off at this moment are remembered too. NotifyWorldLoadedAndReady switches
// the camera on again.
void EngineKVO::TakeOverCamera() {
    SceneObject& camera = GameController::Instance()->GetMainCamera()->GetObject();
    cameraParticleSystems = camera.GetComponentsInChildren<CustomParticles>(Inactive::Include);
    camera.SetActive(false);  // until the world is ready
    mainCamera = camera.GetComponent<MainCamera>();
}

void EngineKVO::NotifyWorldLoadedAndReady() {
    Log::Info("Engine: NotifyWorldLoadedAndReady");
    // A pause made during loading is kept; any other scale, such as 4, goes back to 1.
    if (!IsPaused()) Time::SetScale(1);
    // Listeners and the turret spawning below run while LoadedAndReady is still false; code that
    // waits for that flag therefore sees a world they have already finished with.
    WorldLoaded(*this);
    if (turretControllerSpawner) TurretControllerSpawner::SpawnTurretNpcs(*this);
    loadedAndReady = true;
    GameController::Instance()->GetMainCamera()->GetObject().SetActive(true);
}

GameSettings& EngineKVO::GetGameSettings() const { return GameSettings::Current(); }
PerformanceSettings& EngineKVO::GetPerformanceSettings() const { return *GetGameSettings().performanceSettings; }
const DateAndTimeUtils& EngineKVO::GetDateTimeUtils() const { return modules->Calendar; }
AsteroidRespawner& EngineKVO::GetAsteroidRespawner() const { return modules->Asteroids; }
CachedFleetSettingsController& EngineKVO::GetCachedFleetSettingsController() const {
    return modules->CachedFleetSettings;
}
DestroyedUnitInfoController& EngineKVO::GetDestroyedUnitInfoController() const { return modules->Wrecks; }
DitchUnitCleanupModule& EngineKVO::GetDitchUnitCleanupModule() const { return modules->DitchedUnits; }
DitchUnitModule& EngineKVO::GetDitchUnitModule() const { return modules->Ditching; }
MissileLockController& EngineKVO::GetMissileLockController() const { return modules->MissileLocks; }
RecentWormholeEntries& EngineKVO::GetRecentWormholeEntries() const { return modules->WormholeEntries; }
TraderHeatmapModule& EngineKVO::GetTraderHeatmapModule() const { return modules->TraderHeatmap; }
UnitCaptureModule& EngineKVO::GetUnitCaptureModule() const { return modules->Captures; }
UnitRecentAttacksLogsByInflictor& EngineKVO::GetUnitRecentAttacksLogsByInflictor() const { return modules->Attacks; }

bool EngineKVO::IsPaused() const { return Time::GetScale() == 0; }

// Unpausing gives normal speed, not the earlier one: pausing at scale 4 and toggling back ends at
// 1. Use Resume to return to a particular scale.
void EngineKVO::SetIsPaused(bool paused) { Time::SetScale(paused ? 0 : 1); }

void EngineKVO::TogglePause() { SetIsPaused(!IsPaused()); }

void EngineKVO::Pause() { SetIsPaused(true); }

void EngineKVO::Resume(float timeScale) {
    // Zero would be a pause and a negative scale has no meaning, so both are logged and the
    // current scale stays.
    if (timeScale > 0)
        Time::SetScale(timeScale);
    else
        Log::Error("Should not resume at time scale of {0}", timeScale);
}

void EngineKVO::ExitHypersleepIfActive() {
    // Only a speed-up is undone: 8 becomes 1, while a pause at 0 or a slow motion of 0.5 is left
    // alone.
    if (Time::GetScale() > 1) Time::SetScale(1);
}

int EngineKVO::GetGameDay() const { return DateAndTimeUtils::GetGameWorldDay(ScenarioElapsedTime); }

void EngineKVO::ChangeScenarioElapsedTime(double seconds) {
    ScenarioElapsedTime = seconds;
    // Moved along with the clock; otherwise a jump from 100 to 5000 would look like 4900 seconds
    // without an autosave.
    TimeOfLastAutoSave = seconds;
}

void EngineKVO::AutoSaveIfPossible(std::function<void(bool saved)> done) {
    const bool refused = !world->GetPermissions().AllowSaving || !world->scenarioInfo;
    // Only the missing scenario info is worth a warning; a world that forbids saving is refused
    // without one.
    if (world->GetPermissions().AllowSaving && !world->scenarioInfo)
        Log::Warning("Not saving. World scenario info required");
    if (refused) {
        if (done) done(true);
        return;
    }
    if (const Ref<IGameView> view = Port<IGameView>::Get()) view->ShowSaving();
    // The callback takes over `done`, which is empty or unspecified in this method afterwards and
    // must not be called below.
    EngineIO::StartAutoSave(*this, [done = std::move(done)](bool saved, const std::optional<std::string>&) {
        // The log alone would leave the player believing that the game is kept.
        if (!saved) Notices::Show(AutoSaveFailedMessage);
        if (done) done(saved);
    });
    // Counted from the start of the save and whatever its outcome; a refused save returned earlier
    // and leaves the time unchanged.
    TimeOfLastAutoSave = ScenarioElapsedTime;
}

// Builds the name from title, day and pilot: title "Rim", day 12 and pilot "Ada" give
// "Rim_Day12_Ada". Without a world only the pilot's name is used, and without a pilot or with an
// empty name the default stands in.
std::string EngineKVO::GetSaveFileName() const {
    const Ref<Person> pilot = GetLocalPerson();
    std::string name = pilot && !pilot->Name.empty() ? pilot->Name : GameController::DefaultPilotNameValue;
    if (world) name = Format("{0}_Day{1}_{2}", world->scenarioInfo->Title, GetGameDay(), name);

    // Path separators, the other characters Windows refuses in file names, and the delete
    // character. Replacement comes after formatting, so title and pilot name are both covered:
    // "A/B: C" becomes "A_B_ C".
    constexpr std::string_view Forbidden = "/\\:*?\"<>|\x7f";
    std::ranges::replace_if(
        name, [&](unsigned char c) { return c < ' ' || Forbidden.find(c) != Forbidden.npos; }, '_');
    return name;
}
