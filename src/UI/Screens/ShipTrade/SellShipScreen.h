#pragma once

#include "UI/EngineScreen.h"

// Sells the player's ships to a dealer.
class SellShipScreen : public EngineScreen {
    COMPONENT(SellShipScreen, EngineScreen)
};
