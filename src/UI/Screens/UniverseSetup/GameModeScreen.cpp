/*
 * Opens the screen that belongs to the chosen kind of game; nothing is stored or passed on.
 */
#include "UI/Screens/UniverseSetup/GameModeScreen.h"

#include "Engine/Application/GameController.h"
#include "UI/Opening/OpenScreen.h"
#include "UI/Screens/UniverseSetup/UniverseSelectScreen.h"

// No button is subscribed in code, so a new mode needs an entry here besides its method.
DESCRIBE(GameModeScreen) {
    schema.Actions(ACTION(NavigateToUniverse), ACTION(NavigateToUniverseSandbox), ACTION(NavigateToScenarios),
                   ACTION(NavigateToTutorials), ACTION(NavigateToSkirmish), ACTION(NavigateToBattles));
}

// Opened by its screen type, while the modes below go through helpers of the navigator.
void GameModeScreen::NavigateToUniverse() { ScreenNavigatorExtensions::Show<UniverseSelectScreen>(); }
void GameModeScreen::NavigateToUniverseSandbox() { ScreenNavigatorExtensions::ShowSandboxSettingsScreen(); }
void GameModeScreen::NavigateToScenarios() { ScreenNavigatorExtensions::ShowScenariosScreen(); }
void GameModeScreen::NavigateToTutorials() { ScreenNavigatorExtensions::ShowTutorialsScreen(); }
void GameModeScreen::NavigateToSkirmish() { ScreenNavigatorExtensions::ShowSkirmishSetupScreen(); }
void GameModeScreen::NavigateToBattles() { ScreenNavigatorExtensions::ShowBattlesScreen(); }
