#pragma once

#include "UI/EngineScreen.h"

// Sets up a battle between teams of ships, or starts a random one at once.
class SkirmishSetupScreen : public EngineScreen {
    COMPONENT(SkirmishSetupScreen, EngineScreen)

public:
    static void PlayRandomSkirmish();
};
