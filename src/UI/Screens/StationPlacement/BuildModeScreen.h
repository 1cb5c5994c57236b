#pragma once

#include "UI/EngineScreen.h"

class UnitClass;

// The stations that the player can build.
class BuildModeScreen : public EngineScreen {
    COMPONENT(BuildModeScreen, EngineScreen)

public:
    Event<BuildModeScreen&, UnitClass&> BuildModeItemSelected;
};
