#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/resource.h>

#include "Engine/Application/GameController.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/FileBrowser.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Format.h"
#include "Platform/Text/Log.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "SavedGames/V2/BinarySerialization/Logging.h"
#include "Support/FilePermissionsHeld.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/RenameUnitScreen.h"
#include "UI/Screens/LoadGame/LoadGameHelper.h"
#include "UI/Screens/LoadGame/LoadGameScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class LoadGameScreenTest : public GameTest {
protected:
    LoadGameScreenTest() {
        AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
        driver.Wait(0.3f);
    }

    std::string SaveNow() {
        std::optional<std::string> message;
        EXPECT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
        return CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    }

    LoadGameScreen& Open() {
        UI::GetNavigator().NavigateToRootScreen(
            Spawn("from: UI/Theme/_Screen\nTitle: Underneath")->GetComponent<ScreenBase>());
        ScreenNavigatorExtensions::ShowLoadGameScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<LoadGameScreen>();
    }

    static void Select(LoadGameScreen& screen, const std::string& path) {
        for (const SaveHeader& header : screen.ItemsList->GetActiveItems()) {
            if (header->FullPath == path) return screen.ItemsList->SetFirstSelectedItem(header);
        }
        FAIL() << "no row for " << path;
    }

    static SaveHeader RowOf(LoadGameScreen& screen, const std::string& path) {
        for (const SaveHeader& header : screen.ItemsList->GetActiveItems())
            if (header->FullPath == path) return header;
        ADD_FAILURE() << "no row for " << path;
        return nullptr;
    }

    void Rename(const std::string& name) {
        driver.Tap("Rename");
        UI::GetNavigator().GetCurrentScreen()->GetComponent<RenameUnitScreen>()->InputField->SetText(name);
        driver.Tap("OK");
    }

    Driver driver{application};
};

TEST_F(LoadGameScreenTest, FileSizesReadInTheirLargestWholeUnit) {
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0 B"},       {512, "512 B"},    {1023, "1023 B"},
                                                          {1536, "1.5 Kb"}, {1048576, "1 Mb"}, {-2048, "-2 Kb"}};
    for (const auto& [bytes, text] : cases) EXPECT_EQ(LoadGameScreen::BytesToString(bytes), text) << bytes;
}

TEST_F(LoadGameScreenTest, ASelectedSaveShowsItsDetails) {
    const std::string path = SaveNow();
    LoadGameScreen& screen = Open();
    Select(screen, path);
    const auto header = SaveGameUtilities::LoadHeader(path);
    EXPECT_EQ(screen.SaveGameNameLabel->GetText(),
              LoadGameScreen::GetSaveName(*header, CurrentWorld().scenarioInfo->Title));
    EXPECT_EQ(screen.SaveGameSectorLabel->GetText(), "Kessel Reach");
    EXPECT_EQ(screen.SaveGameFilename->GetText(), Files::Path(path).filename().string());
    EXPECT_EQ(screen.SaveGameVersion->GetText(), EngineIO::SaveVersion.ToString());
    EXPECT_TRUE(screen.LoadGameButton->GetObject().IsActive());
    EXPECT_TRUE(screen.RenameFileButton->GetObject().IsActive());

    EngineSaveGameHeader numbered;
    numbered.SaveNumber = 12;
    EXPECT_EQ(LoadGameScreen::GetSaveName(numbered, "Skirmish"), "Skirmish - 012");
    numbered.SaveNumber = 1234;
    EXPECT_EQ(LoadGameScreen::GetSaveName(numbered, "Skirmish"), "Skirmish - 1234");
    numbered.IsAutoSave = true;
    EXPECT_EQ(LoadGameScreen::GetSaveName(numbered, "Skirmish"), "Skirmish - Auto");
}

