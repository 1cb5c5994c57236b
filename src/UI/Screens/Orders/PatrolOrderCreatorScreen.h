#pragma once

#include "UI/EngineScreen.h"

// Edits the route of a patrol.
class PatrolOrderCreatorScreen : public EngineScreen {
    COMPONENT(PatrolOrderCreatorScreen, EngineScreen)
};
