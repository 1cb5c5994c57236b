#pragma once

#include "UI/EngineScreen.h"

class Unit;

// The passengers aboard and those waiting at the dock.
class PassengersScreen : public EngineScreen {
    COMPONENT(PassengersScreen, EngineScreen)

public:
    Ref<Unit> CurrentUnit, DockUnit;
};
