/*
 * Runs the end of a scenario in two stages: a result text that fades in, then the buttons. The
 * frame update waits for the fade to finish or for a left click, and OnTextFadedIn then makes the
 * switch, recorded in hasShownButtons. The buttons' handlers only pass the player's choice to the
 * world, which is looked up anew for each.
 */
#include "UI/Screens/EndGame/EndGameUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Input/Input.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/ColourAnimations.h"

DESCRIBE(EndGameUI) {
    schema
        .Fields(REQUIRED(ScenarioStatusLabel), REQUIRED(TextFadeIn), REQUIRED(ScenarioButtonsRoot),
                REQUIRED(ScenarioContinueButton), REQUIRED(ScenarioRetryButton), REQUIRED(ScenarioQuitButton),
                FIELD(SkipFadeInButton))
        .Actions(ACTION(ScenarioContinueButton_Pressed), ACTION(ScenarioQuitButton_Pressed),
                 ACTION(ScenarioRetryButton_Activated));
}

namespace {

// Null without an engine as well as without a world, so callers need a single check.
Ref<WorldBase> World() {
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    return engine ? engine->GetWorld() : nullptr;
}

}  // namespace

void EndGameUI::awake() {
    EngineScreen::awake();
    ScenarioButtonsRoot->SetActive(false);
    ScenarioQuitButton->Clicked.Subscribe(*this, &Self::ScenarioQuitButton_Pressed);
    ScenarioContinueButton->Clicked.Subscribe(*this, &Self::ScenarioContinueButton_Pressed);
    ScenarioRetryButton->Clicked.Subscribe(*this, &Self::ScenarioRetryButton_Activated);
}

void EndGameUI::refresh() {
    EngineScreen::refresh();
    if (GetEng()) GetEng()->SetIsPaused(false);
    const Ref<WorldBase> world = World();
    const bool success = world && world->GetScenarioSuccess();
    // Set here, while the buttons' root is still hidden on first showing; the retry button is
    // decided later, in OnTextFadedIn.
    ScenarioContinueButton->GetObject().SetActive(CanContinue());
    ScenarioStatusLabel->SetText(success ? "Mission Accomplished" : "Mission Failed");
}

void EndGameUI::update() {
    EngineScreen::update();
    // Once the buttons are up, a left click must no longer count as skipping the fade.
    if (hasShownButtons) return;
    const bool pressed = Input::WasMouseButtonPressed(MouseButton::Left);
    if (pressed || TextFadeIn->IsComplete()) OnTextFadedIn();
}

void EndGameUI::OnTextFadedIn() {
    // After a skip the fade is still under way, so it is brought to its end first.
    TextFadeIn->Complete();
    const Ref<WorldBase> world = World();
    const bool success = world && world->GetScenarioSuccess();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : nullptr;
    // Retry is for defeats without permadeath: a loss with Permadeath set hides it, as does a win.
    // Missing options count as no permadeath, and a missing world counts as a defeat.
    ScenarioRetryButton->GetObject().SetActive(!success && !(options && options->Permadeath));
    hasShownButtons = true;
    ScenarioButtonsRoot->SetActive(true);
    TextFadeIn->GetObject().SetActive(false);
}

// Playing on is offered only after a win that the scenario allows to be played on. A press that reaches the button
// otherwise does nothing: after a defeat the player has no ship to fly, and the world would leave them in the game with
// no screen to leave by.
bool EndGameUI::CanContinue() const {
    const Ref<WorldBase> world = World();
    return world && world->GetScenarioSuccess() && world->GetPermissions().AllowContinueOnCompletion;
}

void EndGameUI::ScenarioContinueButton_Pressed() {
    if (!CanContinue()) return Log::Warning("{0}: Cannot play on after a scenario that was not won", GetObject());
    // CanContinue has just found a world, so this one needs no null check. True asks to play on,
    // where the quit button passes false.
    World()->NotifyPlayerRequireExit(true);
}

void EndGameUI::ScenarioQuitButton_Pressed() {
    if (const Ref<WorldBase> world = World()) world->NotifyPlayerRequireExit(false);
}

void EndGameUI::ScenarioRetryButton_Activated() {
    if (const Ref<WorldBase> world = World()) world->NotifyPlayerRequireRetry();
}
