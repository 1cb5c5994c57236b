#pragma once

#include <functional>
#include <vector>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Scene/Port.h"
#include "Support/ExpectedError.h"
#include "Support/SceneTest.h"
#include "UI/GameView.h"

class ScenarioInfo;
class Unit;

// A test in the real application, on the shipped content and an empty data folder, before any scenario has started.
// The interface stands at the size that the screens' tests are laid out at, 1028.6 units high, as if the player had
// chosen it on the first run.
class BootedTest : public SceneTest {
protected:
    BootedTest();
    ~BootedTest() override;

    static constexpr float InterfaceSize = 0.71428591f;  // as CanvasHeight01

    static GameController& Game() { return *GameController::Instance(); }
    static IScenarioLoader& Loader() { return *Port<IScenarioLoader>::Get(); }
    static GameSettings& Settings() { return GameSettings::Current(); }
    static EngineKVO& Engine() { return *EngineKVO::Instance(); }
    static WorldBase& CurrentWorld() { return *Engine().GetWorld(); }
    static GameView& View() { return *GameView::Instance(); }

    // False when the condition has not come true within that many real seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    // Lets scenario time pass in frames as long as the clock allows, which is six times cheaper than StepSeconds.
    void FastForward(float seconds);

    // These return once the world is ready or has failed to start. A world with a player then waits in its intro.
    void StartScenario(std::shared_ptr<ScenarioLoadData> request);
    void StartScene(const std::string& yaml, int seed = 1);  // a scene that starts "from: Scenes/_World"
    void WaitForWorld();
    void SkipIntro();
    // Starts a shipped scenario at seed 1 and returns past its intro, once its objectives are being played.
    void StartShippedScenario(const Ref<ScenarioInfo>& scenario);
    // The ships and stations of every faction at war with the player's.
    static std::vector<Ref<Unit>> HostileShipsAndStations();

    void Restart();  // ends the application and boots it again on the same data folder

    // Saves the running game as the pause menu does and returns the file; then continues it in a restarted
    // application, past its intro with the clock running. `prepare` may change the request, or the templates,
    // before the world starts.
    std::string SaveGame();
    // The same load, stopped at the intro: not a frame of play has passed since the file was read.
    void LoadAfterRestart(const std::string& path, const std::function<void(ScenarioLoadData&)>& prepare = {});
    void ContinueAfterRestart(const std::string& path, const std::function<void(ScenarioLoadData&)>& prepare = {});

private:
    void Boot();
};
