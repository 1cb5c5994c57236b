#include "UI/Screens/LoadGame/LoadGameScreen.h"

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/IScenarioLoader.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Text/DateAndTimeUtils.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "IO/FileTransfer.h"
#include "Platform/Scene/Port.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/RenameUnitScreen.h"
#include "UI/Screens/LoadGame/LoadGameHelper.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"
#include "UI/UIController.h"

DESCRIBE(LoadGameItemsUI) { schema.Fields(FIELD(LoadGameUI)); }
DESCRIBE(LoadGameItemUI) {
    schema.Fields(REQUIRED(DateLabel), REQUIRED(ScenarioNameLabel), REQUIRED(DisabledIndicator),
                  REQUIRED(IsAutoSaveGraphic), REQUIRED(PermadeathGraphic));
}
DESCRIBE(LoadGameScreen) {
    schema.Fields(REQUIRED(ExportFileButton), REQUIRED(RenameFileButton), REQUIRED(ImportFileButton),
                  REQUIRED(DeleteGameConfirmButton), REQUIRED(GameInfoRoot), REQUIRED(MultipleItemsSelectedRoot),
                  REQUIRED(ItemsList), REQUIRED(LoadGameButton), REQUIRED(ScenarioAuthorLabel),
                  REQUIRED(ScenarioAuthoringToolLabel), REQUIRED(SaveGameCreditsLabel), REQUIRED(SaveGameNetWorthLabel),
                  REQUIRED(SaveGameDateLabel), REQUIRED(SaveGameNameLabel), REQUIRED(SaveGamePilotLabel),
                  REQUIRED(SaveGameFactionLabel), REQUIRED(SaveGameVersion), REQUIRED(SaveGameCreatedVersion),
                  REQUIRED(SaveGameFilename), REQUIRED(SaveGameFilesize), REQUIRED(SaveGameSectorLabel),
                  REQUIRED(SaveGamePermadeathLabel), REQUIRED(SaveGameScenarioDateLabel),
                  REQUIRED(IncompatibleSaveIndicator), REQUIRED(DamagedSaveLabel), REQUIRED(SaveGameDetailsRoot),
                  REQUIRED(ScenarioDetailsRoot));
}

namespace {

std::string OrDash(const std::string& text) { return Strings::IsBlank(text) ? "-" : text; }

std::string FileName(const std::string& path) { return Files::Path(path).filename().string(); }

Ref<ScenarioInfo> ScenarioOf(const EngineSaveGameHeader& header) {
    return GameController::Instance()->GetScenarioInfoById(header.ScenarioInfoId);
}

int GameWorldDay(const EngineSaveGameHeader& header) {
    return DateAndTimeUtils::GetGameWorldDay(header.SecondsElapsed);
}

}  // namespace

// The list

void LoadGameItemsUI::OnRefreshing() {
    std::vector<EngineSaveGameHeader> found;
    folderError.clear();
    EngineIO::WaitForSaves();  // a save still being written is listed, once it is whole
    try {
        found = SaveGameUtilities::ListSavedGames();
    } catch (const IOError& error) {
        folderError = error.what();
        Log::Warning("{0}: {1}", UnreadableFolderText, folderError);
    }
    std::ranges::stable_sort(
        found, [](const EngineSaveGameHeader& a, const EngineSaveGameHeader& b) { return a.TimeStamp > b.TimeStamp; });
    // A damaged file's Load offers its backup, when the backup holds it.
    for (EngineSaveGameHeader& header : found)
        header.HasBackup = header.IsDamaged() && SaveGameUtilities::FindBackupOf(header.FullPath).has_value();
    Items items;
    for (EngineSaveGameHeader& header : found)
        items.push_back(std::make_shared<EngineSaveGameHeader>(std::move(header)));
    if (NoItemsLabel) {
        if (emptyText.empty()) emptyText = NoItemsLabel->GetText();
        // "No saved games yet" would be untrue of a folder that could not be looked into.
        NoItemsLabel->SetText(folderError.empty() ? emptyText : Format("{0}. {1}", UnreadableFolderText, folderError));
    }
    SetItems(std::move(items));
    ScrollList::OnRefreshing();
}

