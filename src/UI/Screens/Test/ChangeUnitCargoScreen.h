#pragma once

#include "UI/EngineScreen.h"

class Unit;

// Edits a unit's cargo in god mode.
class ChangeUnitCargoScreen : public EngineScreen {
    COMPONENT(ChangeUnitCargoScreen, EngineScreen)

public:
    Ref<Unit> unit;
};
