#pragma once

#include "UI/EngineScreen.h"

class Unit;

// The ships that a dealer offers.
class ShipTradeScreen : public EngineScreen {
    COMPONENT(ShipTradeScreen, EngineScreen)

public:
    Ref<Unit> ShipTraderUnit;
};
