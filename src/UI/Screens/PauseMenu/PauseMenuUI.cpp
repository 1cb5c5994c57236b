/*
 * Wires the pause menu's buttons to saving, loading, options and quitting, with permadeath as the
 * rule that shapes most of them. A refresh enables Save and Load by the same checks that their
 * handlers run again before they act. Quitting asks first, then goes either straight to the main
 * menu or through an autosave. Navigating back hands the clock the state kept in wasPaused.
 */
#include "UI/Screens/PauseMenu/PauseMenuUI.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/UIController.h"

DESCRIBE(PauseMenuUI) {
    schema
        .Fields(REQUIRED(LoadGameButton), REQUIRED(OptionsButton), REQUIRED(QuitButton), REQUIRED(ResumeButton),
                REQUIRED(SaveGameButton))
        .Actions(ACTION(Resume), ACTION(SaveGame), ACTION(LoadGame), ACTION(Options), ACTION(Quit));
}

void PauseMenuUI::awake() {
    EngineScreen::awake();
    SaveGameButton->Clicked.Subscribe(*this, &Self::SaveGame);
    LoadGameButton->Clicked.Subscribe(*this, &Self::LoadGame);
    OptionsButton->Clicked.Subscribe(*this, &Self::Options);
    QuitButton->Clicked.Subscribe(*this, &Self::Quit);
    ResumeButton->Clicked.Subscribe(*this, &Self::Resume);
}

void PauseMenuUI::refresh() {
    // The checks below read the loaded world, so until a game is ready the buttons keep the state
    // they have.
    if (!EngineKVO::LoadedAndReady()) return;
    SaveGameButton->SetInteractable(IsSavingAllowed());
    LoadGameButton->SetInteractable(!IsPermadeath());
}

// A missing engine, world or set of options passes null down the chain, and all three count as not
// permadeath.
bool PauseMenuUI::IsPermadeath() const {
    const Ref<EngineKVO> engine = GetEng();
    const Ref<WorldBase> world = engine ? engine->GetWorld() : nullptr;
    const Ref<ScenarioOptions> options = world ? world->GetScenarioOptions() : nullptr;
    return options && options->Permadeath;
}

// Every test must pass: a loaded world, no permadeath, permission from the world and a living
// player unit. With SaveOnlyWhenDocked on, that unit must also be docked or be a station itself,
// so a ship in open space can be saved with the setting off but not with it on.
bool PauseMenuUI::IsSavingAllowed() const {
    const Ref<EngineKVO> engine = GetEng();
    if (!engine || !engine->GetWorld() || IsPermadeath()) return false;
    if (!engine->GetWorld()->GetPermissions().AllowSaving) return false;
    // Without a living unit of the player's the saved game could not be played again.
    const Ref<Unit> unit = engine->GetPlayerUnit();
    if (!unit || unit->IsDestroyed()) return false;
    if (!GameSettings::Current().SaveOnlyWhenDocked) return true;
    return UnitExtensions::IsStation(*unit) || unit->IsDocked();
}

void PauseMenuUI::Resume() { NavigateBack(); }

void PauseMenuUI::SaveGame() {
    // The button shows the state of the last refresh, so the rule is tested again at the click.
    // Passing it also proves that GetEng() is not null, which the dereference below relies on.
    if (!IsSavingAllowed()) return;
    // Told once the file is written, a few frames on.
    EngineIO::StartSave(*GetEng(), [](bool saved, const std::optional<std::string>& error) {
        // The interface may be gone when the save ends, so it is looked up only now, and the
        // result is dropped without it.
        const Ref<UIController> ui = UIController::Instance();
        if (!ui) return;
        if (saved) {
            ui->ShowMessageBox("Game saved OK", MessageBoxButtons::Ok, {}, MessageBoxIcon::Ok);
            return;
        }
        std::string text = "Game save failed";
        // A missing or blank error adds nothing; an error of "disk full" gives "Game save failed:
        // disk full".
        if (error && !Strings::IsBlank(*error)) text += ": " + *error;
        ui->ShowMessageBox(text, MessageBoxButtons::Ok, {}, MessageBoxIcon::Error);
    });
}

void PauseMenuUI::LoadGame() {
    if (IsPermadeath()) {
        UIController::Instance()->ShowMessageBox("Loading is not permitted in this scenario", MessageBoxButtons::Ok, {},
                                                 MessageBoxIcon::Warning);
        return;
    }
    ScreenNavigatorExtensions::ShowLoadGameScreen();
}

void PauseMenuUI::Options() { ScreenNavigatorExtensions::ShowOptionsScreen(); }

void PauseMenuUI::Quit() {
    std::string question = "Are you sure you want to quit?";
    if (IsPermadeath()) question += " All progress will be saved.";
    UIController::Instance()->ShowMessageBox(
        question, MessageBoxButtons::OkCancel,
        [self = Ref<PauseMenuUI>(*this)](MessageBoxScreen&, MessageBoxResult result) {
            // The answer comes later than this call, so the menu is held by a Ref that is tested
            // before use. Any result but Ok changes nothing.
            if (self && result == MessageBoxResult::Ok) self->QuitConfirmed();
        },
        MessageBoxIcon::Question);
}

void PauseMenuUI::QuitConfirmed() {
    if (!IsPermadeath()) {
        GameController::Instance()->QuitToMainMenu();
        return;
    }
    // A permadeath game is saved on the way out, and quitting waits for it; when that fails, the player decides
    // whether to go anyway.
    GetEng()->AutoSaveIfPossible([](bool saved) {
        if (saved) {
            GameController::Instance()->QuitToMainMenu();
            return;
        }
        UIController::Instance()->ShowMessageBox(
            "Game save failed", MessageBoxButtons::OkCancel,
            [](MessageBoxScreen&, MessageBoxResult result) {
                if (result == MessageBoxResult::Ok) GameController::Instance()->QuitToMainMenu();
            },
            MessageBoxIcon::Error);
    });
    // Must follow the autosave request above, so that there is a save to wait for.
    EngineIO::WaitForSaves();
}

bool PauseMenuUI::onNavigatingBack() {
    // This tests whether wasPaused holds a value, not the value itself: an empty one leaves the
    // clock alone, while a stored false sets it running.
    if (const Ref<EngineKVO> engine = GetEng(); engine && wasPaused) engine->SetIsPaused(*wasPaused);
    return EngineScreen::onNavigatingBack();
}
