#pragma once

#include "UI/EngineScreen.h"

// The screen on which conversations are held.
class DialogController : public EngineScreen {
    COMPONENT(DialogController, EngineScreen)
};
