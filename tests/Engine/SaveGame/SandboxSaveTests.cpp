#include <filesystem>
#include <map>
#include <set>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/Log.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/SeededSandboxTest.h"

namespace {

using SandboxSaveTest = SeededSandboxTest;

// The whole file of a universe played for five minutes, read and written again, comes back byte for byte: nothing that
// the game writes is lost or reordered by the reader.
TEST_F(SandboxSaveTest, APlayedSandboxSaveIsWrittenBackToTheSameBytesBarTheTimeStamp) {
    StartSandbox(3);
    SkipIntro();
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    const double started = Engine().ScenarioElapsedTime;
    FastForward(300);
    ASSERT_GT(Engine().ScenarioElapsedTime, started + 299);
    const std::string path = SaveGame();
    const std::string saved = Files::Read(path);

    const SaveFileContents contents = EngineIO::ReadSaveFile(path);
    ASSERT_TRUE(contents.IsChecked);
    EXPECT_EQ(contents.SavedName, std::filesystem::path(path).filename().string());
    BinaryWriter writer;
    SaveGameWriter::Write(writer, contents.Game);
    SaveFile::AppendCheck(writer, contents.SavedName);
    std::string written = writer.GetBytes();
    constexpr size_t TimeStampAt = 26, TimeStampLength = 19;
    ASSERT_GT(saved.size(), TimeStampAt + TimeStampLength);
    written.replace(TimeStampAt, TimeStampLength, saved, TimeStampAt, TimeStampLength);
    ASSERT_EQ(written.size(), saved.size());
    written.replace(written.size() - 4, 4, saved, saved.size() - 4, 4);  // the check value covers the time stamp
    size_t firstDifference = 0;
    while (firstDifference < saved.size() && written[firstDifference] == saved[firstDifference]) ++firstDifference;
    EXPECT_EQ(firstDifference, saved.size()) << "the files differ from byte " << firstDifference;
}

// A sandbox played for ten minutes, saved, and continued in a new process: the fleets that were trading when it was
// saved go on buying and selling at stations, with no error logged.
TEST_F(SandboxSaveTest, TradersGoOnTradingAfterTheGameIsContinuedInANewProcess) {
    StartSandbox(3);
    SkipIntro();
    CurrentWorld().SetObjectiveState(ScenarioState::Playing);
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    FastForward(600);
    std::set<int> tradersAtSave;
    for (const Ref<Fleet>& fleet : Engine().GetFleets())
        if (fleet->GetActiveOrder().As<ActiveTradeOrder>()) tradersAtSave.insert(fleet->UniqueId);
    ASSERT_GE(tradersAtSave.size(), 5u);
    const std::string path = SaveGame();
    const double savedAt = Engine().ScenarioElapsedTime;

    Restart();
    const auto header = SaveGameUtilities::LoadHeader(path);
    ASSERT_TRUE(header);
    ASSERT_TRUE(Loader().TryLoadScenario(*header));
    WaitForWorld();
    ASSERT_FALSE(EngineKVO::LoadFailed());
    SkipIntro();
    ASSERT_NEAR(Engine().ScenarioElapsedTime, savedAt, 1);
    Engine().GetPlayerUnit()->GetDestructable()->IsInvulnerable = true;
    const int errors = Log::GetErrorCount();

    // A change of a docked trader's hold is a purchase or a sale. A trader that had just bought when the game was saved
    // may be a long way from its next sale, so the fleets are watched for up to twenty minutes, until three of them
    // have traded and three purchases and three sales are seen.
    std::map<int, int> holds;
    std::set<int> tradedFleets;
    int purchases = 0, sales = 0;
    for (int sample = 0; sample <= 240 && (purchases < 3 || sales < 3 || tradedFleets.size() < 3); ++sample) {
        for (const int id : tradersAtSave) {
            const Ref<Fleet> fleet = Engine().GetFleetByid(id);
            if (!fleet || fleet->GetUnits().empty()) continue;
            int hold = 0;
            for (const Ref<Unit>& ship : fleet->GetUnits())
                if (const Ref<CargoBayComponent> bay = ship->GetCargoBayComponent())
                    for (const CargoBayItem& item : bay->GetCargoItems()) hold += item.Quantity;
            const auto before = holds.find(id);
            if (before != holds.end() && before->second != hold && fleet->GetUnits().front()->IsDocked()) {
                ++(hold > before->second ? purchases : sales);
                tradedFleets.insert(id);
            }
            holds[id] = hold;
        }
        FastForward(5);
    }
    EXPECT_EQ(Log::GetErrorCount(), errors);
    EXPECT_GE(purchases, 3);
    EXPECT_GE(sales, 3);
    EXPECT_GE(tradedFleets.size(), 3u);
}

}  // namespace
