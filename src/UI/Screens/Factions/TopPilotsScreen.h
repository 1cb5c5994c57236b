#pragma once

#include "UI/EngineScreen.h"

// The ranking of the pilots.
class TopPilotsScreen : public EngineScreen {
    COMPONENT(TopPilotsScreen, EngineScreen)
};
