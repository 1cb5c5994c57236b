#pragma once

#include "Platform/Scene/Component.h"

// Refills mined-out asteroid fields over time.
class AsteroidRespawner {
public:
    void Update();
};
