#pragma once

#include "UI/EngineScreen.h"

class CargoClass;
class Unit;

// Buys and sells one kind of cargo.
class CargoTradeItemScreen : public EngineScreen {
    COMPONENT(CargoTradeItemScreen, EngineScreen)

public:
    Ref<Unit> DockedUnit, DockUnit;
    Ref<CargoClass> cargoClass;
};
