#pragma once

#include "Common/Version.h"
#include "Engine/Scenario/SkirmishScenarioParams.h"

class ScenarioInfo;
class Sector;
class UniverseGameTypeInfo;
class WorldSeedSettings;

// A request to start a scenario, as a new game or from a saved one.
struct ScenarioLoadData {
    virtual ~ScenarioLoadData() = default;

    std::string FullSaveGamePath;  // empty for a new game
    Ref<ScenarioInfo> scenarioInfo;
    Version SaveVersion;
    Ref<WorldSeedSettings> SeedSettings;  // none keeps the world's own
    int CustomSeed = -1;                  // when negative, the world draws a seed and stores it here
};

struct SkirmishScenarioData : ScenarioLoadData {
    Ref<Sector> sector;  // a template
    std::vector<SkirmishTeamParams> Teams;
    bool RandomShipComponents = false;
};

struct UniverseScenarioData : ScenarioLoadData {
    Ref<UniverseGameTypeInfo> GameTypeInfo;
    std::string PilotName;  // empty for the default name
};
