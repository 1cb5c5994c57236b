/*
 * Starts universe games from a small scene template to check how spawn points place the player's
 * ship, and checks separately that a sandbox autosave holds the faction names from the options.
 * StartUniverse defines the scene and sends a scavenger request through StartScenario; the spawn
 * tests then call Spawn by hand on points found by name. Spawn is given the scenario data read
 * back from the world, so the universe has to be running first. One test starts the same scene
 * with skirmish data and expects the world to refuse to hand out universe data.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/UniverseWorld.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentBayType.h"
#include "Engine/UnitComponents/Turrets/TractorTurretClass.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Scene/Scenes.h"
#include "Support/GameTest.h"
#include "Support/SeededSandboxTest.h"

namespace {

// A player in a ship, and two spawn points for the scavenger's salvage ship: one high above the plane, one with
// an index the role does not have.
constexpr const char* UniverseScene = R"(
from: Scenes/_World
UniverseWorld: {replaces: WorldBase, InitialPlayer: "@Player", PlayerFaction: "@Us"}
children:
  NewGameRoot:
    children:
      Us: {Faction: {Name: Us, factionType: Player}}
      Kessel:
        Sector: {Name: Kessel}
        children:
          Ship:
            from: Prefabs/WorldData/Units/Ships/HornetA
            Unit: {faction: "@Us"}
            children:
              Player: {from: Prefabs/WorldData/People/Player, Person: {faction: "@Us"}}
          High:
            position: [300, 50, 100]
            rotation: [0, 90, 0]
            UniverseWorldSpawnData:
              {GameTypeInfo: Prefabs/WorldData/GameTypes/Scavenger, SpawnedUnitIndex: 0, PlayerVirtue: 0.8}
          Unused:
            UniverseWorldSpawnData: {GameTypeInfo: Prefabs/WorldData/GameTypes/Scavenger}
          Wrong:
            UniverseWorldSpawnData: {GameTypeInfo: Prefabs/WorldData/GameTypes/Scavenger, SpawnedUnitIndex: 5}
)";

}  // namespace

class UniverseWorldTest : public BootedTest {
protected:
    // Brings the scene up as a universe game in the scavenger role. The scene template is defined
    // before the request goes out, because the scenario refers to it by name only: TargetSceneName
    // TestUniverse leads to Scenes/TestUniverse. The seed is fixed so that it does not differ from
    // run to run.
    void StartUniverse() {
        Content::DefineTemplate("Scenes/TestUniverse", UniverseScene);
        auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo =
            Content::DefineTemplate("Test/UniverseScenario", "ScenarioInfo: {TargetSceneName: TestUniverse}")
                ->GetComponent<ScenarioInfo>();
        request->GameTypeInfo = Content::Require<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Scavenger");
        request->CustomSeed = 3;
        StartScenario(request);
    }
    static UniverseWorld& World() { return dynamic_cast<UniverseWorld&>(CurrentWorld()); }
    // Finds a spawn point by the name of its object in the scene text, such as High or Wrong. An
    // unknown name throws instead of returning null, so a misspelt one fails at the lookup.
    static UniverseWorldSpawnData& Point(const std::string& name) {
        for (const Ref<UniverseWorldSpawnData>& point : Scenes::FindComponents<UniverseWorldSpawnData>())
            if (point->GetObject().GetName() == name) return *point;
        throw std::logic_error("no spawn point " + name);
    }
};

TEST_F(UniverseWorldTest, ASpawnPointPutsItsUnitOnTheSectorPlaneForThePlayersFaction) {
    StartUniverse();
    const auto data = World().GetUniverseScenarioData();
    ASSERT_TRUE(data);

    const Ref<Unit> unit = Point("High").Spawn(World(), data.get());
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->GetSector()->Name, "Kessel");
    // High stands at (300, 50, 100) in the scene and its unit is expected at (300, 0, 100): the
    // height is dropped, while x, z and the 90 degree turn are kept.
    EXPECT_NEAR(Distance(unit->GetSectorPosition(), Vector3(300, 0, 100)), 0, 0.01);
    EXPECT_NEAR(Angle(unit->GetObject().GetRotation(), Point("High").GetObject().GetRotation()), 0, 0.1);
    EXPECT_EQ(unit->GetFaction(), Engine().GetLocalFaction());
    // Spawning also changes the faction: the PlayerVirtue of 0.8 set on the point becomes the
    // Virtue of the player's faction.
    EXPECT_FLOAT_EQ(Engine().GetLocalFaction()->Virtue, 0.8f);
    EXPECT_TRUE(Point("High").IsPlayerSpawn());

    // This point names the game type but gives no SpawnedUnitIndex, and a point left like that
    // yields no unit.
    EXPECT_FALSE(Point("Unused").Spawn(World(), data.get()));
    // Declared ahead of the Spawn call so that the expectation is in place when the error is
    // reported. The bad index ends in a null unit, not in an exception.
    const ExpectedError wrong("The unit index 5 is invalid for this game type");
    EXPECT_FALSE(Point("Wrong").Spawn(World(), data.get()));
}

TEST_F(UniverseWorldTest, AScavengersShipGetsTheWorldsTractorBeamInItsTractorBay) {
    StartUniverse();
    // A template of its own, derived from Tractor1, so that the check below can tell this beam
    // from the stock one.
    const Ref<TractorTurretClass> beam =
        Content::DefineTemplate("Test/Beam", "from: Prefabs/WorldData/ComponentClasses/Utility/Tractor1")
            ->GetComponent<TractorTurretClass>();
    // The world must have the beam before Spawn runs, since the ship is fitted out during that
    // call and is not touched again afterwards.
    World().ScavengerModeTractorTurretClass = beam;
    const Ref<Unit> unit = Point("High").Spawn(World(), World().GetUniverseScenarioData().get());
    ASSERT_TRUE(unit);
    // Stays false when the ship has no tractor bay, so the test fails in that case too instead of
    // passing with nothing checked. If there were several such bays, the last one would decide.
    bool installed = false;
    for (const Ref<ComponentBay>& bay : unit->GetComponents()->GetBays())
        if (bay->bayType && bay->bayType->bayType == BayType::TractorBeam)
            installed = bay->GetInstalledComponentClass() == Ref<ComponentClass>(beam);
    EXPECT_TRUE(installed);
}

TEST_F(UniverseWorldTest, OtherStartDataIsNoWayIntoAUniverse) {
    Content::DefineTemplate("Scenes/TestUniverse", UniverseScene);
    auto request = std::make_shared<SkirmishScenarioData>();
    request->scenarioInfo =
        Content::DefineTemplate("Test/UniverseScenario", "ScenarioInfo: {TargetSceneName: TestUniverse}")
            ->GetComponent<ScenarioInfo>();
    StartScenario(request);
    // The scene still starts with skirmish data and has a UniverseWorld in it; the refusal comes
    // when the world is asked for its universe data.
    EXPECT_THROW(World().GetUniverseScenarioData(), std::runtime_error);
}

class SandboxNamesTest : public SeededSandboxTest {};

// The names chosen in the options before a new game are in its first autosave, written as the game starts: a game
// continued from that file keeps them, as it does not apply the options' names again.
TEST_F(SandboxNamesTest, TheFirstAutosaveKeepsTheFactionNamesThePlayerChose) {
    Game().DefaultFactionName = "Kestrel Syndicate";
    Game().DefaultFactionShortName = "Kestrel";
    // The names have to be set and stored before StartSandbox, because the autosave under test is
    // written as the game starts.
    Game().SavePlayerPrefs();
    StartSandbox(1);
    // The autosave may still be being written at this point, and it has to be complete before it
    // is loaded below.
    EngineIO::WaitForSaves();
    const std::string autosave = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    ASSERT_TRUE(autosave.ends_with("AutoSave0.dat")) << autosave;
    // Checked before the reload as well, so a failure shows whether the name was never applied or
    // was lost on the way through the file.
    EXPECT_EQ(Engine().GetLocalFaction()->Name, "Kestrel Syndicate");

    LoadAfterRestart(autosave);
    EXPECT_EQ(Engine().GetLocalFaction()->Name, "Kestrel Syndicate");
    EXPECT_EQ(Engine().GetLocalFaction()->ShortName, "Kestrel");
}
