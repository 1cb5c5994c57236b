#pragma once

#include "UI/EngineScreen.h"

class Unit;

// What a scan of a unit shows.
class ShipScanScreen : public EngineScreen {
    COMPONENT(ShipScanScreen, EngineScreen)

public:
    Ref<Unit> unit;
};
