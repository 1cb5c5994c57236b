#pragma once

#include "Engine/Scenario/IScenarioLoader.h"
#include "Platform/Scene/Component.h"

struct SceneLoad;

// The one way into any scenario: it stops time, shows the loading screen and, a moment later, swaps the scenes. The
// engine reaches it as its IScenarioLoader, the interface's screens too.
class ScenarioLoaderUI : public Component, public IScenarioLoader {
    COMPONENT(ScenarioLoaderUI, Component)

public:
    float LoadScenarioDelay = 1;  // real seconds
    Event<ScenarioLoaderUI&, const ScenarioLoadData&> LoadingScenario;

    bool TryLoadScenario(std::shared_ptr<ScenarioLoadData> loadData) override;
    bool TryLoadScenario(Ref<ScenarioInfo> scenario) override;
    bool TryLoadScenario(const EngineSaveGameHeader& header) override;
    bool IsLoading() const override;
    void ReportStartFailure(const std::exception& error, const std::string& savePath) override;

    // Reads the whole of a save before anything of the running game is given up: a damaged one is refused with its
    // reason, and the game in progress goes on. True when it was refused.
    static bool RefuseDamagedSave(const std::string& savePath);
    // The same, for a load that follows at once: its own check then takes a file unchanged since this one as whole.
    static bool RefuseDamagedSaveAheadOfLoading(const std::string& savePath);

protected:
    void OnUpdate() override;

private:
    void QueueSceneLoad(std::shared_ptr<ScenarioLoadData> loadData);
    void FinishSceneLoad();
    // Logs the cause, tells the player what they are to know of it, and then leads back to the main menu; when that
    // was the main menu itself, the game closes instead. When it was a saved game that has a backup of its own, the
    // player may load the backup.
    void ReportFailedStart(const std::string& cause, const std::string& told, const std::string& savePath = {});
    // A message that the game cannot start, offering the save's backup when there is one. `done` follows the answer
    // unless the backup was chosen.
    static void ShowFailedStart(const std::string& cause, const std::string& savePath, std::function<void()> done);
    static void LoadBackup(const std::string& backupPath);

    std::shared_ptr<const SceneLoad> loadOperation;
    std::shared_ptr<ScenarioLoadData> queuedLoadData;
    Ref<ScenarioInfo> startingScenario;  // of the last load queued
    double loadScenarioTime = 0;
};
