/*
 * Builds save files of chosen older versions from a sample world, loads them into the running game
 * and checks what comes out. GameChanges gives the sections that differ from the sample,
 * SampleSave::Encode turns them into bytes for a version, and Write puts those on disk for Load to
 * start. The ids and numbers in the section texts are the ones the tests look up later, so text
 * and expectations have to change together. Several tests save the loaded world and load that file
 * too, to see that what was converted stays as it is.
 */
#include "Engine/Application/Versioning.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitPlanet.h"
#include "Engine/WorldPopulation/DitchUnitCleanupModule.h"
#include "Platform/Storage/Files.h"
#include "SavedGames/SampleSave.h"
#include "Support/ExpectedError.h"
#include "Support/GameTest.h"

namespace {

// A mission as its template has it: a job has no stages of its own and the objectives of its kind.
std::string Job(int code, int id, int objectives, const std::string& ownFields) {
    // Both layouts share these fields. The 500 in them is the sum the courier test expects to be
    // paid when mission 51 is completed.
    const std::string state = " T 0 F F T 10 11 0.1 -0.2 3.0d 500 ";
    std::string old = "before 1.7.26 { F " + std::to_string(id) + " 0" + state;
    std::string current =
        "since 1.7.26 { " + std::to_string(id) + " 'Errand T F" + state + "0 " + std::to_string(objectives);
    // The older layout keeps four flags for an objective, the current one also an id, texts and an
    // index. Ids come from the mission's, so mission 51 with two objectives gets 510 and 511.
    for (int i = 0; i < objectives; ++i) {
        old += "T F F T ";
        current += " " + std::to_string(id * 10 + i) + " 'Step 'There F " + std::to_string(i) + " T F F T";
    }
    // The leading space lets jobs be strung together straight after the section's count. The job's
    // own fields stand outside both version blocks, so they are the same whichever layout is read.
    return " " + std::to_string(code) + " " + old + "} " + current + " } " + ownFields;
}

// The fleets of the sample, one for each kind of order, kept out of their faction's plans, which would disband
// a fleet of one fighter on patrol.
std::string Fleets() {
    // The count goes in front of the records, so it is taken while they are built: codes 1 to 35
    // without 31 give 34 fleets, with ids 101 to 135 and no 131. Code 3 becomes fleet 103, the one
    // the patrol test follows.
    std::string body;
    int count = 0;
    for (int code = 1; code <= 35; ++code) {
        if (code == 31) continue;
        ++count;
        body += " T " + std::to_string(100 + code) + " 9 1.0 2.0 3.0 0.0 0.0 0.0 1.0 1 10 2 " +
                (code == 1 ? "T 0.0 0.0 0.0 1 -1 102 T" : "F") + " T 4 T T 2y 11.0 F 100.0 200.0 5 T F 0.5 4";
    }
    return std::to_string(count) + body;
}

// The factions of the sample, the player's own set to trade in illegal goods or not.
std::string Factions(bool tradesIllegalGoods) {
    std::string body =
        R"(2 10 -1 -1 'Guild 'G 1 T 1.0 2.0 3.0 999 'Traders T 1 0.1 0.2 0.3 0.4 0.5 T F T 2.0 F 0.3 0.9 6 ? 
        7.0d 8l 1 2 T T F T 0.5 100 0.6 0.7 since 2.0.3 { 0.8 } 250 F 1 4 0.9 T 0.1 0.2 0.35 F 3 2 1 0 0.4
        T 1 1 0 2 1 50 3 4 5 1 2
        11 3 4 ' ' -1 F 0 ' F 64 0.0 0.0 0.0 0.0 0.0 F F F 1.0 T 0.25 1.0 0 F 0.0d 0l -1 -1 F F 0)";
    // The question mark holds the place of the flag in the record of faction 10. It has to stay
    // the only one in the text, since the first one found is overwritten.
    body[body.find('?')] = tradesIllegalGoods ? 'T' : 'F';
    return body;
}

// The sample world of the format tests, with what they keep but the shipped content has not (a shipyard that
// builds, a fighter with a cloak, a pilot aboard a station), and a planet with its moon and a Drake.
std::map<std::string, std::string> GameChanges(const std::map<std::string, std::string>& more) {
    const std::string custom =
        " 0 before 1.7.26 { F 50 0 T 0 F F T 10 11 0.1 -0.2 3.0d 500 T F F T } since 1.7.26 { 50 'Errand T F T 0 F F T "
        "10 11 0.1 -0.2 3.0d 500 1 F 'Go T 1 60 'Fly 'There F 1 T F F T }";
    // Most units share this place. Unit 25 is written at x 2000 instead, 1999 away from (1, 2, 3),
    // which leaves it a way to fly in the patrol test.
    const std::string place = " 1 1.0 2.0 3.0 0.0 90.0 0.0 ";
    std::map<std::string, std::string> changes = {
        {"[Units]", "10 19 1 29300" + place + "10 0 F F F F T 20 21 1.0d 500.0 10.0 2.0 3" +   //
                        " 20 2 41000" + place + "10 0 F F F F" +                               //
                        " 21 3 44100" + place + "11 8 F F F T 1 1.1 41000" +                   //
                        " 22 4 1000" + place + "-1 0 F F T 900 F" +                            //
                        " 23 5 20000" + place + "-1 0 F F F F" +                               //
                        " 24 6 5000" + place + "-1 0 T 3000 12 T 1.0d T 3 F 2.0d 41000 F F" +  //
                        " 25 7 41000 1 2000.0 2.0 3.0 0.0 90.0 0.0 10 0 F F F F" +             //
                        " 26 8 100020 2 1000.0 0.0 2000.0 0.0 0.0 0.0 -1 0 F F F F" +          //
                        " 27 9 100136 2 1300.0 0.0 2000.0 0.0 0.0 0.0 -1 0 F F F F" +          //
                        " 28 10 38000 1 -2000.0 2.0 3.0 0.0 90.0 0.0 10 0 F F F F"},
        {"[UnitComponents]", "4 20 -1 'Dart F 21 4 F 25 3 F 28 5 F"},
        {"[People]", R"(2 30 F 'Ada 'A 1 -1 F F 10 F 20 T 2 1 0.1 0.2 0.3 4 200y 5y T F
            31 T 7 8 2 -1 T F 10 T 25 T 0 0 0.5 0.5 0.5 -1 255y 255y F T 0.5 0.75 T since 1.7.26 { F })"},
        {"[ComponentAutoFire]", "1 20 1 20"},
        {"[CloakState]", "0"},
        {"[NpcPilots]", "1 31 T F 103"},
        {"[Fleets]", Fleets()},
        {"[UnitComponnentMod]", "2 20 20 70100 20 21 -1"},
        {"[Moons]", "1 27 26 300.0 0.0 0.0"},
        {"[DitchedUnits]", "1 24 900"},  // a ship the player flies is taken off the list as soon as the game runs
        {"[Missions]", "5" + custom + Job(1, 51, 2, "21 21 3000 2 T") + Job(2, 52, 2, "41000 21") +
                           Job(3, 53, 1, "2 20 -1 T 11 2 101") + Job(4, 54, 2, "21 20")},
    };
    // An override replaces the whole section, or adds one that is not listed above; nothing is
    // merged. Passing one refit for unit 28, for example, drops both refits of unit 20.
    for (const auto& [marker, body] : more) changes[marker] = body;
    return changes;
}

// These repeat the ids written in GameChanges and Fleets. Drake is also the highest unit id in the
// sample, which the test of newly bought ships uses as the end of its range.
constexpr int PlayerShip = 20, Shipyard = 21, Container = 24, Wingman = 25, Planet = 26, MoonId = 27, Drake = 28,
              Patrol = 103;

// Writing and loading are kept apart so that a test can look at a header without starting the
// game, or load a file that the game itself has saved.
class OlderSavesTest : public GameTest {
protected:
    // The name depends on the version alone, so a second file of the same version overwrites the
    // first. The byte \x1b is 27, the length of the bracketed text after it, and has to follow if
    // that text changes.
    std::string Write(Version version, const std::map<std::string, std::string>& more = {}) {
        const std::string path = SaveGameUtilities::GetSavePath("Older " + version.ToString(), false);
        EngineIO::TryCreateSaveDirectoryIfRequired();
        Files::Write(path, SampleSave::Encode(version, GameChanges(more)) + "\x1b[HappyModding_Veltrane2022]");
        return path;
    }

