#pragma once

#include "UI/EngineScreen.h"

class Unit;
class UnitComponentTrader;

// Buys and sells a unit's equipment.
class ComponentTradeScreen : public EngineScreen {
    COMPONENT(ComponentTradeScreen, EngineScreen)

public:
    Ref<UnitComponentTrader> ComponentTrader;
    Ref<Unit> DockUnit, UpgradingUnit;
    bool IgnoreCompatibility = false;  // every component for every bay
    bool IgnoreCost = false;           // nothing is charged
};
