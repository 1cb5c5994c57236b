#pragma once

#include "Platform/Scene/Component.h"

class ScenarioInfo;
struct EngineSaveGameHeader;
struct ScenarioLoadData;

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

protected:
    void OnUpdate() override;

private:
    void QueueSceneLoad(std::shared_ptr<ScenarioLoadData> loadData);

    std::shared_ptr<ScenarioLoadData> queuedLoadData;
    double loadScenarioTime = 0;
};
