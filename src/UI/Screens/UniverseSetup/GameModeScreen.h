#pragma once

#include "UI/ScreenBase.h"

// What kind of game: a prepared universe, a sandbox, scenarios, tutorials, battles or a skirmish.
class GameModeScreen : public ScreenBase {
    COMPONENT(GameModeScreen, ScreenBase)

public:
    void NavigateToUniverse();
    void NavigateToUniverseSandbox();
    void NavigateToScenarios();
    void NavigateToTutorials();
    void NavigateToSkirmish();
    void NavigateToBattles();
};
