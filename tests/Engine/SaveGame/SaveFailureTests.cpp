#include <filesystem>

#include <sys/resource.h>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantIO.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Settings/GameSettings.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/DiskStepsWatched.h"
#include "Support/ExpectedError.h"
#include "Support/FilePermissionsHeld.h"
#include "Support/GameTest.h"
#include "drive/Driver.h"

namespace {

class SaveFailureTest : public GameTest {
protected:
    SaveFailureTest() {
        AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
        driver.Wait(0.3f);
    }

    Driver driver{application};
};

// The process's limit on the size of the files it writes, for the length of a test.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
    FileSizeLimit(const FileSizeLimit&) = delete;

private:
    rlimit before{};
};

// Over the file-size limit a write fails as on a full disk: the game goes on, the earlier autosave stays whole, no
// unfinished file is left, and the HUD tells the player once the writing has failed.
TEST_F(SaveFailureTest, AnAutosaveOverTheFileSizeLimitFailsAsOnAFullDiskAndTheHudSaysSo) {
    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    const std::string slot = SaveGameUtilities::GetSavePath("AutoSave0", false);
    const std::string earlier = Files::Read(slot);
    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    driver.Wait(1);
    {
        const ExpectedError failure("Cannot save game. Exception occured");
        const FileSizeLimit limit(earlier.size() / 2);
        std::optional<bool> told;
        Engine().AutoSaveIfPossible([&](bool saved) { told = saved; });
        ASSERT_TRUE(driver.WaitUntil([&] { return told.has_value(); }));
        EXPECT_EQ(told, false);
    }
    EXPECT_EQ(Files::Read(slot), earlier);
    EXPECT_EQ(Files::List(SaveGameUtilities::GetSaveDirectory(), "tmp"), std::vector<Files::Path>{});
    driver.Expect(EngineKVO::AutoSaveFailedMessage);
}

// A save, and an autosave with the backup of the slot it writes over, each sync the save folder after every rename,
// so that a power cut once the game has said "saved" keeps the new file under its name: the bytes are synced before
// the rename, and the folder that holds the new name after it.
TEST_F(SaveFailureTest, ASaveAndAnAutosaveWithItsBackupSyncTheFolderAfterEachRename) {
    const std::string folder = "sync folder SaveGames";
    DiskStepsWatched watched;
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message));
    const std::vector<std::string> saves = SaveGameUtilities::GetOrderedSaveGames();
    ASSERT_EQ(saves.size(), 1u);
    const std::string save = Files::Path(saves[0]).filename().string();
    EXPECT_THAT(watched.TakeSteps(), testing::ElementsAre("write " + save + ".tmp.tmp", "sync " + save + ".tmp.tmp",
                                                          "rename " + save + ".tmp", folder, "rename " + save, folder));

    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    driver.Wait(1);
    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    watched.TakeSteps();
    std::optional<bool> told;
    Engine().AutoSaveIfPossible([&](bool saved) { told = saved; });
    ASSERT_TRUE(driver.WaitUntil([&] { return told.has_value(); }));
    EXPECT_EQ(told, true);
    EXPECT_THAT(watched.TakeSteps(),
                testing::ElementsAre("write AutoSave0.dat.tmp.tmp", "sync AutoSave0.dat.tmp.tmp",
                                     "rename AutoSave0.dat.tmp", folder, "write backup.bak.tmp", "sync backup.bak.tmp",
                                     "rename backup.bak", folder, "rename AutoSave0.dat", folder));
    EXPECT_THAT(watched.TakeFailures(), testing::IsEmpty());
}

// A save folder that may be written but not read cannot be opened to be synced, as a folder cannot be synced at all on
// some systems: the save is whole in its place all the same, and is told as saved.
TEST_F(SaveFailureTest, ASaveIntoAFolderThatCannotBeSyncedIsSaved) {
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message));
    const Files::Path folder = SaveGameUtilities::GetSaveDirectory();
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_write | perms::owner_exec);
    DiskStepsWatched watched;
    bool saved = false;
    {
        const FilePermissionsHeld held;
        saved = EngineIO::Save(Engine(), message);
    }
    std::filesystem::permissions(folder, perms::owner_all);
    EXPECT_TRUE(saved);
    EXPECT_EQ(message, std::nullopt);
    const auto failures = watched.TakeFailures();
    ASSERT_EQ(failures.size(), 2u);
    for (const auto& [step, answer] : failures) {
        EXPECT_EQ(step, "sync folder SaveGames");
        EXPECT_EQ(answer, std::errc::permission_denied);
    }
    const std::vector<std::string> saves = SaveGameUtilities::GetOrderedSaveGames();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(EngineIO::CheckSaveFile(saves[0]), std::nullopt);
}

// A slot number outside the ring, as an edited file may hold, starts the ring again instead of running past its end.
TEST_F(SaveFailureTest, AStoredAutosaveSlotOutsideTheRingStartsItAgain) {
    const int slots = GameSettings::Current().NumAutosaves;
    for (const int stored : {2147483647, -5, slots}) {
        Preferences::SetInt(GameController::AutoSaveNumKey, stored);
        ASSERT_TRUE(EngineIO::AutoSave(Engine())) << stored;
        EXPECT_EQ(Preferences::GetInt(GameController::AutoSaveNumKey), 1 % slots) << stored;
    }
    std::vector<Files::Path> written = Files::List(SaveGameUtilities::GetSaveDirectory(), "dat");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].filename(), "AutoSave0.dat");
}

// What a kill in the middle of a write leaves behind goes at the next start; whole files stay.
TEST_F(SaveFailureTest, TheTemporaryFilesOfAKilledRunGoAtTheNextStart) {
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::Save(Engine(), message));
    const Files::Path saves = SaveGameUtilities::GetSaveDirectory();
    const Files::Path variants = CustomUnitVariantIO::GetSaveDirectory();
    Files::CreateFolder(variants);
    const std::vector<Files::Path> leftovers = {saves / "AutoSave0.dat.tmp", saves / "AutoSave0.dat.tmp.tmp",
                                                Files::GetDataFolder() / "preferences.txt.tmp",
                                                variants / "Hornet Mk2.bin.tmp"};
    for (const Files::Path& file : leftovers) Files::Write(file, "half a file");
    Files::CreateFolder(saves / "Kept.tmp");  // not a file of ours
    const std::vector<Files::Path> whole = Files::List(saves, "dat");
    ASSERT_EQ(whole.size(), 1u);

    GameController::DeleteUnfinishedWrites();
    for (const Files::Path& file : leftovers) EXPECT_FALSE(Files::Exists(file)) << file;
    EXPECT_EQ(Files::List(saves, "dat"), whole);
    EXPECT_TRUE(Files::FolderExists(saves / "Kept.tmp"));
}

}  // namespace
