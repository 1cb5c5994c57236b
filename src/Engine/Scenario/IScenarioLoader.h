#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Platform/Scene/Ref.h"

class ScenarioInfo;
struct EngineSaveGameHeader;
struct ScenarioLoadData;

// Starting a scenario, which the application does for the engine: it stops time, shows the loading screen and, a
// moment later, swaps the scenes. The engine asks for one when the player retries, respawns from the last save or
// leaves for the menu, and reports a scenario that failed to start. Without the application (the tools, most tests)
// none starts.
class IScenarioLoader {
public:
    virtual ~IScenarioLoader() = default;

    // True when the request is accepted. It replaces one that is still waiting.
    virtual bool TryLoadScenario(std::shared_ptr<ScenarioLoadData> loadData) = 0;
    virtual bool TryLoadScenario(Ref<ScenarioInfo> scenario) = 0;
    virtual bool TryLoadScenario(const EngineSaveGameHeader& header) = 0;
    virtual bool IsLoading() const = 0;

    // Tells the player that the scenario cannot start, and then leads back to the main menu. When it was a saved game
    // that has a backup of its own, the player may load the backup instead.
    virtual void ReportStartFailure(const std::exception& error, const std::string& savePath) = 0;
};
