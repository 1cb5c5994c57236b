#pragma once

#include "UI/EngineScreen.h"

class Unit;

// What a unit has in its hold.
class UnitCargoScreen : public EngineScreen {
    COMPONENT(UnitCargoScreen, EngineScreen)

public:
    Ref<Unit> sourceUnit;
    bool NavigateBackWhenUnitInvaild = false;
};