TEST_F(LoadGameScreenTest, ARenameNeverReplacesAnotherSave) {
    const std::string first = SaveNow();
    const std::string second = SaveNow();
    ASSERT_NE(first, second);
    LoadGameScreen& screen = Open();
    Select(screen, first);
    Rename("Homeward");
    const std::string renamed = (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Homeward.dat").string();
    EXPECT_FALSE(Files::Exists(first));
    EXPECT_EQ(screen.GetFirstSelectedItem()->FullPath, renamed);
    Rename("Homeward");  // keeping the name is no clash
    EXPECT_TRUE(Files::Exists(renamed));

    Select(screen, second);
    Rename("Homeward");
    driver.Expect("Unable to rename the save file. Ensure that the new name is unique");
    driver.Tap("OK");
    EXPECT_TRUE(Files::Exists(renamed));
    EXPECT_TRUE(Files::Exists(second));
    EXPECT_EQ(SaveGameUtilities::FindSavedGameHeaders(true).size(), 2u);
}

// Saves are written beside the game: one that is still being written when the list is read is waited for and listed.
TEST_F(LoadGameScreenTest, ASaveStillBeingWrittenWhenTheListIsReadIsListed) {
    LoadGameScreen& screen = Open();
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 0);
    EngineIO::StartSaveWithValidation(Engine(), "Fresh", false, {});
    ASSERT_TRUE(EngineIO::IsSaving());
    screen.ItemsList->Refresh();
    EXPECT_FALSE(EngineIO::IsSaving());
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 1);
    EXPECT_EQ(Files::Path(screen.ItemsList->GetActiveItems().front()->FullPath).filename(), "Fresh.dat");
}

TEST_F(LoadGameScreenTest, DeletingAsksAndTheListReadsTheFolderAgain) {
    SaveNow();
    const std::string kept = SaveNow();
    LoadGameScreen& screen = Open();
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 2);
    screen.ItemsList->SetSelectedItems(screen.ItemsList->GetActiveItems());
    EXPECT_TRUE(screen.MultipleItemsSelectedRoot->IsActive());
    EXPECT_FALSE(screen.GameInfoRoot->IsActive());
    driver.Tap("Delete");
    driver.Expect("Are you sure you want to delete the 2 selected games?");
    driver.Tap("Cancel");
    EXPECT_TRUE(Files::Exists(kept));

    Select(screen, kept);
    driver.Tap("Delete");
    driver.Expect("Are you sure you want to delete this game?");
    driver.Tap("OK");
    EXPECT_FALSE(Files::Exists(kept));
    EXPECT_EQ(screen.ItemsList->GetTotalItemCount(), 1);
}

// A save of a scenario that the game no longer has is listed under its own title, said to be unknown at every
// refresh of its row, and its details are not written: the panel keeps what it showed before. Loading it is refused
// before the game in progress is given up, which would leave no world at all.
TEST_F(LoadGameScreenTest, ASaveOfAnUnknownScenarioIsListedSaidAtEveryRefreshAndLeavesTheDetailsAlone) {
    const std::string known = SaveNow();
    const Ref<ScenarioInfo> scenario = CurrentWorld().scenarioInfo;
    const int id = scenario->UniqueId;
    scenario->UniqueId = 987654;
    const std::string unknown = SaveNow();
    scenario->UniqueId = id;  // and the game has no scenario of the second save's
    const auto header = SaveGameUtilities::LoadHeader(unknown);
    ASSERT_TRUE(header && header->ScenarioInfoId == 987654);

    std::vector<std::string> errors, warnings;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& message) {
        (level == Log::Level::Error ? errors : warnings).push_back(message);
    });
    LoadGameScreen& screen = Open();
    for (int refresh = 0; refresh < 2; ++refresh) {
        const size_t before = errors.size();
        screen.Refresh();
        EXPECT_GT(errors.size(), before) << "refresh " << refresh;
    }
    EXPECT_EQ(errors.front(), "Unknown scenario id: 987654 scenario is no longer valid");
    driver.Expect(Format("{0} (Day ", LoadGameItemUI::GetActualTitle(header->ScenarioTitle, {})));

    Select(screen, known);
    const std::string knownName = screen.SaveGameNameLabel->GetText();
    const std::string knownFile = screen.SaveGameFilename->GetText();
    warnings.clear();
    Select(screen, unknown);
    EXPECT_THAT(warnings, testing::Contains("Cannot display saved game item. Has no scenario"));
    EXPECT_EQ(screen.SaveGameNameLabel->GetText(), knownName);
    EXPECT_EQ(screen.SaveGameFilename->GetText(), knownFile);
    EXPECT_TRUE(screen.GameInfoRoot->IsActive());

    const Ref<EngineKVO> engine = EngineKVO::Instance();
    driver.Tap("Load");
    driver.Expect("no longer available");
    EXPECT_TRUE(engine);
    Log::SetSink(previous);
    for (const std::string& error : errors) EXPECT_THAT(error, testing::StartsWith("Unknown scenario id: 987654 "));
}

