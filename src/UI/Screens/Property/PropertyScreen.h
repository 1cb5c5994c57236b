#pragma once

#include "UI/EngineScreen.h"

class Sector;

// The list of everything that the player owns.
class PropertyScreen : public EngineScreen {
    COMPONENT(PropertyScreen, EngineScreen)

public:
    void ResetFiltersWhenShown();
    void SetSectorFilter(Ref<Sector> sector);
};
