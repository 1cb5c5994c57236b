#pragma once

#include "UI/EngineScreen.h"

// The jobs on offer at a dock.
class JobBoardScreen : public EngineScreen {
    COMPONENT(JobBoardScreen, EngineScreen)
};
