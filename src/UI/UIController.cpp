#include "UI/UIController.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/Versioning.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Widgets/Canvas.h"
#include "Platform/Widgets/Label.h"
#include "UI/Controls/SavingGameIcon.h"
#include "UI/CustomSafeArea.h"
#include "UI/EngineScreen.h"
#include "UI/GameView.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/Screens/Docked/DockUIHeader.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/PauseMenu/PauseMenuUI.h"
#include "UI/Startup/LoadingScreenUI.h"
#include "UI/UI.h"

namespace {

// The header holds still this long after a screen change, so that it does not flicker as screens replace each other.
constexpr float DockHeaderSettleSeconds = 0.05f;

Ref<UIController> uiControllerInstance;

bool ShowsEngine(const Ref<EngineScreen>& screen, const EngineKVO& engine) {
    return screen && screen->GetEng() == &engine;
}

}  // namespace

DESCRIBE(UIController) {
    schema.Fields(REQUIRED(HomeCanvas), FIELD(VersionWatermarkLabel), REQUIRED(dockUIHeader), FIELD(savingGameIcon),
                  FIELD(NavigateForwardAudio), FIELD(NavigateBackAudio), FIELD(screenNavigator), FIELD(QuickMsg),
                  REQUIRED(screenScaler));
}

Ref<UIController> UIController::Instance() { return uiControllerInstance; }

void UIController::OnCreated() {
    uiControllerInstance = this;
    dockUIHeader->GetObject().SetActive(false);
    if (!VersionWatermarkLabel) return;
    VersionWatermarkLabel->SetEnabled(Versioning::IsAlphaVersion);
    if (Versioning::IsAlphaVersion) VersionWatermarkLabel->SetText(Format("Alpha v{0}", Versioning::Version));
}

void UIController::OnStarted() {
    if (!screenNavigator) throw std::runtime_error("Screen navigator is missing");
    GameController& game = *GameController::Instance();
    GetObject().SetParent(game.GetObject());
    GetObject().SetLocalPosition({});
    StartRoutine(PreloadScreens());

    screenNavigator->ScreenNavigated.Subscribe(*this, [this](ScreenNavigator& navigator, ScreenBase&) {
        if (navigator.GetNavigationStack().size() > 1) UI::PlayButtonSound(NavigateForwardAudio);
    });
    screenNavigator->NavigatedBack.Subscribe(
        *this, [this](ScreenNavigator&, ScreenBase&) { UI::PlayButtonSound(NavigateBackAudio); });
    screenScaler->SetScreenNavigator(screenNavigator);
    ScreenScaler::ScaleScreen(GetObject());
}

Routine UIController::PreloadScreens() {
    TryLoadMessageBox();
    const bool hasPauseMenu = static_cast<bool>(screenNavigator->GetScreenPrefab(ScreenTypeOf<PauseMenuUI>()));
    const Ref<ScreenBase> pauseMenu = hasPauseMenu ? screenNavigator->LoadScreen<PauseMenuUI>() : nullptr;
    co_await NextFrame();
    for (const Ref<ScreenBase>& screen : std::vector<Ref<ScreenBase>>{messageBoxScreen, pauseMenu})
        if (screen && !screen->IsInNavigationStack()) screen->SetActive(false);
    hasLoaded = true;
}

// The game view makes the cinematic; every screen that shows the engine closes with it, these with the rest.
// The HUD comes last, and takes the player's options once it answers for the flight view.
void UIController::LoadScreens(EngineKVO& engine) {
    if (const Ref<GameView> view = GetComponent<GameView>()) view->LoadScreens(engine);
    dialogController = EngineScreen::LoadFor<DialogController>(engine);
    hud = EngineScreen::LoadFor<HudScreen>(engine);
    GameScreensLoaded(*this);
    hud->ApplyPlayerPrefs();
}

