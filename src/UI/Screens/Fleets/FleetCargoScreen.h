#pragma once

#include "UI/EngineScreen.h"

class Fleet;

// The cargo of all of a fleet's ships.
class FleetCargoScreen : public EngineScreen {
    COMPONENT(FleetCargoScreen, EngineScreen)

public:
    Ref<Fleet> sourceFleet;
    bool NavigateBackWhenSourceInvaild = false;
};
