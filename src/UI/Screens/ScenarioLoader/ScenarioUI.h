#pragma once

#include <memory>

enum class EngineLaunchSource;
struct ScenarioLoadData;

// The shared step with which the game's lists start a new game, remembering where it was started from.
namespace ScenarioUI {

void PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchSource);

}  // namespace ScenarioUI