    void LoadFile(const std::string& path) { ContinueAfterRestart(path); }
    void Load(Version version, const std::map<std::string, std::string>& more = {}) { LoadFile(Write(version, more)); }

    // The path is read after the save, from the world's record of its last loaded data. A save
    // that fails is reported but does not stop the caller, which still gets a path.
    std::string SaveNow() {
        std::optional<std::string> message;
        EXPECT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
        return CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    }

    // Throws because GoogleTest's fatal assertions work only in functions that return void, and a
    // reference cannot stand for a missing unit. The reference does not keep the unit alive, so
    // the tests look it up again after a load.
    static Unit& UnitOf(int id) {
        const Ref<Unit> unit = Engine().GetUnitByid(id);
        if (!unit) throw std::runtime_error("no unit " + std::to_string(id));
        return *unit;
    }
};

TEST_F(OlderSavesTest, EveryBandLoadsAndFliesWithItsOrdersRunning) {
    for (const Version version : std::initializer_list<Version>{{2, 0, 42},
                                                                {1, 7, 21},
                                                                {1, 7, 25},
                                                                {1, 7, 26},
                                                                {1, 7, 30},
                                                                {2, 0, 3},
                                                                {2, 0, 4},
                                                                {2, 0, 11},
                                                                {2, 0, 17},
                                                                {2, 0, 18}}) {
        SCOPED_TRACE(version.ToString());
        Load(version);
        // A fatal assertion inside a helper leaves only that helper, so the test has to stop here
        // itself before it uses a world that may not be there. A failed expectation from an
        // earlier version ends the loop here as well.
        if (HasFailure()) return;
        ASSERT_EQ(Engine().GetPlayerUnit(), Engine().GetUnitByid(PlayerShip));
        EXPECT_EQ(Engine().GetLocalPerson()->CustomName, "Ada");
        const Ref<Fleet> fleet = Engine().GetFleetByid(Patrol);
        ASSERT_TRUE(fleet);
        ASSERT_EQ(fleet->GetUnits().size(), 1u);
        EXPECT_EQ(fleet->GetUnits().front()->GetUniqueId(), Wingman);
        const auto& abandoned = Engine().GetDitchUnitCleanupModule().GetCleanupItems();
        // Saves before 1.7.26 bring no abandoned units, so 1.7.21 and 1.7.25 give an empty list.
        // The later ones give the single entry for unit 24, with its expiry of 900.
        ASSERT_EQ(abandoned.size(), (version >= Version{1, 7, 26} ? 1u : 0u));
        for (const auto& item : abandoned) {
            EXPECT_EQ(item.unit, Engine().GetUnitByid(Container));
            EXPECT_EQ(item.TimeOfExpiry, 900);
        }
        ASSERT_TRUE(fleet->GetActiveOrder());
        EXPECT_EQ(fleet->GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::Patrol);
        // Its progress names a node beyond its one-node path: the fighter flies to the node that there is.
        const Vector3 node = {1, 2, 3};
        const float far = Distance(Engine().GetUnitByid(Wingman)->GetObject().GetLocalPosition(), node);
        const double before = Engine().ScenarioElapsedTime;
        StepSeconds(10);
        ASSERT_GT(Engine().ScenarioElapsedTime, before + 9.9);
        ASSERT_TRUE(Engine().GetFleetByid(Patrol));
        ASSERT_TRUE(Engine().GetUnitByid(Wingman));
        ASSERT_TRUE(fleet->GetActiveOrder());
        EXPECT_EQ(fleet->GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::Patrol);
        // From about 1999 away the fighter has to come within about 1899 in the ten seconds. Just
        // keeping the order without flying it would not pass.
        EXPECT_LT(Distance(Engine().GetUnitByid(Wingman)->GetObject().GetLocalPosition(), node), far - 100);
    }
}

TEST_F(OlderSavesTest, ACourierJobOfAnOldGameIsFinishedAndSavedInTheCurrentFormat) {
    // 1.7.25 is the last version before the mission layout changes at 1.7.26, so the job is read
    // from its older form.
    Load({1, 7, 25});
    const Ref<CourierMission> courier = Engine().GetMissionById(51).As<CourierMission>();
    ASSERT_TRUE(courier);
    EXPECT_EQ(Engine().GetLocalPlayer()->GetActiveMission(), courier);
    ASSERT_TRUE(courier->HasPlayerPickedUpCargo());
    ASSERT_TRUE(courier->CanPlayerManualComplete());
    const int credits = Engine().GetLocalFaction()->GetCredits();
    courier->ManualComplete();
    EXPECT_TRUE(courier->GetCompletionSuccess());
    EXPECT_EQ(Engine().GetLocalFaction()->GetCredits(), credits + 500);

    const std::string path = SaveNow();
    EXPECT_EQ(SaveGameUtilities::LoadHeader(path)->SaveVersion, (Version{2, 0, 50}));
    LoadFile(path);
    const Ref<Mission> finished = Engine().GetMissionById(51);
    // The finished mission may be gone after the second load; if it is still there, it must still
    // count as a success.
    EXPECT_TRUE(!finished || finished->GetCompletionSuccess());
}

TEST_F(OlderSavesTest, AGameBegunBefore1722HasItsPlanetsMovedOnceOnly) {
    Load({1, 7, 21});
    const Vector3 planet = UnitOf(Planet).GetObject().GetLocalPosition();
    // The sample puts the planet at (1000, 0, 2000) and its moon 300 along x from it. Both values
    // must have changed after the first load, or the comparison after the second would prove
    // nothing.
    EXPECT_NE(planet, (Vector3{1000, 0, 2000}));
    const Ref<Moon> moon = UnitOf(MoonId).GetComponent<Moon>();
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->OrbitingAroundUnit, Engine().GetUnitByid(Planet));
    const Vector3 offset = moon->OffsetFromPlanet;
    EXPECT_NE(offset, (Vector3{300, 0, 0}));

