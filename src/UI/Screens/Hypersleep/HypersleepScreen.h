#pragma once

#include "UI/EngineScreen.h"

// What the player sees while time runs fast.
class HypersleepScreen : public EngineScreen {
    COMPONENT(HypersleepScreen, EngineScreen)
};
