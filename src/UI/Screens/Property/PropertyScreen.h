#pragma once

#include "UI/EngineScreen.h"

// The list of everything that the player owns.
class PropertyScreen : public EngineScreen {
    COMPONENT(PropertyScreen, EngineScreen)

public:
    void ResetFiltersWhenShown();
};
