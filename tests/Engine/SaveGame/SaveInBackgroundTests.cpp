#include <chrono>

#include <sys/resource.h>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "Support/ComparableSave.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"

namespace {

// Saves are written on a thread of their own while the frames go on; what they did is told on the main thread.
class SaveInBackgroundTest : public GameTest {
protected:
    SaveInBackgroundTest() {
        AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
        StepSeconds(0.3f);
        Engine().Pause();  // nothing moves, so that two saves of the world hold the same
        Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    }

    static std::string Slot(int number) {
        return SaveGameUtilities::GetSavePath(EngineIO::AutoSaveName + std::to_string(number), false);
    }
    static std::vector<std::string> SaveFileNames() {
        std::vector<std::string> names;
        for (const Files::Path& file : Files::List(SaveGameUtilities::GetSaveDirectory()))
            names.push_back(file.filename());
        return names;
    }
};

TEST_F(SaveInBackgroundTest, AnAutosaveIsToldInALaterFrameAndHoldsWhatASaveWithinTheFrameHolds) {
    std::vector<bool> told;
    Engine().AutoSaveIfPossible([&](bool saved) { told.push_back(saved); });
    EXPECT_TRUE(told.empty());  // never within the call, however fast the disk
    EXPECT_TRUE(EngineIO::IsSaving());
    // The thread writes at the disk's pace, which a busy machine can make slower than any number of quick frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (told.empty() && std::chrono::steady_clock::now() < deadline) StepFrames();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_FALSE(EngineIO::IsSaving());
    EXPECT_EQ(CurrentWorld().GetLastLoadedData()->FullSaveGamePath, Slot(0));
    EXPECT_EQ(EngineIO::CheckSaveFile(Slot(0)), std::nullopt);
    EXPECT_EQ(EngineIO::ReadSaveFile(Slot(0)).SavedName, "AutoSave0.dat");

    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "AutoSave1", true, message));
    EXPECT_EQ(ComparableSave(EngineIO::ReadSavedGame(Slot(0))), ComparableSave(EngineIO::ReadSavedGame(Slot(1))));
}

// Each save waits for the one being written, so that a manual save finds the file of the one before it when it makes
// its name unique, and an autosave into the same slot makes the earlier one the backup.
TEST_F(SaveInBackgroundTest, ASaveAskedForWhileAnotherIsWrittenWaitsForItAndIsToldAfterIt) {
    std::vector<std::string> told;
    const auto tell = [&](const std::string& what) {
        return [&told, what](bool saved, const std::optional<std::string>&) {
            told.push_back(what + (saved ? "" : " failed"));
        };
    };
    EngineIO::StartSaveWithValidation(Engine(), "AutoSave0", true, tell("first autosave"));
    EngineIO::StartSaveWithValidation(Engine(), "AutoSave0", true, tell("second autosave"));
    EngineIO::StartSaveWithValidation(Engine(), "Manual", false, tell("first save"));
    EngineIO::StartSaveWithValidation(Engine(), "Manual", false, tell("second save"));
    EXPECT_EQ(told, (std::vector<std::string>{"first autosave", "second autosave", "first save"}));
    EngineIO::WaitForSaves();
    EXPECT_EQ(told, (std::vector<std::string>{"first autosave", "second autosave", "first save", "second save"}));
    EXPECT_FALSE(EngineIO::IsSaving());

    EXPECT_EQ(SaveFileNames(),
              (std::vector<std::string>{"AutoSave0.dat", "Manual(1).dat", "Manual.dat", "backup.bak"}));
    for (const std::string name : {"AutoSave0", "Manual", "Manual(1)"})
        EXPECT_EQ(EngineIO::CheckSaveFile(SaveGameUtilities::GetSavePath(name, false)), std::nullopt) << name;
    EXPECT_EQ(SaveGameUtilities::FindBackupOf(Slot(0)), SaveGameUtilities::GetBackupPath());
}

// The failure of a write on its thread is told as one within the frame was: the log's error, the player's message,
// the earlier file as it was and nothing unfinished left behind.
TEST_F(SaveInBackgroundTest, AWriteThatFailsOnItsThreadIsToldAsBefore) {
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    const std::string earlier = Files::Read(Slot(0));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::optional<std::string> message;
    bool saved = true;
    {
        const ExpectedError failure("Cannot save game. Exception occured");
        const rlimit limit{earlier.size() / 2, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        EngineIO::StartSaveWithValidation(Engine(), "AutoSave0", true, [&](bool ended, const auto& text) {
            saved = ended;
            message = text;
        });
        EngineIO::WaitForSaves();
        setrlimit(RLIMIT_FSIZE, &before);
    }
    EXPECT_FALSE(saved);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("enough disk space"), std::string::npos);
    EXPECT_EQ(Files::Read(Slot(0)), earlier);
    EXPECT_EQ(SaveFileNames(), std::vector<std::string>{"AutoSave0.dat"});
}

// Loading a game or leaving for the main menu waits for the save being written: the file to load is then whole, and
// what the save did is told in the game it saved, before that game is gone.
TEST_F(SaveInBackgroundTest, LoadingAndQuittingWaitForTheSaveBeingWritten) {
    std::vector<std::string> told;
    const auto tell = [&](bool saved) { told.push_back(saved ? "saved" : "failed"); };
    Engine().AutoSaveIfPossible(tell);
    const auto request = std::make_shared<ScenarioLoadData>();
    request->scenarioInfo = Game().CustomScenarioInfo;
    request->FullSaveGamePath = Slot(0);
    request->SaveVersion = EngineIO::SaveVersion;
    ASSERT_TRUE(Loader().TryLoadScenario(request));
    EXPECT_EQ(told, std::vector<std::string>{"saved"});
    WaitForWorld();
    ASSERT_FALSE(EngineKVO::LoadFailed());
    ASSERT_TRUE(Engine().GetPlayerUnit());

    Engine().AutoSaveIfPossible(tell);
    Game().QuitToMainMenu();
    EXPECT_EQ(told, (std::vector<std::string>{"saved", "saved"}));
    EXPECT_EQ(EngineIO::CheckSaveFile(Slot(1)), std::nullopt);
    WaitForWorld();
}

// Closing the game waits for the save being written and tells it, so that it is whole at the next start.
TEST_F(SaveInBackgroundTest, ClosingTheGameWaitsForTheSaveBeingWritten) {
    bool told = false;
    Engine().AutoSaveIfPossible([&](bool saved) { told = saved; });
    Scenes::UnloadAll();  // as when the window is closed
    EXPECT_TRUE(told);
    EXPECT_FALSE(EngineIO::IsSaving());
    EXPECT_EQ(EngineIO::CheckSaveFile(Slot(0)), std::nullopt);
}

}  // namespace
