// The custom scenario world: it starts only from a prepared file, which it loads like a saved game and then seeds.

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/CustomScenarioWorld.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Storage/Files.h"
#include "Support/BootedTest.h"

namespace {

// Built by the game itself from this scene, with the farm's hold emptied before saving.
constexpr const char* PreparedScene = R"(
from: Scenes/_World
WorldBase: {InitialPlayer: "@NewGameRoot/Brannock/Hauler/Player", PlayerFaction: "@NewGameRoot/Couriers"}
children:
  NewGameRoot:
    children:
      Couriers: {Faction: {UniqueId: 1, Name: Brannock Couriers, factionType: Player}}
      Growers: {Faction: {UniqueId: 2, Name: Brannock Growers, factionType: Trader}}
      Brannock:
        from: Prefabs/WorldData/Sectors/_Sector
        Sector: {UniqueId: 1, Name: Brannock, MapPosition: [0, 0, 0], RandomSeed: 77}
        children:
          Hauler:
            from: Prefabs/WorldData/Units/Ships/HaulerA
            Unit: {faction: "@NewGameRoot/Couriers"}
            children:
              Player:
                from: Prefabs/WorldData/People/Player
                Person: {CustomName: Wren Tallis, faction: "@NewGameRoot/Couriers"}
          Farm:
            from: Prefabs/WorldData/Units/Stations/Farm
            position: [0, 0, 900]
            Unit: {faction: "@NewGameRoot/Growers"}
)";

// Resolving links before taking the parent matters when the content folder is itself a link: if
// build/content points to src/content, the result lies under src/tests, not build/tests. The
// content folder must exist, or canonical throws.
Files::Path PreparedFile() {
    return std::filesystem::canonical(Content::Folder()).parent_path() / "tests/Content/Brannock.dat";
}

// Gives the first station of the active sector, or an empty reference if it has none. The prepared
// scene holds just one station, so the first is the farm. An active sector must exist before this
// is called.
Ref<Unit> Farm() {
    for (const Ref<Unit>& unit : EngineKVO::Instance()->GetActiveSector()->GetUnitsByType(UnitType::Station))
        return unit;
    return {};
}

}  // namespace

class CustomScenario : public BootedTest {
protected:
    // Builds the request that both kinds of start use: a path asks for the prepared file, an empty
    // path stands for a new game.
    static std::shared_ptr<ScenarioLoadData> Request(const std::string& path) {
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo =
            Content::DefineTemplate("Test/CustomScenario",
                                    "ScenarioInfo: {UniqueId: 5301, TargetSceneName: CustomScenario}")
                ->GetComponent<ScenarioInfo>();
        request->FullSaveGamePath = path;
        // The version comes from the file's own header, so a rebuilt file needs no change here.
        // Without a path there is no header to read.
        if (!path.empty()) request->SaveVersion = SaveGameUtilities::LoadHeader(path)->SaveVersion;
        request->CustomSeed = 3;
        return request;
    }
};

// Rebuilds the prepared file in the source tree: run it with --gtest_also_run_disabled_tests.
TEST_F(CustomScenario, DISABLED_BuildThePreparedFile) {
    StartScene(PreparedScene);
    Farm()->GetCargoBayComponent()->RemoveAllCargo();
    std::optional<std::string> message;
    // A failed save ends the test here, before the copy, and leaves the prepared file as it was.
    ASSERT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
    // The world's last loaded data names the save to copy. Without overwrite_existing the copy
    // would throw whenever a prepared file is already there.
    std::filesystem::copy_file(CurrentWorld().GetLastLoadedData()->FullSaveGamePath, PreparedFile(),
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(CustomScenario, StartsFromItsFileAndSeedsWhatTheFileLeftEmpty) {
    // Checked first because building the request already reads the file's header.
    ASSERT_TRUE(Files::Exists(PreparedFile().string()));
    StartScenario(Request(PreparedFile().string()));
    ASSERT_FALSE(CurrentWorld().LoadFailed);
    EXPECT_TRUE(dynamic_cast<CustomScenarioWorld*>(&CurrentWorld()));
    // Farm and the name check below both go through the active sector.
    ASSERT_TRUE(Engine().GetActiveSector());
    EXPECT_EQ(Engine().GetActiveSector()->Name, "Brannock");
    ASSERT_TRUE(Engine().GetPlayerUnit());
    // These names are written only in the prepared scene, so finding them shows that the world
    // came from the file.
    EXPECT_EQ(Engine().GetLocalPerson()->CustomName, "Wren Tallis");
    EXPECT_EQ(Engine().GetLocalFaction()->Name, "Brannock Couriers");
    ASSERT_TRUE(Farm());
    EXPECT_GT(Farm()->GetCargoBayComponent()->GetDistintCount(), 0);  // saved empty, stocked by the seeder
    EXPECT_TRUE(CurrentWorld().CanLoadLastSave);
}

TEST_F(CustomScenario, RefusesANewGame) {
    // A named object, so it lives from before the start until the end of the test and covers the
    // error raised in between.
    const ExpectedError refused("Not supported");
    StartScenario(Request(""));
    // The refusal shows as a failed load on the current world, which the test can still query
    // afterwards.
    EXPECT_TRUE(CurrentWorld().LoadFailed);
}
