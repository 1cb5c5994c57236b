/*
 * Going back resets the launch origin, where there is a game controller, and loads the menu scene
 * in place of the current one.
 */
#include "UI/Screens/EndGame/UIWinScreen.h"

#include "Engine/Application/GameController.h"
#include "Platform/Scene/Scenes.h"
#include "UI/ScreenNames.h"

DESCRIBE(UIWinScreen) {}

bool UIWinScreen::onNavigatingBack() {
    if (const Ref<GameController> game = GameController::Instance())
        game->LaunchOrigin = EngineLaunchSource::Unspecified;
    Scenes::Load(ScreenNames::MenuSceneName, SceneMode::Single);
    return false;
}
