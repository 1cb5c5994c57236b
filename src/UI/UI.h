#pragma once

#include "Platform/Scene/Ref.h"

class AudioClip;
class ScreenNavigator;

// Questions and shortcuts that any part of the interface may need.
namespace UI {

bool IsMobileDevice();
bool IsTouchInputEnabled();
ScreenNavigator& GetNavigator();
void QuitToMainMenu();
void PlayButtonSound(Ref<AudioClip> clip);  // unless the player has turned those off

}  // namespace UI
