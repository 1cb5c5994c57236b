#pragma once

#include "Engine/Scenario/World.h"

// The common base of the open-ended universe games.
class WorldAdvanced : public World {
    COMPONENT(WorldAdvanced, World)
};