void LoadGameItemUI::Refresh() {
    if (!Item) return;
    const EngineSaveGameHeader& header = *Item;
    IsAutoSaveGraphic->SetActive(header.IsAutoSave);
    DateLabel->SetText(header.TimeStamp.ToString(DateFormat));
    if (header.IsDamaged()) {
        PermadeathGraphic->SetActive(false);
        ScenarioNameLabel->SetText(
            Format(header.IsUnreadable ? "{0} (cannot be read)" : "{0} (damaged)", FileName(header.FullPath)));
        DisabledIndicator->SetActive(true);
        return;
    }
    PermadeathGraphic->SetActive(header.Permadeath);
    const Ref<ScenarioInfo> scenario = ScenarioOf(header);
    ScenarioNameLabel->SetText(
        Format("{0} (Day {1:N0})", GetActualTitle(header.ScenarioTitle, scenario), GameWorldDay(header)));
    if (!scenario) Log::Error("Unknown scenario id: {0} scenario is no longer valid", header.ScenarioInfoId);
    DisabledIndicator->SetActive(!header.CanBeLoaded());
}

std::string LoadGameItemUI::GetActualTitle(const std::string& scenarioTitle, Ref<ScenarioInfo> scenarioInfo) {
    if (!Strings::IsBlank(scenarioTitle)) return scenarioTitle;
    return scenarioInfo ? scenarioInfo->Title : "Unknown scenario";
}

// The screen

void LoadGameScreen::awake() {
    LoadGameButton->Clicked.Subscribe(*this, &Self::LoadGameButton_Pressed);
    DeleteGameConfirmButton->Clicked.Subscribe(*this, &Self::DeleteGameButton_Activated);
    ItemsList->SelectedItemsChanged.Subscribe(*this, &Self::ItemsList_SelectedItemsChanged);
    ImportFileButton->Clicked.Subscribe(*this, &Self::ImportFileButtonClick);
    RenameFileButton->Clicked.Subscribe(*this, &Self::RenameFileButtonClick);
    ExportFileButton->Clicked.Subscribe(*this, &Self::ExportFileButtonClick);
}

void LoadGameScreen::refresh() {
    ItemsList->Refresh();
    RefreshItemData();
}

void LoadGameScreen::ItemsList_SelectedItemsChanged(ScrollListBase&) { RefreshItemData(); }

void LoadGameScreen::RefreshItemData() {
    const int selected = ItemsList->GetSelectedItemCount();
    const bool canExport =
        selected == 1 ? FileExporter::IsExportFileSupported() : FileExporter::IsMultiFileExportSupported();
    ExportFileButton->GetObject().SetActive(selected > 0 && canExport);
    ImportFileButton->GetObject().SetActive(FileImporter::IsImportFileSupported());
    GameInfoRoot->SetActive(selected == 1);
    MultipleItemsSelectedRoot->SetActive(selected > 1);
    LoadGameButton->GetObject().SetActive(ShouldShowLoadGameButton());
    DeleteGameConfirmButton->GetObject().SetActive(selected > 0);
    if (selected == 1) RefreshSingleSelectedItemInfo(*GetFirstSelectedItem());
    RenameFileButton->GetObject().SetActive(ShouldShowRenameButton());
}

bool LoadGameScreen::ShouldShowLoadGameButton() const {
    if (ItemsList->GetSelectedItemCount() != 1) return false;
    const EngineSaveGameHeader& item = *GetFirstSelectedItem();
    return item.CanBeLoaded() || item.HasBackup;
}

bool LoadGameScreen::ShouldShowRenameButton() const {
    return ItemsList->GetSelectedItemCount() == 1 && !GetFirstSelectedItem()->IsAutoSave;
}

