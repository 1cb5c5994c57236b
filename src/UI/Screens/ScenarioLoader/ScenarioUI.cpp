/*
 * Starts a new game after noting on the GameController where it was launched and which scenario is
 * being tried; the notes come first because the load then moves loadData away.
 */
#include "UI/Screens/ScenarioLoader/ScenarioUI.h"
#include "Engine/Application/GameController.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"

namespace ScenarioUI {

void PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchSource) {
    GameController& game = *GameController::Instance();
    game.LaunchOrigin = launchSource;
    game.LastAttemptedScenario = loadData->scenarioInfo;
    game.LastAttemptedScenarionCompleted = false;
    game.ScenarioLoader->TryLoadScenario(std::move(loadData));
}

}  // namespace ScenarioUI
