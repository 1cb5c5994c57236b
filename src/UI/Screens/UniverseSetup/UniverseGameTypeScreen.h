#pragma once

#include "UI/ScreenBase.h"

class ScenarioInfo;
class WorldSeedSettings;

// Chooses the player's starting role in a universe.
class UniverseGameTypeScreen : public ScreenBase {
    COMPONENT(UniverseGameTypeScreen, ScreenBase)

public:
    void SetUniverseScenarioData(Ref<ScenarioInfo> scenario, Ref<WorldSeedSettings> seedSettings);
};
