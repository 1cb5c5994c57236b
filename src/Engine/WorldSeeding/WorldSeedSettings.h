#pragma once

#include "Platform/Scene/Component.h"

class ScenarioOptions;
class WorldDiscoverySettings;
class WorldGeneratorSettings;

// The settings of one world's seeding layers.
class WorldSeedSettings : public Component {
    COMPONENT(WorldSeedSettings, Component)

public:
    Ref<ScenarioOptions> scenarioOptions;
    Ref<WorldDiscoverySettings> DiscoverySettings;
    Ref<WorldGeneratorSettings> worldGeneratorSettings;
};
