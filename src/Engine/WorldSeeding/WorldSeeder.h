#pragma once

#include "Platform/Scene/Component.h"

class WorldBase;
class WorldSeedSettings;

// Populates a new universe by running its seeding layers in order.
class WorldSeeder : public Component {
    COMPONENT(WorldSeeder, Component)

public:
    Ref<WorldSeedSettings> Settings;

    void SeedWorld(WorldBase& world);
};
