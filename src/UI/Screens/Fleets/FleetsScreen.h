#pragma once

#include "UI/EngineScreen.h"

// The list of the player's fleets.
class FleetsScreen : public EngineScreen {
    COMPONENT(FleetsScreen, EngineScreen)

public:
    void ResetFiltersWhenShown();
};
