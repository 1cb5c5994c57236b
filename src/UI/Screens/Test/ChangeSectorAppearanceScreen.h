#pragma once

#include "UI/EngineScreen.h"

// Edits a sector's sky in god mode.
class ChangeSectorAppearanceScreen : public EngineScreen {
    COMPONENT(ChangeSectorAppearanceScreen, EngineScreen)
};
