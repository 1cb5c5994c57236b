/*
 * Runs the main menu: it opens the other screens, offers to continue the last save and starts a
 * random skirmish. Each time the menu becomes the current panel it refreshes, which checks for a
 * loadable save, opens the screen the last launch came from and writes the version. While saving
 * is enabled, update repeats the save check at an interval. Continuing searches for the save
 * afresh and hands its header to the scenario loader.
 */
#include "UI/Screens/MainMenu/MainMenuScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Application/Versioning.h"
#include "Engine/Backdrop/ActiveSectorData.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Platform/Application.h"
#include "Platform/Scene/Port.h"
#include "Platform/Scene/Time.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/Screens/Skirmish/SkirmishSetupScreen.h"
#include "UI/UIController.h"

DESCRIBE(MainMenuScreen) {
    schema
        .Fields(FIELD(QuitButton), REQUIRED(TutorialsButton), REQUIRED(ContinueGameButton), REQUIRED(LoadGameButton),
                REQUIRED(VersionText))
        .Actions(ACTION(PromptForContinueGame), ACTION(ContinueGame), ACTION(NewGame), ACTION(LoadGame),
                 ACTION(LoadOptions), ACTION(Credits), ACTION(InstantAction));
}

void MainMenuScreen::awake() {
    TutorialsButton->Clicked.Subscribe(*this, &Self::TutorialsButtonClick);
    // Unlike the other buttons, this one may be absent, so it is tested before use.
    if (QuitButton) {
        QuitButton->GetObject().SetActive(false);
        QuitButton->Clicked.Subscribe(*this, [] { Application::Quit(); });
    }
}

void MainMenuScreen::start() {
    // LoadingScenario belongs to ScenarioLoaderUI, not to the interface, hence the cast; with
    // another kind of loader, or none, nothing is subscribed.
    if (const Ref<ScenarioLoaderUI> loader = Port<IScenarioLoader>::Get().As<ScenarioLoaderUI>())
        loader->LoadingScenario.Subscribe(*this, &Self::ScenarioLoader_LoadingScenario);
}

// Undoes the subscription made in start, so the loader does not keep calling a destroyed menu.
void MainMenuScreen::onDestroy() {
    if (const Ref<ScenarioLoaderUI> loader = Port<IScenarioLoader>::Get().As<ScenarioLoaderUI>())
        loader->LoadingScenario.Unsubscribe(*this);
}

void MainMenuScreen::ScenarioLoader_LoadingScenario(ScenarioLoaderUI&, const ScenarioLoadData&) {
    // The backdrop world goes dark behind the loading screen.
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    if (engine && engine->activeSectorData) engine->activeSectorData->GetObject().SetActive(false);
}

void MainMenuScreen::onMadeCurrentPanel(bool) { refresh(); }

void MainMenuScreen::refresh() {
    if (GameController::Instance()->GameSaveEnabled) {
        RefreshCanLoadGame();
    } else {
        ContinueGameButton->GetObject().SetActive(false);
        LoadGameButton->GetObject().SetActive(false);
    }
    ApplyLaunchOrigin();
    RefreshVersionText();
}

void MainMenuScreen::update() {
    if (!GameController::Instance()->GameSaveEnabled) return;
    if (Time::Real() - lastCanLoadGameCheckTime <= canLoadGameRefreshInterval) return;
    RefreshCanLoadGame();
    lastCanLoadGameCheckTime = Time::Real();
}

std::optional<EngineSaveGameHeader> MainMenuScreen::FindContinueHeader() {
    // The result is also kept in firstSaveGameHeader, so each search replaces what the previous
    // one found.
    firstSaveGameHeader = SaveGameUtilities::FindFirstValidGameHeader();
    return firstSaveGameHeader;
}

