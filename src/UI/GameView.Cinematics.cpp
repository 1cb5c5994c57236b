/*
 * Starts the cinematics of the running game and reports on them. The variants build on one
 * another: the plain start hides the HUD and makes the cinematic screen the root, the player unit
 * variant first turns the camera, and the others add messages and a fade. They share one cinematic
 * screen, so its queue and flags carry over from one cinematic to the next unless a variant resets
 * them. LoadScreens must have run before a variant that fills the queue.
 */
#include "UI/GameView.h"

#include "Engine/Core/EngineKVO.h"
#include "Platform/Scene/SceneObject.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/UI.h"

void GameView::StartCinematic(bool allowTogglePause) {
    EngineKVO& engine = Engine();
    // A missing sector is only logged; the cinematic starts all the same.
    if (!engine.GetActiveSector()) Log::Warning("Engine changing to Cinematic state but does not have an ActiveScene");
    if (const Ref<HudScreen> hud = HudScreen::Instance()) hud->SetVisible(false);
    if (!cinematicScreen) return;
    cinematicScreen->AllowTogglePause = allowTogglePause;
    cinematicScreen->Play();
    UI::GetNavigator().NavigateToRootScreen(cinematicScreen);
}

void GameView::StartCinematicOnPlayerUnit(bool allowTogglePause) {
    EngineKVO& engine = Engine();
    // The camera is set before the screen opens. Without a player unit it stays where it is and
    // the cinematic still runs.
    if (engine.GetPlayerUnit())
        engine.CameraOrbitPlayerUnit();
    else
        Log::Warning("Engine changed to Cinematic state but there is no target unit");
    StartCinematic(allowTogglePause);
}

void GameView::StartIntroCinematic() {
    StartCinematicOnPlayerUnit(false);
    cinematicScreen->FinishWhenNoMessagesLeft = true;
    // Messages left by an earlier cinematic go first, so that the scene name, ship class and unit
    // name are the whole queue.
    cinematicScreen->ClearMsgQueue();
    cinematicScreen->EnqueueSceneName();
    cinematicScreen->EnqueueShipClass(true);
    cinematicScreen->EnqueuePlayerUnitName(true);
    CreateIntroFader();
    Engine().Pause();
}

void GameView::StartCustomCinematic(bool allowTogglePause) {
    cinematicScreen->ClearMsgQueue();
    // An intro leaves this flag true on the shared screen. It is reset here because this cinematic
    // starts with an empty queue and queues nothing itself.
    cinematicScreen->FinishWhenNoMessagesLeft = false;
    StartCinematicOnPlayerUnit(allowTogglePause);
}

void GameView::StartCustomMessageCinematic(const std::string& message, float duration, bool allowTogglePause) {
    StartCustomMessageCinematicWithMsgs({message}, duration, allowTogglePause);
}

void GameView::StartCustomMessageCinematicWithMsgs(const std::vector<std::string>& messages, float duration,
                                                   bool allowTogglePause) {
    StartCinematicOnPlayerUnit(allowTogglePause);
    cinematicScreen->ClearMsgQueue();
    // Each message gets the full duration, so three messages of 5 are queued with 5 each, not with
    // a share of it.
    for (const std::string& message : messages) cinematicScreen->EnqueueMessage(message, duration);
    CreateIntroFader();
}

void GameView::PlayEnding() {
    StartCustomMessageCinematic({}, 0, false);
    ScreenNavigatorExtensions::ShowEndGameScreen();
}

void GameView::PlayVictory(Ref<Component> screen) {
    // Uses the plain start, so the camera is not moved to the player unit.
    StartCinematic(false);
    if (cinematicScreen) cinematicScreen->ClearMsgQueue();
    CreateIntroFader();
    // The victory screen goes on top of the cinematic root, so it must come second: moving to a
    // root afterwards would replace it. A null screen leaves just the cinematic.
    if (const Ref<ScreenBase> winScreen = screen.As<ScreenBase>()) UI::GetNavigator().NavigateToScreen(winScreen, true);
}

// False as well while no cinematic screen has been loaded.
bool GameView::IsCinematicShown() const { return cinematicScreen && cinematicScreen->IsShown(); }

bool GameView::IsCinematicPlaying() const { return cinematicScreen && cinematicScreen->IsPlaying(); }
