#pragma once

#include <string>

#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Content/Content.h"
#include "Support/BootedTest.h"

// Starts sandbox universes from the shipped seed settings, with some of their blocks written anew.
class SeededSandboxTest : public BootedTest {
protected:
    // `blocks` are lines of yaml such as "MineOrderSeederSettings: {ProbabilityOfSellingCargo: 1}".
    void StartSandbox(int seed, const std::string& blocks = {}) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = seed;
        if (!blocks.empty())
            request->SeedSettings =
                Content::DefineTemplate("Test/SeededSandbox", "from: Prefabs/Settings/WorldSeed\n" + blocks)
                    ->GetComponent<WorldSeedSettings>();
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }
};