void LoadGameScreen::RefreshSingleSelectedItemInfo(const EngineSaveGameHeader& item) {
    const bool isDamaged = item.IsDamaged();
    IncompatibleSaveIndicator->SetActive(!isDamaged && !item.CanBeLoaded());
    DamagedSaveLabel->GetObject().SetActive(isDamaged);
    SaveGameDetailsRoot->SetActive(!isDamaged);
    ScenarioDetailsRoot->SetActive(!isDamaged);
    if (isDamaged) return RefreshDamagedItemInfo(item);
    const Ref<ScenarioInfo> scenario = ScenarioOf(item);
    if (!scenario) return Log::Warning("Cannot display saved game item. Has no scenario");
    const std::string title = LoadGameItemUI::GetActualTitle(item.ScenarioTitle, scenario);
    SaveGameNameLabel->SetText(GetSaveName(item, title));
    SaveGamePilotLabel->SetText(item.PilotName);
    SaveGameFactionLabel->SetText(OrDash(item.FactionName));
    SaveGameCreditsLabel->SetText(TextFormattingHelper::FormatCredits(item.Credits, false));
    SaveGameNetWorthLabel->SetText(item.NetWorth > 0 ? TextFormattingHelper::FormatCredits(item.NetWorth, false) : "-");
    if (EngineKVO::Instance() && item.GameStartDate != DateTime()) {
        const DateTime date =
            DateAndTimeUtils::GetGameWorldDateTimeFromElapsedRealSeconds(item.SecondsElapsed, item.GameStartDate);
        SaveGameScenarioDateLabel->SetText(
            Format("{0} (Day {1})", date.ToString(LoadGameItemUI::DateFormat), GameWorldDay(item)));
    } else {
        SaveGameScenarioDateLabel->SetText("-");
    }
    SaveGameVersion->SetText(item.SaveVersion.ToString());
    SaveGameDateLabel->SetText(item.TimeStamp.ToString(LoadGameItemUI::DateFormat));
    const bool hasCreatedVersion = item.CreatedVersion != Version{} && item.CreatedVersion != Version{1, 0, 0};
    SaveGameCreatedVersion->SetText(hasCreatedVersion ? item.CreatedVersion.ToString() : "-");
    SaveGamePermadeathLabel->SetText(item.Permadeath ? "Enabled" : "Disabled");
    SaveGameFilename->SetText(FileName(item.FullPath));
    SaveGameFilesize->SetText(BytesToString(item.FileSize));
    ScenarioAuthorLabel->SetText(OrDash(item.ScenarioAuthor));
    ScenarioAuthoringToolLabel->SetText(OrDash(item.ScenarioAuthoringTool));
    SaveGameSectorLabel->SetText(item.SceneName.empty() ? "-" : item.SceneName);
}

// A file that cannot be read has only its name, date and size to show, and why it cannot be loaded.
void LoadGameScreen::RefreshDamagedItemInfo(const EngineSaveGameHeader& item) {
    SaveGameNameLabel->SetText(FileName(item.FullPath));
    DamagedSaveLabel->SetText(GetDamagedText(item));
    SaveGameDateLabel->SetText(item.TimeStamp.ToString(LoadGameItemUI::DateFormat));
    SaveGameFilename->SetText(FileName(item.FullPath));
    SaveGameFilesize->SetText(BytesToString(item.FileSize));
}

// A file that the system will not let be read is not called damaged; a reason that says again that the file is damaged
// adds only what was found.
std::string LoadGameScreen::GetDamagedText(const EngineSaveGameHeader& header) {
    constexpr std::string_view SaidDamaged = "The save file is damaged: ";
    const std::string_view reason = header.DamageReason;
    if (header.IsUnreadable)
        return Format("This file cannot be read, so it cannot be loaded. {0}", header.DamageReason);
    if (reason.starts_with(SaidDamaged))
        return Format("This file is damaged and cannot be loaded: {0}", std::string(reason.substr(SaidDamaged.size())));
    return Format("This file is damaged and cannot be loaded. {0}", header.DamageReason);
}

