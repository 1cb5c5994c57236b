#pragma once

#include "Platform/Scene/Component.h"

// Removes abandoned ships that nobody has claimed.
class DitchUnitCleanupModule {
public:
    void Update();
};
