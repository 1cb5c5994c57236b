#include "UI/Screens/EndGame/EndGameUI.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Input/Input.h"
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
    ScenarioContinueButton->GetObject().SetActive(success && world->GetPermissions().AllowContinueOnCompletion);
    ScenarioStatusLabel->SetText(success ? "Mission Accomplished" : "Mission Failed");
}

void EndGameUI::update() {
    EngineScreen::update();
    if (hasShownButtons) return;
    const bool pressed = Input::WasMouseButtonPressed(MouseButton::Left);
    if (pressed || TextFadeIn->IsComplete()) OnTextFadedIn();
}

void EndGameUI::OnTextFadedIn() {
    TextFadeIn->Complete();
    const Ref<WorldBase> world = World();
    const bool success = world && world->GetScenarioSuccess();
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : nullptr;
    ScenarioRetryButton->GetObject().SetActive(!success && !(options && options->Permadeath));
    hasShownButtons = true;
    ScenarioButtonsRoot->SetActive(true);
    TextFadeIn->GetObject().SetActive(false);
}

void EndGameUI::ScenarioContinueButton_Pressed() {
    if (const Ref<WorldBase> world = World()) world->NotifyPlayerRequireExit(true);
}

void EndGameUI::ScenarioQuitButton_Pressed() {
    if (const Ref<WorldBase> world = World()) world->NotifyPlayerRequireExit(false);
}

void EndGameUI::ScenarioRetryButton_Activated() {
    if (const Ref<WorldBase> world = World()) world->NotifyPlayerRequireRetry();
}