    const std::string path = SaveNow();
    // The new save names the running version as the one it was created in, no longer 1.7.21. The
    // load that follows must then leave planet and moon exactly where they were.
    EXPECT_EQ(SaveGameUtilities::LoadHeader(path)->CreatedVersion, Versioning::Version);
    LoadFile(path);
    EXPECT_EQ(UnitOf(Planet).GetObject().GetLocalPosition(), planet);
    EXPECT_EQ(UnitOf(MoonId).GetComponent<Moon>()->OffsetFromPlanet, offset);
}

TEST_F(OlderSavesTest, ShipsBoughtAfterLoadingAGameWithoutIdCountersGetUnusedIds) {
    Load({1, 7, 21});
    // Starts with the sample's unit ids, 19 to 28. Each new id is added in turn, so a clash
    // between two bought ships fails just as one with a saved unit does.
    std::set<int> ids;
    for (int saved = 19; saved <= Drake; ++saved) ids.insert(saved);
    for (int bought = 0; bought < 3; ++bought) {
        const int id = AddShip("HornetA", *UnitOf(PlayerShip).GetSector(), PlayerFaction()).GetUniqueId();
        EXPECT_TRUE(ids.insert(id).second) << id;
    }
}

TEST_F(OlderSavesTest, SavesOlderThanTheOldestBandAreNotOffered) {
    const auto tooOld = SaveGameUtilities::LoadHeader(Write({1, 7, 20}));
    // Either outcome will do for 1.7.20: no header at all, or one that says it cannot be loaded.
    EXPECT_TRUE(!tooOld || !tooOld->CanBeLoaded());
    const auto oldest = SaveGameUtilities::LoadHeader(Write({1, 7, 21}));
    ASSERT_TRUE(oldest);
    EXPECT_TRUE(oldest->CanBeLoaded());
}

