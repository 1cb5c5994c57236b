/*
 * Runs two start-up steps as per-frame checks: a timed splash that hands over to a named scene,
 * and a wait for both controllers and a loaded interface. The wait destroys its own component
 * before it opens the next scene, so the choice is not made again on later frames.
 */
#include "UI/Startup/LandingScreen.h"

#include "Engine/Application/GameController.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Scenes.h"
#include "UI/Controls/Fader.h"
#include "UI/ScreenNames.h"
#include "UI/UI.h"
#include "UI/UIController.h"

DESCRIBE(LogoSplash) { schema.Fields(REQUIRED(TargetSceneName), FIELD(StartDelay), FIELD(SkipWithMouse)); }
DESCRIBE(LandingScreen) {}

void LogoSplash::OnStarted() {
    Fader::OnStarted();
    startTime = Time::Now();
}

void LogoSplash::OnUpdating() {
    // With a StartDelay of 1, a splash started at time 5 begins on the first update after 6.
    if (GetState() == SplashState::NotStarted && Time::Now() - startTime > StartDelay)
        StartAnimation();
    else if (GetState() == SplashState::Started && SkipWithMouse && Input::IsMouseButtonHeld(MouseButton::Left))
        FinishAnimation();
}

void LogoSplash::OnFinished() { Scenes::LoadAsync(TargetSceneName); }

bool LandingScreen::ShouldShowScaleScreen() { return GameController::Instance()->IsFirstRun(); }

void LandingScreen::OnUpdate() {
    const Ref<UIController> controller = UIController::Instance();
    if (!GameController::Instance() || !controller || !controller->HasLoaded()) return;
    Destroy(*this);
    if (ShouldShowScaleScreen())
        Scenes::LoadAsync(ScreenNames::UIScaleScreenName);
    else
        UI::QuitToMainMenu();
}
