/*
 * Decides what the player sees while an engine runs, and owns the link between the cinematic
 * screen and that engine. LoadScreens replaces the screen and forwards its end to the engine, and
 * CloseScreens removes it. Between the two, SetUIFromPlayerStatus picks the HUD, the docked view
 * or the end screen from the state of the world and the player's unit. The remaining methods pass
 * questions to the navigator or create faders from prefabs.
 */
#include "UI/GameView.h"

#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "UI/Controls/CreditsAnimation.h"
#include "UI/Controls/SavingGameIcon.h"
#include "UI/Controls/SimpleFader.h"
#include "UI/EngineScreen.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/EndGame/EndGameUI.h"
#include "UI/Screens/Hypersleep/HypersleepHelper.h"
#include "UI/UI.h"
#include "UI/UIController.h"

namespace {

Ref<GameView> gameViewInstance;

}  // namespace

DESCRIBE(GameView) {
    schema.Fields(FIELD(IntroFaderPrefab), FIELD(SceneTransitionFaderPrefab),
                  FIELD(MissionCompleteTransitionFaderPrefab));
}

Ref<GameView> GameView::Instance() { return gameViewInstance; }

// The latest view created becomes the shared instance; before that, Instance returns null.
void GameView::OnCreated() { gameViewInstance = this; }

// Dereferences the instance unchecked, so callers need a running engine.
EngineKVO& GameView::Engine() { return *EngineKVO::Instance(); }

void GameView::LoadScreens(EngineKVO& engine) {
    // The old screen may outlive this call, and its end must no longer reach this view.
    if (cinematicScreen) cinematicScreen->Finished.Unsubscribe(*this);
    cinematicScreen = EngineScreen::LoadFor<CinematicScreen>(engine);
    creditsAnimation = engine.GetObject().GetComponent<CreditsAnimation>();
    cinematicScreen->Finished.Subscribe(*this, [](CinematicScreen& screen) {
        // Notifies the engine that the finished screen belongs to, which need not be the one last
        // loaded.
        if (const Ref<EngineKVO> shown = screen.GetEng()) shown->NotifyCinematicFinished();
    });
}

void GameView::CloseScreens(EngineKVO& engine) {
    // The check on the engine matters when a new one has loaded its screens before the old one
    // closes: the old engine's call then leaves the new screen alone.
    if (cinematicScreen && cinematicScreen->GetEng() == &engine) Destroy(cinematicScreen->GetObject());
}

// The order of the tests is the priority. An intro is left undisturbed, a completed scenario shows
// its end screen, and hypersleep holds back the rest unless the caller forces an exit. Only then
// does the unit count: a destroyed one changes nothing, one the player can pilot gets the HUD, and
// otherwise the docked view opens with the camera in orbit.
void GameView::SetUIFromPlayerStatus(bool forceExitFromHypersleep) {
    EngineKVO& engine = Engine();
    const ScenarioState state = engine.GetWorld()->GetObjectiveState();
    if (state == ScenarioState::Intro) return;
    if (state == ScenarioState::Complete) {
        // The end screen is only made active again if it is already loaded; it is not opened from
        // here.
        if (const auto endScreen = UI::GetNavigator().GetLoadedScreen<EndGameUI>())
            endScreen->GetObject().SetActive(true);
        return;
    }

    if (HypersleepHelper::IsHypersleepActive() && !forceExitFromHypersleep) return;
    const Ref<Unit> unit = engine.GetPlayerUnit();
    if (!unit) return Log::Error("Cannot set UI state. No current player unit");
    if (unit->IsDestroyed()) return;
    if (dockView.CanPilotCurrentShip()) {
        engine.ShowHud();
    } else {
        ShowDockUI();
        engine.CameraOrbitPlayerUnit();
    }
}

void GameView::ShowDockUI() {
    CreateIntroFader();
    dockView.NavigateToInitialScreen();
}

void GameView::CreateIntroFader() {
    // Without a prefab there is no fade, and the caller carries on as usual.
    if (IntroFaderPrefab) Instantiate(*IntroFaderPrefab);
}

bool GameView::IsHypersleepShown() const { return HypersleepHelper::IsHypersleepActive(); }

void GameView::ClearScreens() { UI::GetNavigator().NavigateToRootScreen({}); }

std::optional<float> GameView::GetPausedTimeScale() const {
    const Ref<ScreenBase> screen = UI::GetNavigator().GetCurrentScreen();
    return screen ? screen->GetPausedTimeScale() : std::nullopt;
}

float GameView::GetRealSecondsSinceScreenChange() const {
    return UI::GetNavigator().GetRealTimeSinceLastScreenChange();
}

void GameView::Fade(ViewFade fade) {
    // Each value other than Short gets the scene transition fader.
    if (fade == ViewFade::Short) return CreateIntroFader();
    if (SceneTransitionFaderPrefab) Instantiate(*SceneTransitionFaderPrefab);
}

void GameView::ShowSaving() {
    if (const Ref<UIController> ui = UIController::Instance(); ui && ui->savingGameIcon) ui->savingGameIcon->Activate();
}