// Searching for saves can throw, and this runs repeatedly from update, so a failure is logged and
// not passed on. Continue is then disabled, but Load Game is left enabled, so the player can still
// open the list of saves.
void MainMenuScreen::RefreshCanLoadGame() {
    try {
        const std::optional<EngineSaveGameHeader> header = FindContinueHeader();
        // Disabled both when no save is found and when the one found cannot be loaded.
        ContinueGameButton->SetInteractable(header && header->CanBeLoaded());
    } catch (const std::exception& error) {
        Log::Error("Exception while searching for a saved game: {0}", error.what());
        ContinueGameButton->SetInteractable(false);
        LoadGameButton->SetInteractable(true);
    }
}

void MainMenuScreen::ApplyLaunchOrigin() {
    GameController& game = *GameController::Instance();
    switch (game.LaunchOrigin) {
        case EngineLaunchSource::BattlesUI: ScreenNavigatorExtensions::ShowBattlesScreen(); break;
        case EngineLaunchSource::TutorialsUI: ScreenNavigatorExtensions::ShowTutorialsScreen(); break;
        case EngineLaunchSource::ScenariosUI: ScreenNavigatorExtensions::ShowScenariosScreen(); break;
        case EngineLaunchSource::Skirmish: ScreenNavigatorExtensions::ShowSkirmishSetupScreen(); break;
        default: break;
    }
    // The origin is used once. Since refresh runs whenever the menu becomes current, leaving it
    // set would reopen the same screen each time the player came back.
    game.LaunchOrigin = EngineLaunchSource::Unspecified;
}

void MainMenuScreen::RefreshVersionText() {
    VersionText->SetText(Format("Version: {0}", Versioning::Version.ToString()));
}

void MainMenuScreen::PromptForContinueGame() {
    UIController::Instance()->ShowMessageBox(
        "Continue last saved game?", MessageBoxButtons::OkCancel,
        [self = Ref<MainMenuScreen>(*this)](MessageBoxScreen& sender, MessageBoxResult result) {
            if (self) self->MessageBoxScreen_Dismissed(sender, result);
        },
        MessageBoxIcon::Question);
}

void MainMenuScreen::MessageBoxScreen_Dismissed(MessageBoxScreen&, MessageBoxResult result) {
    if (result == MessageBoxResult::Ok) ContinueGame();
}

void MainMenuScreen::ContinueGame() {
    try {
        // Searches again instead of relying on the last check, as the saves may have changed since
        // the button was enabled or the prompt was shown. If there is no loadable save or no
        // loader, nothing happens.
        const std::optional<EngineSaveGameHeader> header = FindContinueHeader();
        const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get();
        if (header && header->CanBeLoaded() && loader) loader->TryLoadScenario(*header);
    } catch (const std::exception& error) {
        Log::Error("Exception while continuing the last saved game: {0}", error.what());
        UIController::Instance()->ShowError(
            "An error occured while attempting to load the saved game. Please contact " +
            GameController::Instance()->SupportEmail + " for further assistance");
    }
}

void MainMenuScreen::NewGame() { ScreenNavigatorExtensions::ShowGameModeScreen(); }
void MainMenuScreen::LoadGame() { ScreenNavigatorExtensions::ShowLoadGameScreen(); }
void MainMenuScreen::LoadOptions() { ScreenNavigatorExtensions::ShowOptionsScreen(); }
void MainMenuScreen::Credits() { ScreenNavigatorExtensions::ShowCreditsScreen(); }
void MainMenuScreen::InstantAction() { SkirmishSetupScreen::PlayRandomSkirmish(); }
void MainMenuScreen::TutorialsButtonClick() { ScreenNavigatorExtensions::ShowTutorialsScreen(); }

// Going back from the menu quits the application without asking.
bool MainMenuScreen::onNavigatingBack() {
    Log::Warning("Quitting game");
    Application::Quit();
    return true;
}

void MainMenuScreen::ApplyFadingState() {
    // The menu waits for the world behind it before it fades in.
    if (EngineKVO::LoadedAndReady() && GetTimeSinceLastEnabled() > 0.4f) ScreenBase::ApplyFadingState();
}
