#pragma once

#include "UI/EngineScreen.h"

class Unit;

// A dock's cargo market.
class CargoTradeScreen : public EngineScreen {
    COMPONENT(CargoTradeScreen, EngineScreen)

public:
    Ref<Unit> DockedUnit, DockUnit;
    bool InvalidateWhenUnitsNull = false;
};
