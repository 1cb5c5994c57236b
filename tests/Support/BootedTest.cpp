/*
 * Runs the whole application for a test and moves it on frame by frame until a condition holds.
 * Each way to start a world, whether from a scene, a shipped scenario or a saved game, fills a
 * ScenarioLoadData and hands it to StartScenario, which returns once loading is over. A restart
 * unloads every scene and boots again, and the accessors then look the instances up anew. A boot,
 * load or start that does not succeed mostly ends in an exception, which fails the test at once.
 */
#include "Support/BootedTest.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Preferences.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Startup/LoadingScreenUI.h"
#include "UI/UIController.h"

// Boot has to come first, since the game controller and the interface that the next lines use
// appear only during it. Restart calls Boot alone, so these lines are not repeated there.
BootedTest::BootedTest() {
    Boot();
    Game().CanvasHeight01 = InterfaceSize;
    Game().SaveCanvasHeight();
    UIController::Instance()->screenScaler->ScaleScreens();
}

// LoadData is static and would outlive this test, so it is cleared to keep one test's request from
// reaching the next.
BootedTest::~BootedTest() { WorldBase::LoadData.reset(); }

void BootedTest::Boot() {
    Instantiate(*Content::Require<SceneObject>("Prefabs/Application/GameController"));
    if (!StepUntil([] { return UIController::Instance() && UIController::Instance()->HasLoaded(); }))
        throw std::runtime_error("The interface did not load");
}

void BootedTest::Restart() {
    // Saving comes before the unloading and reloading before the boot, so the new application
    // starts from what was stored rather than from values left in memory.
    Preferences::Save();
    Scenes::UnloadAll();
    Preferences::Reload();
    Boot();
}

bool BootedTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The limit becomes a number of frames. The condition is asked before each one, so one that
    // already holds costs no frame, and once more after the last.
    for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0 && !condition(); --frames) StepFrames();
    return condition();
}

void BootedTest::FastForward(float seconds) {
    // Time passes in whole frames, so a request shorter than half of the longest frame rounds to
    // none.
    for (int frames = RoundToInt(seconds / Time::LongestFrame); frames > 0; --frames)
        application.Step(Time::LongestFrame);
}

void BootedTest::StartScenario(std::shared_ptr<ScenarioLoadData> request) {
    if (!Loader().TryLoadScenario(std::move(request))) throw std::runtime_error("The loader refused the scenario");
    WaitForWorld();
}

void BootedTest::WaitForWorld() {
    if (!StepUntil([] { return !Loader().IsLoading() && !EngineKVO::IsLoading() && !LoadingScreenUI::Instance(); }))
        throw std::runtime_error("The world did not start");
}

// The scene stands in for the custom scenario's, so that a saved test world can be loaded again.
void BootedTest::StartScene(const std::string& yaml, int seed) {
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->CustomSeed = seed;
    // The template must be in place before the loader is asked to open the scene of that name.
    Content::DefineTemplate("Scenes/" + request->scenarioInfo->TargetSceneName, yaml);
    StartScenario(request);
}

void BootedTest::SkipIntro() {
    View().GetCinematicScreen()->Finish();
    StepFrames();
}

std::string BootedTest::SaveGame() {
    std::optional<std::string> message;
    // A failed save marks the test as failed without stopping it. The path comes from the world's
    // load data, not from the save call.
    EXPECT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    return CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
}

void BootedTest::LoadAfterRestart(const std::string& path, const std::function<void(ScenarioLoadData&)>& prepare) {
    Restart();
    const auto header = SaveGameUtilities::LoadHeader(path);
    if (!header) throw std::runtime_error("No saved game at " + path);
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = path;
    request->SaveVersion = header->SaveVersion;
    // Runs after the request is filled in, so its changes win over the values above.
    if (prepare) prepare(*request);
    StartScenario(request);
    // The wait in StartScenario only looks for the end of loading, which a failed load reaches
    // too, so failure has to be asked for separately.
    if (EngineKVO::LoadFailed()) throw std::runtime_error("The saved game did not load: " + path);
}

void BootedTest::ContinueAfterRestart(const std::string& path, const std::function<void(ScenarioLoadData&)>& prepare) {
    LoadAfterRestart(path, prepare);
    // A loaded game opens on its intro with the clock stopped; the player skips it to fly on.
    if (View().GetCinematicScreen()->IsPlaying()) SkipIntro();
    if (Time::GetScale() <= 0 || Engine().IsPaused()) throw std::runtime_error("The loaded game does not run: " + path);
}

void BootedTest::StartShippedScenario(const Ref<ScenarioInfo>& scenario) {
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = scenario;
    request->CustomSeed = 1;
    StartScenario(request);
    // ASSERT leaves only this function; a caller that must not go on after a failure has to check
    // for it.
    ASSERT_EQ(CurrentWorld().scenarioInfo, scenario) << scenario->Title;
    SkipIntro();
    ASSERT_TRUE(StepUntil([] { return CurrentWorld().GetObjectiveState() == ScenarioState::Playing; }))
        << scenario->Title;
}

std::vector<Ref<Unit>> BootedTest::HostileShipsAndStations() {
    const EngineKVO& engine = Engine();
    std::vector<Ref<Unit>> hostile;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        // The player's own faction is passed over before its relation to itself is asked.
        if (faction == engine.GetLocalFaction() ||
            faction->GetNeutralityWith(engine.GetLocalFaction()) != Neutrality::Hostile)
            continue;
        for (const Ref<Unit>& unit : faction->GetUnits())
            if (unit->IsValidAndNotDestroyed() && UnitExtensions::IsStationOrShip(*unit)) hostile.push_back(unit);
    }
    return hostile;
}
