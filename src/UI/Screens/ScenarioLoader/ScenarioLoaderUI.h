#pragma once

#include "Platform/Scene/Component.h"

class ScenarioInfo;
struct EngineSaveGameHeader;
struct ScenarioLoadData;
struct SceneLoad;

// The one way into any scenario: it stops time, shows the loading screen and, a moment later, swaps the scenes.
class ScenarioLoaderUI : public Component {
    COMPONENT(ScenarioLoaderUI, Component)

public:
    float LoadScenarioDelay = 1;  // real seconds
    Event<ScenarioLoaderUI&, const ScenarioLoadData&> LoadingScenario;

    // True when the request is accepted. It replaces one that is still waiting.
    bool TryLoadScenario(std::shared_ptr<ScenarioLoadData> loadData);
    bool TryLoadScenario(Ref<ScenarioInfo> scenario);
    bool TryLoadScenario(const EngineSaveGameHeader& header);
    bool IsLoading() const;

    // Tells the player that the scenario cannot start, and then leads back to the main menu.
    static void ReportFailedStart(const std::string& cause);

protected:
    void OnUpdate() override;

private:
    void QueueSceneLoad(std::shared_ptr<ScenarioLoadData> loadData);
    void FinishSceneLoad();

    std::shared_ptr<const SceneLoad> loadOperation;
    std::shared_ptr<ScenarioLoadData> queuedLoadData;
    double loadScenarioTime = 0;
};
