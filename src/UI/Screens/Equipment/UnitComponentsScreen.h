#pragma once

#include "UI/EngineScreen.h"

class Unit;

// The equipment that a unit carries.
class UnitComponentsScreen : public EngineScreen {
    COMPONENT(UnitComponentsScreen, EngineScreen)

public:
    Ref<Unit> unit;
};
