#pragma once

#include "UI/EngineScreen.h"

// Announces victory or defeat.
class EndGameUI : public EngineScreen {
    COMPONENT(EndGameUI, EngineScreen)
};