TEST_F(OlderSavesTest, RepairsApplyUpToTheVersionThatNeedsThem) {
    // The entry leaves bay 1 of the player's ship empty, -1 standing for no component. The same
    // content is loaded as 2.0.12 and as 2.0.13, so only the version can account for the different
    // result.
    const std::map<std::string, std::string> noGenerator = {{"[UnitComponnentMod]", "1 20 1 -1"},
                                                            {"[UnitsPoweredDown]", "1 20 1 2"}};
    Load({2, 0, 12}, noGenerator);
    EXPECT_TRUE(UnitOf(PlayerShip).GetComponents()->PowerGenerator) << "2.0.12 gives the generator back";
    Load({2, 0, 13}, noGenerator);
    EXPECT_FALSE(UnitOf(PlayerShip).GetComponents()->PowerGenerator);

    // The shipyard holds copper ore and androids, which only the game itself may hand out.
    const std::map<std::string, std::string> reservedCargo = {{"[Cargo]", "2 20 1 3000 6 21 2 3000 4 200100 5"}};
    // Unit 21 is written with 4 of class 3000 and 5 of class 200100. The lookup goes through the
    // current world on each call, so it can be used again after the next load.
    const auto shipyardHolds = [](int cargoClass) {
        return UnitOf(Shipyard).GetCargoBayComponent()->GetCountOf(*Engine().GetCargoClassById(cargoClass));
    };
    Load({2, 0, 16}, reservedCargo);
    EXPECT_EQ(shipyardHolds(200100), 0) << "2.0.16 takes the reserved cargo away";
    EXPECT_EQ(shipyardHolds(3000), 4);
    Load({2, 0, 17}, reservedCargo);
    EXPECT_EQ(shipyardHolds(200100), 5);

    // The flag is written as F in both files, yet 2.0.18 loads with it on. These two versions lie
    // well apart, so they show that the change ends somewhere between them, not where.
    Load({2, 0, 18}, {{"[Factions]", Factions(false)}});
    EXPECT_TRUE(Engine().GetLocalFaction()->TradeIllegalGoods);
    EXPECT_EQ(UnitOf(PlayerShip).GetClassName(), "Racer");
    Load({2, 0, 42}, {{"[Factions]", Factions(false)}});
    EXPECT_FALSE(Engine().GetLocalFaction()->TradeIllegalGoods);
}

TEST_F(OlderSavesTest, ATowedContainerIsStillInTheBeam) {
    Load({2, 0, 17});
    const Ref<TractorTurretComponent> beam = UnitOf(Container).GetTractorer();
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam->GetUnit(), Engine().GetUnitByid(PlayerShip));
    // A second of play shows that the beam holds once the game updates it, not merely that the
    // load set it up.
    StepSeconds(1);
    EXPECT_EQ(UnitOf(Container).GetTractorer(), beam);
}

TEST_F(OlderSavesTest, TheDrakesLastBayRefitLandsInItsRenumberedBay) {
    // The refit is written for bay 10 of unit 28 and must turn up in bay 6, with component class
    // 30200 installed.
    Load({2, 0, 42}, {{"[UnitComponnentMod]", "1 28 10 30200"}});
    const Ref<ComponentBay> bay = UnitOf(Drake).GetComponents()->GetBayById(6);
    ASSERT_TRUE(bay && bay->GetInstalledComponent());
    EXPECT_EQ(bay->GetInstalledComponent()->GetComponentClass()->UniqueId, 30200);
}

}  // namespace
