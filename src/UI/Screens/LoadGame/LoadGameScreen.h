/*
 * Declares the saved-game browser: a list of save headers, the row that draws one header, and the
 * screen that acts on the selection. The three share headers through SaveHeader, a shared pointer,
 * so list, row and screen can refer to the same object. The screen reads and sets the selection
 * through ItemsList, and the list holds a reference back to the screen.
 */
#pragma once

#include <array>

#include "Engine/SaveGame/EngineSaveGameHeader.h"
#include "UI/Controls/Lists/ScrollList.h"
#include "UI/ScreenBase.h"

class Image;
class Label;
class LoadGameScreen;
class MessageBoxScreen;
class ScenarioInfo;
// Declaring the enum without its values fixes its underlying type as int, which is enough to pass
// it by value below; the full definition must keep that type.
enum class MessageBoxResult;

// The screen that lists the saved games to load.

using SaveHeader = std::shared_ptr<EngineSaveGameHeader>;

// Every save in the save folder, newest first.
class LoadGameItemsUI : public ScrollList<SaveHeader> {
    COMPONENT(LoadGameItemsUI, ScrollList)

public:
    static constexpr const char* UnreadableFolderText = "The save folder cannot be read";

    Ref<LoadGameScreen> LoadGameUI;

    // Why the folder could not be listed at the last refresh; empty when it could.
    const std::string& GetFolderError() const { return folderError; }

protected:
    void OnRefreshing() override;

private:
    // GetFolderError returns a reference to this string, so a caller that needs the text after the
    // next refresh must copy it.
    std::string folderError;
    std::string emptyText;  // as the screen's file has it
};

class LoadGameItemUI : public ScrollListItem<SaveHeader> {
    COMPONENT(LoadGameItemUI, ScrollListItem)

public:
    static constexpr const char* DateFormat = "dd-MMM-yyyy H:mm";

    Ref<Label> DateLabel, ScenarioNameLabel;
    Ref<SceneObject> DisabledIndicator, IsAutoSaveGraphic, PermadeathGraphic;

    void Refresh() override;
    static std::string GetActualTitle(const std::string& scenarioTitle, Ref<ScenarioInfo> scenarioInfo);
};

// The saved-game browser: load, rename, delete, export and import saves.
class LoadGameScreen : public ScreenBase {
    COMPONENT(LoadGameScreen, ScreenBase)

public:
    // Seven suffixes cover any std::int64_t count: the largest, about 9.2e18, is roughly 9 Eb in
    // steps of 1000 and 8 Eb in steps of 1024, so no index past 6 is needed.
    static constexpr std::array<const char*, 7> fileSizeSuffixes = {"B", "Kb", "Mb", "Gb", "Tb", "Pb", "Eb"};

    Ref<Button> ExportFileButton, RenameFileButton, ImportFileButton, DeleteGameConfirmButton;
    Ref<SceneObject> GameInfoRoot, MultipleItemsSelectedRoot;
    Ref<LoadGameItemsUI> ItemsList;
    Ref<Button> LoadGameButton;
    Ref<Label> ScenarioAuthorLabel, ScenarioAuthoringToolLabel, SaveGameCreditsLabel, SaveGameNetWorthLabel,
        SaveGameDateLabel, SaveGameNameLabel, SaveGamePilotLabel, SaveGameFactionLabel, SaveGameVersion,
        SaveGameCreatedVersion, SaveGameFilename, SaveGameFilesize, SaveGameSectorLabel, SaveGamePermadeathLabel,
        SaveGameScenarioDateLabel;
    Ref<SceneObject> IncompatibleSaveIndicator;
    // What a damaged file shows in place of what its header would have told.
    Ref<Label> DamagedSaveLabel;
    Ref<SceneObject> SaveGameDetailsRoot, ScenarioDetailsRoot;

    // Forwards to the list, so ItemsList must be set before this or SetFirstSelectedItem is
    // called.
    SaveHeader GetFirstSelectedItem() const { return ItemsList->GetFirstSelectedItem(); }
    void SetFirstSelectedItem(const SaveHeader& header) { ItemsList->SetFirstSelectedItem(header); }

    void RefreshItemData();
    bool ShouldShowLoadGameButton() const;
    bool ShouldShowRenameButton() const;
    void LoadGameButton_Pressed();
    void LoadCurrentItem();
    void DeleteGameButton_Activated();
    void AttemptDeleteSelectedGames();
    void DeleteGames(const std::vector<SaveHeader>& headers);
    bool TryDeleteItem(const EngineSaveGameHeader& item);
    void RenameFileButtonClick();
    // Takes the pointer by value, so the call keeps its own share of the header and the object
    // outlives any change to the list meanwhile.
    void TryRenameItem(SaveHeader item);
    void ExportFileButtonClick();
    // Being static and given the calling screen, it can serve a screen other than this one.
    static void ExportVariant(ScreenBase& caller, const EngineSaveGameHeader& singleSelectedItem);
    void ExportMultipleVariants(const std::vector<SaveHeader>& headers);
    void ImportFileButtonClick();
    void RefreshSingleSelectedItemInfo(const EngineSaveGameHeader& selectedItem);
    static std::string GetDamagedText(const EngineSaveGameHeader& header);
    static std::string BytesToString(std::int64_t byteCount);
    static std::string GetSaveName(const EngineSaveGameHeader& header, const std::string& title);

protected:
    void awake() override;
    void refresh() override;

private:
    void ItemsList_SelectedItemsChanged(ScrollListBase& sender);
    void DeleteSelectedGamesConfirm(MessageBoxScreen& sender, MessageBoxResult result);
    void RenameConfirmed(const SaveHeader& item, const std::string& newName);
    void RefreshDamagedItemInfo(const EngineSaveGameHeader& item);
};
