#pragma once

#include "UI/EngineScreen.h"

// The tools that change anything in the running game.
class GodModeScreen : public EngineScreen {
    COMPONENT(GodModeScreen, EngineScreen)
};
