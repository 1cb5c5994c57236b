#pragma once

#include "UI/EngineScreen.h"

// Calls a taxi for the player.
class RequestTaxiScreen : public EngineScreen {
    COMPONENT(RequestTaxiScreen, EngineScreen)
};
