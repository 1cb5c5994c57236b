#pragma once

#include "UI/EngineScreen.h"

class Unit;

// Everything that the player can do with one unit.
class UnitContextMenuScreen : public EngineScreen {
    COMPONENT(UnitContextMenuScreen, EngineScreen)

public:
    Ref<Unit> unit;
};
