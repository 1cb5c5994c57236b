#pragma once

#include "UI/EngineScreen.h"

class Unit;

// Describes one unit.
class UnitInfoScreen : public EngineScreen {
    COMPONENT(UnitInfoScreen, EngineScreen)

public:
    Ref<Unit> unit;
};
