#include "Engine/SaveGame/EngineIO.h"
#include "Platform/Storage/Files.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/SeededSandboxTest.h"

namespace {

using SandboxSaveTest = SeededSandboxTest;

// The whole file of a universe played for five minutes, read and written again, comes back byte for byte: nothing that the game writes
// is lost or reordered by the reader.
TEST_F(SandboxSaveTest, APlayedSandboxSaveIsWrittenBackToTheSameBytesBarTheTimeStamp) {
    StartSandbox(3);
    FastForward(300);
    const std::string saved = Files::Read(SaveGame());

    const SavedGame game = EngineIO::ReadSavedGame(CurrentWorld().GetLastLoadedData()->FullSaveGamePath);
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    std::string written = writer.GetBytes();
    constexpr size_t TimeStampAt = 26, TimeStampLength = 19;
    ASSERT_GT(saved.size(), TimeStampAt + TimeStampLength);
    written.replace(TimeStampAt, TimeStampLength, saved, TimeStampAt, TimeStampLength);
    ASSERT_EQ(written.size(), saved.size());
    size_t firstDifference = 0;
    while (firstDifference < saved.size() && written[firstDifference] == saved[firstDifference]) ++firstDifference;
    EXPECT_EQ(firstDifference, saved.size()) << "the files differ from byte " << firstDifference;
}

}  // namespace
