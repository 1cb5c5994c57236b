#pragma once

#include "UI/EngineScreen.h"

class UnitClass;

// Places a new station in the sector.
class BuildModePlacementScreen : public EngineScreen {
    COMPONENT(BuildModePlacementScreen, EngineScreen)

public:
    Ref<UnitClass> unitClass;
};