// A scenario id that the game does not know is what a damaged header most often holds. A file whose check value
// fails is damaged before anything else: it is listed so, and never offered to load as the save of a lost scenario.
TEST_F(LoadGameScreenTest, ASaveWithAFlippedScenarioIdIsDamagedAndNoUnknownScenario) {
    const std::string path = SaveNow();
    constexpr size_t ScenarioIdAt = 45;  // after both versions, the autosave flag and the date
    std::string bytes = Files::Read(path);
    bytes[ScenarioIdAt + 2] ^= 0x10;
    Files::Write(path, bytes);
    const auto flipped = SaveGameUtilities::LoadHeader(path);
    ASSERT_TRUE(flipped);
    ASSERT_FALSE(Game().GetScenarioInfoById(flipped->ScenarioInfoId));

    LoadGameScreen& screen = Open();
    screen.Refresh();  // and no error is logged, at this refresh or the first
    Select(screen, path);
    ASSERT_TRUE(screen.GetFirstSelectedItem()->IsDamaged());
    driver.Expect(Files::Path(path).filename().string() + " (damaged)");
    EXPECT_NE(screen.DamagedSaveLabel->GetText().find("does not match its check value"), std::string::npos);
    EXPECT_FALSE(screen.LoadGameButton->GetObject().IsActive());
}

// A file damaged anywhere but in its scenario id is listed as damaged all the same, and not with the figures of its
// header: a flipped bit in the credits that the list would show, or in the version, which named a format of 2.0.18 or
// of 0.0.50, a file cut short as a crash leaves it, one with a stray byte after its check.
TEST_F(LoadGameScreenTest, ASaveDamagedAfterItsScenarioIdIsListedAsDamaged) {
    const std::string path = SaveNow();
    const std::string whole = Files::Read(path);
    const size_t sectorName = 45 + 13;  // the scenario id, two save numbers and the player flag
    const size_t pilotName = sectorName + 1 + static_cast<uint8_t>(whole[sectorName]);
    const size_t credits = pilotName + 1 + static_cast<uint8_t>(whole[pilotName]);
    std::string flipped = whole, olderFormat = whole, oldestFormat = whole;
    flipped[credits] ^= 0x10;
    olderFormat[8] ^= 0x20;
    oldestFormat[0] ^= 0x02;
    const std::pair<const char*, std::string> cases[] = {{"the credits flipped", flipped},
                                                         {"2.0.18", olderFormat},
                                                         {"0.0.50", oldestFormat},
                                                         {"cut in half", whole.substr(0, whole.size() / 2)},
                                                         {"a byte after", whole + '\0'}};
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Files::Write(path, bytes);
        LoadGameScreen& screen = Open();
        Select(screen, path);
        if (!screen.GetFirstSelectedItem()->IsDamaged()) {
            ADD_FAILURE() << "listed as sound";
            continue;
        }
        driver.Expect(Files::Path(path).filename().string() + " (damaged)");
        EXPECT_EQ(screen.DamagedSaveLabel->GetText(),
                  "This file is damaged and cannot be loaded: it does not match its check value");
        EXPECT_FALSE(screen.LoadGameButton->GetObject().IsActive());
    }
    const auto header = SaveGameUtilities::LoadHeader(path);  // the flip was where the list shows the credits
    Files::Write(path, flipped);
    EXPECT_EQ(SaveGameUtilities::LoadHeader(path)->Credits, header->Credits ^ 0x10);
    Files::Write(path, whole);
    LoadGameScreen& screen = Open();
    Select(screen, path);
    EXPECT_FALSE(screen.GetFirstSelectedItem()->IsDamaged());
}