// The screens that show this game go with it, and stop at once: a load destroys the engine in the middle of a frame,
// and a screen left to the end of the frame (or kept for a next visit) would go on reading a world that has ended.
// The game view's cinematic goes first, then the HUD, then every screen of the navigator that shows this game.
void UIController::CloseScreens(EngineKVO& engine) {
    if (const Ref<GameView> view = GetComponent<GameView>()) view->CloseScreens(engine);
    if (ShowsEngine(hud, engine)) Destroy(hud->GetObject());
    const Ref<ScreenNavigator> navigator = ScreenNavigator::Instance();
    if (!navigator) return;
    for (const Ref<ScreenBase>& screen : std::vector(navigator->GetLoadedScreens())) {
        const Ref<EngineScreen> shown = screen.As<EngineScreen>();
        if (!ShowsEngine(shown, engine)) continue;
        shown->GetObject().SetActive(false);
        shown->SafeDestroy();
    }
}

// The box goes with its scene, like every screen, so it is made again after each scenario change.
bool UIController::TryLoadMessageBox() {
    if (!messageBoxScreen) messageBoxScreen = screenNavigator->LoadScreen<MessageBoxScreen>();
    if (!messageBoxScreen) Log::Error("Failed to load message box screen");
    return static_cast<bool>(messageBoxScreen);
}

void UIController::OnUpdate() {
    TellOfUnsavedPreferences();
    if (!EngineKVO::LoadedAndReady())
        dockUIHeader->GetObject().SetActive(false);
    else if (screenNavigator->GetRealTimeSinceLastScreenChange() > DockHeaderSettleSeconds)
        dockUIHeader->GetObject().SetActive(ShouldShowDockHeader());
}

// Once, when no other message is up and no scenario is loading, which would take the box down with it.
void UIController::TellOfUnsavedPreferences() {
    // The failure is asked for first: there is seldom one, and finding the loader behind its port takes a cast.
    if (!Preferences::HasUntoldSaveFailure()) return;
    if (!hasLoaded || (messageBoxScreen && messageBoxScreen->IsInNavigationStack()) || LoadingScreenUI::Instance())
        return;
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get(); loader && loader->IsLoading()) return;
    if (const std::optional<std::string> file = Preferences::TakeUntoldSaveFailure())
        ShowWarning(Format("Your settings could not be saved, as \"{0}\" cannot be written. Changes to them last only "
                           "until the game closes.",
                           *file),
                    "Settings not saved");
}

bool UIController::ShouldShowDockHeader() const {
    const Ref<EngineScreen> screen = screenNavigator->GetCurrentScreen().As<EngineScreen>();
    return screen && screen->ShouldShowDockHeader();
}

void UIController::ShowMessageBox(const std::string& message, MessageBoxButtons buttons,
                                  MessageBoxDismissedHandler callback, MessageBoxIcon icon, const std::string& title,
                                  TextAlignment alignment) {
    if (TryLoadMessageBox()) messageBoxScreen->Show({icon, buttons, message, title, alignment}, std::move(callback));
}

void UIController::ShowWarning(const std::string& message, const std::string& title) {
    ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning, title);
}

void UIController::ReportNoPermission(const std::string& message) {
    ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Warning, "No permission", TextAlignment::Centre);
}

void UIController::ReportFailure(const std::string& message) { ShowError(message); }

void UIController::ShowError(const std::string& message) {
    ShowMessageBox(message, MessageBoxButtons::Ok, {}, MessageBoxIcon::Error);
}

void UIController::ShowInsufficientCreditsMessageBox() { ShowWarning("Insufficient Credits"); }

void UIController::ShowConfirmation(const std::string& message, const std::string& title,
                                    std::function<void()> confirmed) {
    const auto answered = [confirmed = std::move(confirmed)](MessageBoxScreen&, MessageBoxResult result) {
        if (result == MessageBoxResult::Ok) confirmed();
    };
    ShowMessageBox(message, MessageBoxButtons::OkCancel, answered, MessageBoxIcon::Warning, title);
}

void UIController::ApplySafeArea() {
    if (!screenNavigator) return;
    for (const Ref<ScreenBase>& screen : screenNavigator->GetLoadedScreens()) {
        if (!screen) continue;
        for (const Ref<CanvasGroup>& group : screen->CanvasGroups) {
            if (const auto safeArea = group->GetComponentInChildren<CustomSafeArea>()) safeArea->Refresh();
        }
    }
}

void UIController::MessageBoxDismiss() {
    if (messageBoxScreen) messageBoxScreen->NavigateBack();
}
