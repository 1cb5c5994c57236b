/*
 * Forwards common interface requests to the input, game and navigator singletons.
 */
#include "UI/UI.h"

#include "Engine/Application/AudioHelper.h"
#include "Engine/Application/GameController.h"
#include "Platform/Input/Input.h"
#include "UI/ScreenNavigator.h"

namespace UI {

bool IsMobileDevice() { return Input::IsMobileDevice(); }

bool IsTouchInputEnabled() {
    const Ref<GameController> game = GameController::Instance();
    // A mobile device counts as touch even before the game controller exists; elsewhere its flag
    // decides.
    return IsMobileDevice() || (game && game->ForceTouchInputEnabled);
}

// Dereferences the instance, so the navigator must exist by now.
ScreenNavigator& GetNavigator() { return *ScreenNavigator::Instance(); }

void QuitToMainMenu() { GameController::Instance()->QuitToMainMenu(); }

void PlayButtonSound(Ref<AudioClip> clip) {
    const Ref<GameController> game = GameController::Instance();
    if (clip && game && game->PlayButtonSounds) AudioHelper::PlaySound(clip, 1);
}

}  // namespace UI