// A damaged autosave whose earlier self survives as the backup keeps its Load, which refuses it and offers the backup.
TEST_F(LoadGameScreenTest, ADamagedSaveWithABackupOffersItFromTheList) {
    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    Settings().NumAutosaves = 1;
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    const std::string path = SaveGameUtilities::GetSavePath("AutoSave0", false);
    const std::string whole = Files::Read(path);
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), whole.substr(0, 20)}) {
        SCOPED_TRACE(damaged.size());
        Files::Write(path, damaged);
        LoadGameScreen& screen = Open();
        Select(screen, path);
        ASSERT_TRUE(screen.GetFirstSelectedItem()->IsDamaged());
        ASSERT_TRUE(screen.LoadGameButton->GetObject().IsActive());
        const ExpectedError failure("Failed to start game");
        driver.Tap("Load");
        driver.Expect("A backup of this saved game exists. Load the backup?");
        driver.Tap("Cancel");
    }
}

// A file that carries no check value tells its damage only when it is read whole: loading it says that it is
// damaged, and not that its scenario is gone.
TEST_F(LoadGameScreenTest, LoadingADamagedSaveOfAnUnknownScenarioSaysItIsDamaged) {
    const std::string path = SaveNow();
    std::string bytes = Files::Read(path);
    bytes.resize(bytes.rfind("\x0b[FileCheck]"));  // as a file of another program of the format ends
    bytes[45 + 2] ^= 0x10;
    bytes.replace(bytes.find("[Sectors]") + 9, 4, "\xff\xff\xff\x7f");  // more sectors than the file holds
    Files::Write(path, bytes);

    const ExpectedError unknown("Unknown scenario id");
    LoadGameScreen& screen = Open();
    Select(screen, path);
    ASSERT_TRUE(screen.LoadGameButton->GetObject().IsActive());
    const ExpectedError failure("Failed to start game");
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    driver.Tap("Load");
    driver.Expect("Failed to start game");
    driver.ExpectGone("no longer available");
    EXPECT_TRUE(engine);
}

