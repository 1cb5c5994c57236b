#pragma once

#include "UI/EngineScreen.h"

// The player's missions.
class MissionsScreen : public EngineScreen {
    COMPONENT(MissionsScreen, EngineScreen)
};
