#pragma once

#include "UI/ScreenBase.h"

// The menu that stops a running game.
class PauseMenuUI : public ScreenBase {
    COMPONENT(PauseMenuUI, ScreenBase)

public:
    std::optional<bool> wasPaused;  // whether the clock already stood when the menu opened
};
