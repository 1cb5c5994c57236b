#include <string>
#include <vector>

#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"
#include "Support/GameTest.h"

namespace {

using SaveListingTest = GameTest;

// The main menu looks for a save to continue every second. A damaged newest file is reported once, not every
// second, and a file is read again only once it has changed.
TEST_F(SaveListingTest, TheLookForASaveToContinueReportsADamagedFileOnceAndSeesItChange) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    const std::string whole = SaveGame();
    const std::string damaged = (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "Wreck.dat").string();
    Files::Write(damaged, Files::Read(whole).substr(0, 20));
    ASSERT_EQ(SaveGameUtilities::GetOrderedSaveGames().front(), damaged);

    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    std::vector<std::string> found;
    for (int second = 0; second < 3; ++second) {
        const auto header = SaveGameUtilities::FindFirstValidGameHeader();
        found.push_back(header ? header->FullPath : "none");
    }
    Files::Write(damaged, Files::Read(whole));
    const auto mended = SaveGameUtilities::FindFirstValidGameHeader();
    Log::SetSink(previous);

    EXPECT_EQ(found, std::vector<std::string>(3, whole));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("Wreck.dat"), std::string::npos) << warnings.front();
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->FullPath, damaged);
}

// A save folder that cannot be read is said to be so once, for as long as it stays so.
TEST_F(SaveListingTest, AnUnreadableSaveFolderIsReportedOnce) {
    const Files::Path folder = SaveGameUtilities::GetSaveDirectory();
    Files::Delete(folder);
    Files::Write(folder, "not a folder");
    std::vector<std::string> warnings;
    const Log::Sink previous = Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
    });
    for (int second = 0; second < 3; ++second) EXPECT_FALSE(SaveGameUtilities::FindFirstValidGameHeader());
    Log::SetSink(previous);
    Files::Delete(folder);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find("cannot be read"), std::string::npos) << warnings.front();
}

}  // namespace