// An export that the system refuses part-way says why, with the system's own words, and which files were exported.
TEST_F(LoadGameScreenTest, AFailedExportSaysWhatFailedAndWhatWasExported) {
    const std::string small = SaveNow();
    const std::string large = SaveNow();
    const size_t limit = Files::Read(small).size() + 1000;
    Files::Write(large, Files::Read(large) + std::string(20'000, 'x'));
    const Files::Path outside = Files::GetDataFolder() / "Outside";
    Files::CreateFolder(outside);
    LoadGameScreen& screen = Open();
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit fullDisk{limit, unlimited.rlim_max};
    const auto exportInto = [&](const std::vector<std::string>& paths) {
        std::vector<SaveHeader> rows;
        for (const std::string& path : paths) rows.push_back(RowOf(screen, path));
        screen.ItemsList->SetSelectedItems(rows);
        driver.Tap("Export");
        Scenes::FindComponent<FileBrowser>()->ShowFolder(outside);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        driver.Tap("Choose");
        setrlimit(RLIMIT_FSIZE, &unlimited);
    };
    const std::string smallName = Files::Path(small).filename().string();

    exportInto({small, large});
    driver.Expect("The export failed. Cannot write");
    driver.Expect(std::strerror(EFBIG));
    driver.Expect("1 of 2 files was exported: " + smallName);
    driver.ExpectGone("exported successfully");
    driver.Tap("OK");
    EXPECT_EQ(Files::List(outside), std::vector{outside / smallName}) << "nothing half written is left";

    exportInto({large});
    driver.Expect("Nothing was exported.");
    driver.Tap("OK");
    EXPECT_EQ(Files::List(outside).size(), 1u);
}

TEST_F(LoadGameScreenTest, ImportingRefusesAFileThatIsNoSaveAndCopiesOneThatIs) {
    const std::string save = SaveNow();
    const Files::Path outside = Files::GetDataFolder() / "Outside";
    Files::CreateFolder(outside);
    Files::Write(outside / "Notes.bin", "not a saved game");
    Files::Copy(save, outside / "Friend.bin");

    EXPECT_FALSE(LoadGameHelper::GetSaveGameHeaderFromFilePath((outside / "Notes.bin").string()));
    driver.Expect("It was not possible to load the file \"Notes.bin\"");
    driver.Tap("OK");

    std::vector<EngineSaveGameHeader> headers = {
        *LoadGameHelper::GetSaveGameHeaderFromFilePath((outside / "Friend.bin").string())};
    ASSERT_TRUE(LoadGameHelper::TryImportSaveGameHeaders(headers));
    EXPECT_EQ(headers[0].FullPath, (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Friend.dat").string());
    EXPECT_TRUE(Files::Exists(headers[0].FullPath));
    EXPECT_TRUE(Files::Exists(outside / "Friend.bin"));

    headers = {*LoadGameHelper::GetSaveGameHeaderFromFilePath((outside / "Friend.bin").string())};
    ASSERT_TRUE(LoadGameHelper::TryImportSaveGameHeaders(headers));
    EXPECT_EQ(Files::Path(headers[0].FullPath).filename(), "Friend(1).dat");
}

// A file cut short has a whole header: the import reads all of it, refuses it with the reason, and copies nothing.
TEST_F(LoadGameScreenTest, ImportingRefusesADamagedSaveWithItsReasonAndCopiesNothing) {
    const std::string save = SaveNow();
    const Files::Path outside = Files::GetDataFolder() / "Outside";
    Files::CreateFolder(outside);
    const std::string bytes = Files::Read(save);
    Files::Write(outside / "Halved.bin", bytes.substr(0, bytes.size() / 2));
    ASSERT_TRUE(SaveGameUtilities::LoadHeader((outside / "Halved.bin").string()));

    LoadGameScreen& screen = Open();
    const int listed = screen.ItemsList->GetTotalItemCount();
    driver.Tap("Import");
    Scenes::FindComponent<FileBrowser>()->ShowFolder(outside);
    driver.Tap("Halved.bin");
    driver.Tap("Choose");
    driver.Expect("The file \"Halved.bin\" is damaged and was not imported: it does not match its check value");
    driver.ExpectGone("imported successfully");
    driver.Tap("OK");
    EXPECT_FALSE(Files::Exists(Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Halved.dat"));
    EXPECT_EQ(SaveGameUtilities::GetOrderedSaveGames().size(), 1u);
    EXPECT_EQ(screen.ItemsList->GetTotalItemCount(), listed);
}

// The picker is asked through the exporter and the importer, which catch what it throws and tell the player.
TEST_F(LoadGameScreenTest, APickerThatFailsIsReportedAndTheScreenGoesOn) {
    const std::string path = SaveNow();
    LoadGameScreen& screen = Open();
    Select(screen, path);
    const std::string browser = "UI/FileBrowser/FileBrowser";
    Content::DefineTemplate(browser, "{}");  // no browser to open
    {
        const ExpectedError failed("FileBrowser");
        driver.Tap("Import");
        driver.Expect("An error occured attempting to browse for files");
        driver.Tap("OK");
    }
    {
        const ExpectedError failed("FileBrowser");
        driver.Tap("Export");
        driver.Expect("An error occured while attempting to export file");
        driver.Tap("OK");
    }
    Content::DefineTemplate(browser, Content::ReadFile(browser + ".yaml"));
    driver.Tap("Export");
    EXPECT_TRUE(Scenes::FindComponent<FileBrowser>());
}

// A file whose header cannot be read is listed as damaged, with its name, date and reason, and can be deleted or
// exported, never loaded; the list does not claim that there are no saves.
TEST_F(LoadGameScreenTest, ASaveWithADamagedHeaderIsListedAsDamaged) {
    const std::string whole = SaveNow();
    const std::string damaged = (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Wreck.dat").string();
    Files::Write(damaged, Files::Read(whole).substr(0, 20));
    LoadGameScreen& screen = Open();
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 2);
    Select(screen, damaged);
    const SaveHeader header = screen.GetFirstSelectedItem();
    ASSERT_TRUE(header->IsDamaged());
    driver.Expect("Wreck.dat (damaged)");
    driver.Expect(header->TimeStamp.ToString(LoadGameItemUI::DateFormat));
    EXPECT_EQ(screen.DamagedSaveLabel->GetText(), LoadGameScreen::GetDamagedText(*header));
    EXPECT_TRUE(screen.DamagedSaveLabel->GetObject().IsActive());
    EXPECT_FALSE(screen.IncompatibleSaveIndicator->IsActive());
    EXPECT_FALSE(screen.SaveGameDetailsRoot->IsActive());
    EXPECT_EQ(screen.SaveGameFilename->GetText(), "Wreck.dat");
    EXPECT_EQ(screen.SaveGameFilesize->GetText(), "20 B");
    EXPECT_FALSE(screen.LoadGameButton->GetObject().IsActive());
    EXPECT_TRUE(screen.ExportFileButton->GetObject().IsActive());

    driver.Tap("Delete");
    driver.Tap("OK");
    EXPECT_FALSE(Files::Exists(damaged));
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 1);
    Select(screen, whole);
    EXPECT_FALSE(screen.DamagedSaveLabel->GetObject().IsActive());
    EXPECT_TRUE(screen.SaveGameDetailsRoot->IsActive());
    EXPECT_TRUE(screen.LoadGameButton->GetObject().IsActive());
}

// A save that the system will not let be read, as one shut to the player by its rights, is not called damaged: it may
// be whole, and the player who is told so may delete it.
TEST_F(LoadGameScreenTest, ASaveThatMayNotBeReadIsListedAsSoAndNotAsDamaged) {
    const std::string whole = SaveNow();
    const std::string locked = (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Locked.dat").string();
    Files::Write(locked, Files::Read(whole));
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const FilePermissionsHeld held;
    LoadGameScreen& screen = Open();
    ASSERT_EQ(screen.ItemsList->GetTotalItemCount(), 2);
    Select(screen, locked);
    const SaveHeader header = screen.GetFirstSelectedItem();
    ASSERT_TRUE(header->IsDamaged());
    EXPECT_TRUE(header->IsUnreadable);
    driver.Expect("Locked.dat (cannot be read)");
    driver.ExpectGone("Locked.dat (damaged)");
    EXPECT_EQ(
        screen.DamagedSaveLabel->GetText(),
        Format("This file cannot be read, so it cannot be loaded. Cannot read \"{0}\": Permission denied", locked));
    EXPECT_FALSE(screen.LoadGameButton->GetObject().IsActive());
    EXPECT_FALSE(RowOf(screen, whole)->IsUnreadable);
}

// A save folder that cannot be read is said to be so, and the details pane beside the list stays empty.
TEST_F(LoadGameScreenTest, AFolderThatCannotBeReadIsSaidToBeSo) {
    const Files::Path folder = SaveGameUtilities::GetSaveDirectory();
    std::filesystem::remove_all(folder);
    Files::Write(folder, "a file where the folder should be");
    LoadGameScreen& screen = Open();
    EXPECT_EQ(screen.ItemsList->GetTotalItemCount(), 0);
    EXPECT_FALSE(screen.ItemsList->GetFolderError().empty());
    driver.Expect(LoadGameItemsUI::UnreadableFolderText);
    driver.ExpectGone("No saved games yet");
    EXPECT_FALSE(screen.GameInfoRoot->IsActive());
    EXPECT_FALSE(screen.MultipleItemsSelectedRoot->IsActive());
    EXPECT_FALSE(screen.LoadGameButton->GetObject().IsActive());
    EXPECT_TRUE(screen.ImportFileButton->GetObject().IsActive());

    Files::Delete(folder);
    screen.Refresh();
    driver.Expect("No saved games yet");
}

// The list reads only the headers: a save whose body is lost still shows who, where and how rich.
TEST_F(LoadGameScreenTest, TheDetailsComeFromTheHeaderAlone) {
    Engine().GetLocalPerson()->CustomName = "Žofie Nováková";
    Engine().GetLocalPerson()->RefreshName();
    PlayerFaction().SetCredits(12345);
    AddStation("TradeStation", *Engine().GetPlayerUnit()->GetSector(), PlayerFaction(), {0, 0, 900});
    const std::string path = SaveNow();
    const auto header = SaveGameUtilities::LoadHeader(path);
    ASSERT_TRUE(header);
    ASSERT_GT(header->NetWorth, 12345);
    // As a file of a time before saves were checked, whose sections are lost to noise: only a load could tell.
    std::string bytes = Files::Read(path);
    bytes.resize(bytes.rfind("\x0b[FileCheck]"));
    const size_t body = bytes.find("\x09[Sectors]");
    const size_t end = bytes.rfind("\x1b[HappyModding_Veltrane2022]");
    ASSERT_NE(body, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    bytes.replace(body, end - body, std::string(end - body, 'x'));
    Files::Write(path, bytes);

    LoadGameScreen& screen = Open();
    Select(screen, path);
    EXPECT_EQ(screen.SaveGamePilotLabel->GetText(), "Žofie Nováková");
    EXPECT_EQ(screen.SaveGameSectorLabel->GetText(), "Kessel Reach");
    EXPECT_EQ(screen.SaveGameCreditsLabel->GetText(), TextFormattingHelper::FormatCredits(12345, false));
    EXPECT_EQ(screen.SaveGameNetWorthLabel->GetText(), TextFormattingHelper::FormatCredits(header->NetWorth, false));
    EXPECT_TRUE(screen.LoadGameButton->GetObject().IsActive());
}

// A save carried out of the game, deleted, and carried back in loads as it was saved.
TEST_F(LoadGameScreenTest, AnExportedSaveDeletedAndImportedAgainLoads) {
    Engine().GetLocalPerson()->CustomName = "Łukasz Żółw";
    Engine().GetLocalPerson()->RefreshName();
    const int shipId = Engine().GetPlayerUnit()->GetUniqueId();
    const std::string path = SaveNow();
    const std::string name = Files::Path(path).filename().string();
    const Files::Path outside = Files::GetDataFolder() / "Outside";
    Files::CreateFolder(outside);

    LoadGameScreen& screen = Open();
    Select(screen, path);
    driver.Tap("Export");
    Scenes::FindComponent<FileBrowser>()->ShowFolder(outside);
    driver.Tap("Choose");
    driver.Expect("exported");
    driver.Tap("OK");
    ASSERT_TRUE(Files::Exists(outside / name));

    Select(screen, path);
    driver.Tap("Delete");
    driver.Tap("OK");
    ASSERT_FALSE(Files::Exists(path));
    EXPECT_EQ(screen.ItemsList->GetTotalItemCount(), 0);

    driver.Tap("Import");
    Scenes::FindComponent<FileBrowser>()->ShowFolder(outside);
    driver.Tap(name);
    driver.Tap("Choose");
    driver.Expect("The file was imported successfully.");
    driver.Tap("OK");
    ASSERT_TRUE(Files::Exists(path));
    ASSERT_EQ(screen.ItemsList->GetSelectedItemCount(), 1);
    EXPECT_EQ(screen.SaveGamePilotLabel->GetText(), "Łukasz Żółw");

    driver.Tap("Load");
    WaitForWorld();
    ASSERT_FALSE(EngineKVO::LoadFailed());
    EXPECT_EQ(Engine().GetLocalPerson()->CustomName, "Łukasz Żółw");
    EXPECT_EQ(Engine().GetPlayerUnit()->GetUniqueId(), shipId);
}

// A load from the list reads the whole file once to check it before the running game is given up, and once more to
// load it; the load's own check, moments later, finds the file as it was and does not read it a third time.
TEST_F(LoadGameScreenTest, ALoadFromTheListChecksTheFileOnce) {
    const std::string path = SaveNow();
    LoadGameScreen& screen = Open();
    Select(screen, path);
    int reads = 0;
    Logging::Output previous;
    previous = Logging::SetOutput([&](const std::string& line) {
        if (line.starts_with("Loaded sectors ")) ++reads;
        if (previous) previous(line);
    });
    driver.Tap("Load");
    WaitForWorld();
    Logging::SetOutput(previous);
    ASSERT_FALSE(EngineKVO::LoadFailed());
    EXPECT_EQ(reads, 2);
}

// A save whose header reads but whose body is damaged is refused when it is loaded from the list, and the game in
// progress is kept: nothing is given up before the whole file has been read.
TEST_F(LoadGameScreenTest, LoadingADamagedSaveLeavesTheGameRunning) {
    const std::string path = SaveNow();
    LoadGameScreen& screen = Open();
    Select(screen, path);
    // damaged while the list is open, as by a copy over it
    std::string bytes = Files::Read(path);
    bytes[bytes.size() / 2] ^= 0x20;
    Files::Write(path, bytes);

    const ExpectedError failure("Failed to start game");
    const Ref<EngineKVO> engine = EngineKVO::Instance();
    driver.Tap("Load");
    driver.Expect("does not match its check value");
    EXPECT_TRUE(engine);
    EXPECT_FALSE(Loader().IsLoading());
    driver.Tap("OK");
    EXPECT_TRUE(engine);
    EXPECT_TRUE(Engine().GetPlayerUnit());
}

}  // namespace
