#pragma once

#include "UI/EngineScreen.h"

// The player's log, and the way to the information screens.
class LogScreen : public EngineScreen {
    COMPONENT(LogScreen, EngineScreen)
};
