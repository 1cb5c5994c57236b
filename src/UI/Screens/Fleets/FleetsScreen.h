#pragma once

#include "UI/EngineScreen.h"

class Sector;

// The list of the player's fleets.
class FleetsScreen : public EngineScreen {
    COMPONENT(FleetsScreen, EngineScreen)

public:
    void ResetFiltersWhenShown();
    void SetSectorFilter(Ref<Sector> sector);
};
