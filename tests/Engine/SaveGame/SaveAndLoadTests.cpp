#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Support/GameTest.h"
#include "UI/Screens/ScenarioLoader/ScenarioLoaderUI.h"

namespace {

// A small world: two sectors joined by a wormhole, the player's ship with cargo, a station, and a trader's fleet.
struct WorldIds {
    int playerShip = 0, station = 0, trader = 0, fleet = 0, home = 0, away = 0, strangers = 0;
};

}  // namespace

class SaveAndLoadTest : public GameTest {
protected:
    WorldIds BuildWorld() {
        WorldIds ids;
        Sector& home = AddSector("Kessel Reach");
        Sector& away = AddSector("Ostrava");
        Connect(home, away);
        Faction& strangers = AddFaction(FactionType::None, "Ostravan Guild");
        Unit& ship = AddShip("HornetA", home, PlayerFaction(), {120, 0, 40});
        AddPlayer(ship);
        Engine().GetLocalPerson()->CustomName = "Žofie Nováková";
        ship.GetCargoBayComponent()->AddToCargo(CargoClassNamed("IronOre"), 7, true);
        Unit& station = AddStation("TradeStation", away, strangers, {0, 0, 900});
        Unit& trader = AddShip("HaulerA", away, strangers, {300, 0, 0});
        Fleet& fleet = AddFleet({trader});
        fleet.Name = "Kupci z Ostravy";
        strangers.SetCredits(54321);
        ids = {ship.GetUniqueId(), station.GetUniqueId(), trader.GetUniqueId(), fleet.UniqueId, home.UniqueId, away.UniqueId, strangers.UniqueId};
        return ids;
    }

    std::string SaveNow() {
        std::optional<std::string> message;
        EXPECT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
        return CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    }

    void LoadInNewProcess(const std::string& path) {
        Restart();
        const auto header = SaveGameUtilities::LoadHeader(path);
        ASSERT_TRUE(header);
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = Game().CustomScenarioInfo;
        request->FullSaveGamePath = path;
        request->SaveVersion = header->SaveVersion;
        StartScenario(request);
        ASSERT_FALSE(EngineKVO::LoadFailed());
    }
};

TEST_F(SaveAndLoadTest, AWorldComesBackInANewProcess) {
    const WorldIds ids = BuildWorld();
    StepSeconds(1);
    const std::string path = SaveNow();
    ASSERT_TRUE(Files::Exists(path));
    const int unitCount = Engine().GetUnitCount();
    const double time = Engine().ScenarioElapsedTime;

    LoadInNewProcess(path);
    EXPECT_EQ(Engine().GetUnitCount(), unitCount);
    EXPECT_GE(Engine().ScenarioElapsedTime, time);
    ASSERT_TRUE(Engine().GetSectorById(ids.home));
    EXPECT_EQ(Engine().GetSectorById(ids.away)->Name, "Ostrava");
    ASSERT_TRUE(Engine().GetLocalPlayer());
    EXPECT_EQ(Engine().GetLocalPerson()->CustomName, "Žofie Nováková");
    const Ref<Unit> ship = Engine().GetUnitByid(ids.playerShip);
    ASSERT_TRUE(ship);
    EXPECT_EQ(Engine().GetPlayerUnit(), ship);
    EXPECT_EQ(ship->GetCargoBayComponent()->GetCountOf(CargoClassNamed("IronOre")), 7);
    EXPECT_EQ(ship->GetSector()->UniqueId, ids.home);
    EXPECT_NEAR(ship->GetObject().GetLocalPosition().x, 120, 1);
    const Ref<Faction> strangers = Engine().GetFactionByid(ids.strangers);
    ASSERT_TRUE(strangers);
    EXPECT_EQ(strangers->Name, "Ostravan Guild");
    EXPECT_EQ(Engine().GetUnitByid(ids.station)->GetFaction(), strangers);
    const Ref<Fleet> fleet = Engine().GetFleetByid(ids.fleet);
    ASSERT_TRUE(fleet);
    EXPECT_EQ(fleet->Name, "Kupci z Ostravy");
    ASSERT_EQ(fleet->GetUnits().size(), 1u);
    EXPECT_EQ(fleet->GetUnits().front()->GetUniqueId(), ids.trader);
    EXPECT_TRUE(Engine().GetSectorById(ids.home)->GetConnectingGate(Engine().GetSectorById(ids.away)));

    // Ids handed out after the load do not collide with the saved ones.
    EXPECT_FALSE(Engine().GetUnitByid(Engine().GetUniqueUnitId()));
    StepSeconds(2);
}