std::string LoadGameScreen::GetSaveName(const EngineSaveGameHeader& header, const std::string& title) {
    if (header.IsAutoSave) return title + " - Auto";
    std::string number = std::to_string(header.SaveNumber);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return title + " - " + number;
}

std::string LoadGameScreen::BytesToString(std::int64_t byteCount) {
    if (byteCount == 0) return std::string("0 ") + fileSizeSuffixes[0];
    const double bytes = std::abs(static_cast<double>(byteCount));
    const int place = std::min(static_cast<int>(std::floor(std::log(bytes) / std::log(1024.0))),
                               static_cast<int>(fileSizeSuffixes.size()) - 1);
    const double value = std::nearbyint(bytes / std::pow(1024.0, place) * 10) / 10;
    return Format("{0} {1}", (byteCount < 0 ? -value : value), fileSizeSuffixes[place]);
}

// Loading

void LoadGameScreen::LoadGameButton_Pressed() {
    if (ShouldShowLoadGameButton()) LoadCurrentItem();
}

void LoadGameScreen::LoadCurrentItem() {
    if (!ShouldShowLoadGameButton()) return;
    const EngineSaveGameHeader header = *GetFirstSelectedItem();
    // A damaged file is told as such before any other reason, and before the game in progress is given up.
    if (ScenarioLoaderUI::RefuseDamagedSaveAheadOfLoading(header.FullPath)) return;
    // A save of a scenario that the game no longer has would leave no world at all once the engine is gone.
    if (!ScenarioOf(header)) {
        UIController::Instance()->ShowError(
            "This saved game belongs to a scenario that is no longer available, and cannot be loaded");
        return;
    }
    if (const Ref<EngineKVO> engine = EngineKVO::Instance()) DestroyImmediate(engine->GetObject());
    Log::Info("Loading saved game #: {0}", header.SaveNumber);
    if (const Ref<IScenarioLoader> loader = Port<IScenarioLoader>::Get()) loader->TryLoadScenario(header);
}

// Deleting

void LoadGameScreen::DeleteGameButton_Activated() {
    if (ItemsList->GetSelectedItemCount() > 0) AttemptDeleteSelectedGames();
}

void LoadGameScreen::AttemptDeleteSelectedGames() {
    const int count = ItemsList->GetSelectedItemCount();
    const std::string question = count == 1 ? "Are you sure you want to delete this game?"
                                            : Format("Are you sure you want to delete the {0} selected games?", count);
    UIController::Instance()->ShowMessageBox(
        question, MessageBoxButtons::OkCancel,
        [self = Ref<LoadGameScreen>(*this)](MessageBoxScreen& sender, MessageBoxResult result) {
            if (self) self->DeleteSelectedGamesConfirm(sender, result);
        },
        MessageBoxIcon::Question);
}

void LoadGameScreen::DeleteSelectedGamesConfirm(MessageBoxScreen&, MessageBoxResult result) {
    if (result == MessageBoxResult::Ok) DeleteGames(ItemsList->GetSelectedItems());
}

void LoadGameScreen::DeleteGames(const std::vector<SaveHeader>& headers) {
    for (const SaveHeader& header : headers) {
        if (!TryDeleteItem(*header)) break;
    }
    Refresh();
}

bool LoadGameScreen::TryDeleteItem(const EngineSaveGameHeader& item) {
    try {
        Files::Delete(item.FullPath);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to delete save game {0}: {1}", item.FullPath, error.what());
        UIController::Instance()->ShowError(
            Format("An error occured whilte attempting to delete the file \"{0}\"", FileName(item.FullPath)));
        return false;
    }
}

// Renaming

void LoadGameScreen::RenameFileButtonClick() {
    if (ShouldShowRenameButton()) TryRenameItem(GetFirstSelectedItem());
}

