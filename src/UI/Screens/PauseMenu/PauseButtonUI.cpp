/*
 * Flips the engine's pause state each time its button is clicked, and does nothing when there is
 * no engine.
 */
#include "UI/Screens/PauseMenu/PauseButtonUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Platform/Widgets/Button.h"

DESCRIBE(PauseButtonUI) {}

void PauseButtonUI::OnCreated() {
    if (const Ref<Button> button = GetComponent<Button>()) button->Clicked.Subscribe(*this, &Self::TogglePause);
}

void PauseButtonUI::TogglePause() {
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) engine->SetIsPaused(!engine->IsPaused());
}