void LoadGameScreen::TryRenameItem(SaveHeader item) {
    const Ref<LoadGameScreen> self = *this;
    ScreenNavigatorExtensions::ShowRenameScreen([&](RenameUnitScreen& screen) {
        screen.SetTitleText("Rename save file...");
        screen.MinCharacters = 1;
        screen.SetMaxCharacters(200);
        screen.RegexPatternValidation = "^[a-zA-Z0-9_-]*$";
        screen.RegexPatternValidationMessage =
            "The input text is invalid. Acceptable characters: a-z, A-Z, 0-9, '-' and '_'";
        screen.NewName = Files::Path(item->FullPath).stem().string();
        screen.SetCurrentName(screen.NewName);
        screen.RenameConfirmed.Clear();
        screen.RenameConfirmed.Subscribe([self, item](RenameUnitScreen&, bool rename, const std::string& name) {
            if (rename && self) self->RenameConfirmed(item, name);
        });
    });
}

void LoadGameScreen::RenameConfirmed(const SaveHeader& item, const std::string& newName) {
    const Files::Path path = Files::Path(item->FullPath).parent_path() / (newName + "." + SaveGameUtilities::Extension);
    if (path == Files::Path(item->FullPath)) return;  // the name was kept
    try {
        // The pattern already keeps the name inside the folder; a move never replaces another save.
        Files::Move(item->FullPath, path);
        item->FullPath = path.string();
        RefreshItemData();
    } catch (const std::exception& error) {
        // A name that another save already has is the player's slip, not the game's: the message box tells them.
        Log::Warning("Failed to rename save game {0}: {1}", item->FullPath, error.what());
        UIController::Instance()->ShowError("Unable to rename the save file. Ensure that the new name is unique");
    }
}

// Export and import

void LoadGameScreen::ExportFileButtonClick() {
    const int selected = ItemsList->GetSelectedItemCount();
    if (selected == 0) return;
    if (selected == 1) {
        if (FileExporter::IsExportFileSupported()) ExportVariant(*this, *GetFirstSelectedItem());
    } else if (FileExporter::IsMultiFileExportSupported()) {
        ExportMultipleVariants(ItemsList->GetSelectedItems());
    }
}

void LoadGameScreen::ExportVariant(ScreenBase& caller, const EngineSaveGameHeader& singleSelectedItem) {
    FileExporter::TryExportFile(caller, singleSelectedItem.FullPath, [](bool exported) {
        if (exported)
            UIController::Instance()->ShowMessageBox("Saved game was exported successfully.", MessageBoxButtons::Ok, {},
                                                     MessageBoxIcon::Ok);
    });
}

void LoadGameScreen::ExportMultipleVariants(const std::vector<SaveHeader>& headers) {
    std::vector<std::string> paths;
    for (const SaveHeader& header : headers) paths.push_back(header->FullPath);
    FileExporter::TryExportFiles(*this, paths, [](bool exported) {
        if (exported)
            UIController::Instance()->ShowMessageBox("Saved games were exported successfully.", MessageBoxButtons::Ok,
                                                     {}, MessageBoxIcon::Ok);
    });
}

void LoadGameScreen::ImportFileButtonClick() {
    if (!FileImporter::IsImportFileSupported()) return;
    const Ref<LoadGameScreen> self = *this;
    LoadGameHelper::GetSaveGameHeaders(*this, [self](std::vector<EngineSaveGameHeader> headers) {
        if (!self || headers.empty()) return;
        if (!LoadGameHelper::TryImportSaveGameHeaders(headers)) {
            UIController::Instance()->ShowError("An error occured while attempting to copy files locally");
            self->Refresh();
            return;
        }
        std::vector<SaveHeader> imported;
        for (EngineSaveGameHeader& header : headers)
            imported.push_back(std::make_shared<EngineSaveGameHeader>(std::move(header)));
        self->ItemsList->AddRange(imported);
        self->ItemsList->SetSelectedItems(imported);
        self->ItemsList->ScrollToSelected();
        const std::string text = imported.size() == 1
                                     ? "The file was imported successfully."
                                     : Format("{0} files were imported successfully.", imported.size());
        UIController::Instance()->ShowMessageBox(text, MessageBoxButtons::Ok, {}, MessageBoxIcon::Ok);
    });
}
