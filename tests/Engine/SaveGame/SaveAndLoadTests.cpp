#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>

#include "Engine/ActiveUnits/ActiveUnit.h"
#include "Engine/ActiveUnits/ActiveUnitShip.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/UnitShipTrader.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/War/FactionRecentDamageSettings.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/Messages/MessageTemplate.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Missions/Courier/CourierMission.h"
#include "Engine/Missions/Courier/CourierMissionSpec.h"
#include "Engine/Missions/MissionObjective.h"
#include "Engine/Missions/MissionStage.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/People/AvatarRendererWrapper.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/BinaryExtensions.h"
#include "Engine/SaveGame/EngineIO.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Triggers/EngineActions.h"
#include "Engine/Triggers/TriggerConditions.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitHangar.h"
#include "Engine/Units/Holder/UnitHangarBay.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Math/Random.h"
#include "Platform/Content/Content.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/Sprite.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "Platform/Text/Log.h"
#include "Platform/Text/Strings.h"
#include "Platform/Widgets/Image.h"
#include "SavedGames/V2/BinarySerialization/SaveFile.h"
#include "SavedGames/V2/BinarySerialization/SaveGameFormat.h"
#include "Support/ComparableSave.h"
#include "Support/FilePermissionsHeld.h"
#include "Support/GameTest.h"
#include "UI/Screens/Cinematic/CinematicScreen.h"
#include "UI/Screens/Hud/HudScreen.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/UIController.h"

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
        const Ref<PassengerGroup> passengers = PassengerGroup::Create();
        passengers->Init();
        passengers->SetCurrentUnit(ship);
        passengers->Source = ship;
        passengers->Destination = station;
        passengers->PassengerCount = 3;
        passengers->ExpiryTime = 5000;
        ids = {ship.GetUniqueId(), station.GetUniqueId(), trader.GetUniqueId(), fleet.UniqueId,
               home.UniqueId,      away.UniqueId,         strangers.UniqueId};
        return ids;
    }

    std::string SaveNow() {
        std::optional<std::string> message;
        EXPECT_TRUE(EngineIO::Save(Engine(), message)) << message.value_or("");
        return CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    }

    void LoadInNewProcess(const std::string& path) { ContinueAfterRestart(path); }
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
    ASSERT_EQ(ship->GetComponents()->GetPassengerGroups().size(), 1u);
    const Ref<PassengerGroup> passengers = ship->GetComponents()->GetPassengerGroups().front();
    EXPECT_EQ(passengers->PassengerCount, 3);
    EXPECT_EQ(passengers->Destination->GetUniqueId(), ids.station);
    EXPECT_EQ(passengers->ExpiryTime, 5000);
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
    const int errors = Log::GetErrorCount();
    const double before = Engine().ScenarioElapsedTime;
    StepSeconds(2);
    EXPECT_GT(Engine().ScenarioElapsedTime, before + 1.9);
    EXPECT_EQ(Log::GetErrorCount(), errors);
    EXPECT_EQ(passengers->GetCurrentUnit(), ship);
}

// No sector is active while a game loads; the ships of the player's sector must still fly on as they were.
TEST_F(SaveAndLoadTest, ShipsInThePlayersSectorKeepTheirSpeedAndTurn) {
    Sector& home = AddSector("Kessel Reach");
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& drifter = AddShip("HaulerA", home, AddFaction(), {400, 0, 0});
    StepFrames();
    ASSERT_TRUE(drifter.GetActiveUnit() && drifter.GetActiveUnit()->GetActiveUnitShip());
    drifter.GetRBody()->SetVelocity({0, 0, 37});
    drifter.GetActiveUnit()->GetActiveUnitShip()->SetCurrentTurn(-12.5f);
    const int id = drifter.GetUniqueId();
    LoadAfterRestart(SaveNow());
    const Ref<Unit> loaded = Engine().GetUnitByid(id);
    ASSERT_TRUE(loaded && loaded->GetActiveUnit() && loaded->GetRBody());
    EXPECT_EQ(loaded->GetRBody()->GetVelocity(), Vector3(0, 0, 37));
    EXPECT_EQ(loaded->GetActiveUnit()->GetCurrentTurn(), -12.5f);
    if (View().GetCinematicScreen()->IsPlaying()) SkipIntro();
    const float start = loaded->GetObject().GetLocalPosition().z;
    StepSeconds(1);
    EXPECT_GT(loaded->GetObject().GetLocalPosition().z, start + 20);
}

TEST_F(SaveAndLoadTest, APilotsPortraitComesBackTheSameAndDiffersFromAnothers) {
    const WorldIds ids = BuildWorld();
    const auto portraitOf = [](Ref<Person> person) {
        const Ref<SceneObject> portrait = Spawn("from: UI/Widgets/Portrait");
        portrait->GetComponent<AvatarRendererWrapper>()->SetPerson(person);
        std::string layers;
        for (const Ref<Image>& image : portrait->GetComponentsInChildren<Image>())
            if (image->IsEnabled() && image->GetSprite())
                layers += image->GetSprite()->GetName() + " " + image->GetColour().ToHex() + "; ";
        Destroy(portrait);
        return layers;
    };
    const auto traderPilot = [&] { return Engine().GetUnitByid(ids.trader)->GetComponents()->GetPilotPerson(); };
    ASSERT_TRUE(traderPilot());
    const std::string player = portraitOf(Engine().GetLocalPerson());
    const std::string trader = portraitOf(traderPilot());
    ASSERT_FALSE(player.empty());
    EXPECT_NE(player, trader);

    LoadInNewProcess(SaveNow());
    EXPECT_EQ(portraitOf(Engine().GetLocalPerson()), player);
    EXPECT_EQ(portraitOf(traderPilot()), trader);
}

TEST_F(SaveAndLoadTest, AutosavesRotateThroughTheirSlotsAndKeepTheLastOverwrittenOneAsBackup) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    Preferences::DeleteKey(GameController::AutoSaveNumKey);
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    EXPECT_EQ(Preferences::GetInt(GameController::AutoSaveNumKey), 2);
    const auto path = [](const std::string& name, const char* extension = SaveGameUtilities::Extension) {
        return SaveGameUtilities::GetSavePath(name, extension, false);
    };
    for (const char* slot : {"AutoSave0", "AutoSave1", "AutoSave2"}) EXPECT_TRUE(Files::Exists(path(slot)));
    EXPECT_FALSE(Files::Exists(path("AutoSave3")));
    EXPECT_TRUE(Files::Exists(path("backup", SaveGameUtilities::BackupExtension)));
    const auto listed = SaveGameUtilities::GetOrderedSaveGames();
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_TRUE(SaveGameUtilities::CanFindHeaders());
}

TEST_F(SaveAndLoadTest, ManualSavesGetUniqueNamesThatStayInTheSaveFolder) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    Engine().GetLocalPerson()->CustomName = "../x";
    Engine().GetLocalPerson()->RefreshName();
    const std::string first = SaveNow();
    const std::string second = SaveNow();
    EXPECT_NE(first, second);
    for (const std::string& path : {first, second}) {
        EXPECT_EQ(Files::Path(path).parent_path(), Files::Path(SaveGameUtilities::GetSaveDirectory()));
        EXPECT_TRUE(Files::Exists(path));
    }
    EXPECT_TRUE(second.ends_with("(1).dat"));
    const auto header = SaveGameUtilities::LoadHeader(first);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->PilotName, "../x");
    EXPECT_EQ(header->SceneName, "Kessel Reach");
    EXPECT_EQ(header->Credits, PlayerFaction().GetCredits());
    EXPECT_EQ(header->SaveVersion, EngineIO::SaveVersion);
    EXPECT_TRUE(header->CanBeLoaded());
    EXPECT_EQ(SaveGameUtilities::GetSavePath("a/b\\c:d\x01", false),
              (Files::Path(SaveGameUtilities::GetSaveDirectory()) / "a_b_c_d_.dat").string());
}

// A save's file name is made from the pilot's name, which a save or the preference file may make as long as it likes:
// the name is cut short, where a character begins, and every save of that pilot is still written and listed.
TEST_F(SaveAndLoadTest, AnOverlongPilotNameStillSaves) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    std::string name;
    for (int i = 0; i < 150; ++i) name += "Žx";  // 450 bytes
    Engine().GetLocalPerson()->CustomName = name;
    Engine().GetLocalPerson()->RefreshName();
    const std::string first = SaveNow();
    const std::string second = SaveNow();
    for (const std::string& path : {first, second}) {
        const std::string file = Files::Path(path).filename().string();
        EXPECT_LE(file.size() + std::string_view(".tmp").size(), 255u) << file;
        EXPECT_EQ(Strings::Truncate(file, 1000), file) << "cut inside a character";
        const auto header = SaveGameUtilities::LoadHeader(path);
        ASSERT_TRUE(header) << file;
        EXPECT_EQ(header->PilotName, name);
    }
    EXPECT_TRUE(second.ends_with("(1).dat"));
    EXPECT_EQ(SaveGameUtilities::ListSavedGames().size(), 2u);
}

TEST_F(SaveAndLoadTest, APermadeathGameKeepsItsOneSaveWhenANewOneFails) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    CurrentWorld().GetScenarioOptions()->Permadeath = true;
    const std::string first = SaveNow();
    ASSERT_TRUE(Files::Exists(first));
    EngineIO::AutoSave(Engine());
    const std::string second = CurrentWorld().GetLastLoadedData()->FullSaveGamePath;
    EXPECT_FALSE(Files::Exists(first));
    EXPECT_TRUE(Files::Exists(second));
    EXPECT_EQ(SaveGameUtilities::GetOrderedSaveGames().size(), 1u);

    // Without a scenario description the save cannot be made: the earlier file must survive.
    const Ref<ScenarioInfo> info = CurrentWorld().scenarioInfo;
    CurrentWorld().scenarioInfo = {};
    {
        const ExpectedError failure("Validation failed");
        std::optional<std::string> message;
        EXPECT_FALSE(EngineIO::Save(Engine(), message));
        ASSERT_TRUE(message);
        EXPECT_NE(message->find(Game().SupportEmail), std::string::npos);
    }
    CurrentWorld().scenarioInfo = info;
    EXPECT_TRUE(Files::Exists(second));
    EXPECT_EQ(CurrentWorld().GetLastLoadedData()->FullSaveGamePath, second);

    EngineIO::TryDeletePreviousSaveFileWhenPermadeath(Engine());
    EXPECT_FALSE(Files::Exists(second));
}

// A damaged save is read whole before the running game is given up: it is refused with its reason, and the game in
// progress goes on as if nothing had been asked.
TEST_F(SaveAndLoadTest, ADamagedSaveIsRefusedWithItsReasonAndTheRunningGameGoesOn) {
    const WorldIds ids = BuildWorld();
    const std::string path = SaveNow();
    const std::string bytes = Files::Read(path);
    BinaryReader header(bytes);
    header.ReadBytes(25), header.ReadString(), header.ReadBytes(13), header.ReadString(), header.ReadString();
    const size_t creditsAt = header.GetPosition();

    std::string creditsFlipped = bytes;
    creditsFlipped[creditsAt + 2] ^= 0x10;
    std::string randomAfterHeader = bytes;
    RandomGenerator random(11);
    for (size_t at = creditsAt + 8; at < bytes.size(); ++at)
        randomAfterHeader[at] = static_cast<char>(random.Next(256));
    const std::pair<std::string, std::string> damages[] = {
        {creditsFlipped, "check value"},
        {bytes.substr(0, bytes.size() / 2), "check value"},
        {bytes.substr(0, bytes.size() - 1), "check value"},
        {randomAfterHeader, "check value"},
        {bytes.substr(0, 5), "beyond the end"},
    };
    const Ref<WorldBase> world = &CurrentWorld();
    for (const auto& [damaged, reason] : damages) {
        Files::Write(path, damaged);
        const ExpectedError failure("Failed to start game");
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = Game().CustomScenarioInfo;
        request->FullSaveGamePath = path;
        EXPECT_FALSE(Loader().TryLoadScenario(request));
        const Ref<MessageBoxScreen> box = UIController::Instance()->GetMessageBoxScreen();
        ASSERT_TRUE(StepUntil([&] { return box && box->IsCurrentScreen(); })) << damaged.size();
        EXPECT_THAT(box->GetText(), testing::StartsWith("Failed to start game\n"));
        EXPECT_THAT(box->GetText(), testing::HasSubstr(reason));
        box->Ok();
        StepFrames(3);
        EXPECT_FALSE(Loader().IsLoading());
        ASSERT_EQ(&CurrentWorld(), world.Get());
        EXPECT_EQ(Engine().GetPlayerUnit()->GetUniqueId(), ids.playerShip);
    }
    Files::Write(path, bytes);
    ASSERT_TRUE(Loader().TryLoadScenario(*SaveGameUtilities::LoadHeader(path)));
    WaitForWorld();
    EXPECT_FALSE(EngineKVO::LoadFailed());
}

// An autosave that has been overwritten survives as the backup; when the newer file is damaged, the player is offered
// that backup, and it loads.
TEST_F(SaveAndLoadTest, ASaveThatFailsToLoadOffersItsBackup) {
    BuildWorld();
    Preferences::SetInt(GameController::AutoSaveNumKey, 0);
    Settings().NumAutosaves = 1;
    Engine().GetLocalFaction()->SetCredits(11111);
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    Engine().GetLocalFaction()->SetCredits(22222);
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    const std::string path = SaveGameUtilities::GetSavePath("AutoSave0", false);
    ASSERT_EQ(SaveGameUtilities::FindBackupOf(path), SaveGameUtilities::GetSavePath("backup", "bak", false));
    // A backup is offered only for the file it was made from.
    EXPECT_FALSE(SaveGameUtilities::FindBackupOf(SaveGameUtilities::GetSavePath("AutoSave1", false)));

    std::string damaged = Files::Read(path);
    damaged[damaged.size() / 3] ^= 0x04;
    Files::Write(path, damaged);
    const ExpectedError failure("Failed to start game");
    EXPECT_FALSE(Loader().TryLoadScenario(*SaveGameUtilities::LoadHeader(path)));
    const Ref<MessageBoxScreen> box = UIController::Instance()->GetMessageBoxScreen();
    ASSERT_TRUE(StepUntil([&] { return box && box->IsCurrentScreen(); }));
    EXPECT_THAT(box->GetText(), testing::HasSubstr("A backup of this saved game exists"));
    box->Ok();
    WaitForWorld();
    ASSERT_FALSE(EngineKVO::LoadFailed());
    EXPECT_EQ(Engine().GetLocalFaction()->GetCredits(), 11111);
    EXPECT_EQ(Files::Read(path), damaged);  // the damaged file stays, to be deleted or sent off
}

// The slots are shared by every game the player starts: an autosave into a slot whose file is damaged writes over
// that file alone, and the backup keeps the sound copy it holds, which the player may still load in its place. A file
// that this game cannot judge still becomes the backup.
TEST_F(SaveAndLoadTest, AnAutosaveOverADamagedSlotKeepsTheSoundBackup) {
    BuildWorld();
    Settings().NumAutosaves = 1;
    const std::string path = SaveGameUtilities::GetSavePath("AutoSave0", false);
    const std::string backup = SaveGameUtilities::GetBackupPath();
    for (const std::string_view damage : {"a bit flipped", "cut short", "left empty"}) {
        SCOPED_TRACE(damage);
        Engine().GetLocalFaction()->SetCredits(11111);
        ASSERT_TRUE(EngineIO::AutoSave(Engine()));
        Engine().GetLocalFaction()->SetCredits(22222);
        ASSERT_TRUE(EngineIO::AutoSave(Engine()));
        const std::string sound = Files::Read(backup);
        std::string damaged = Files::Read(path);
        if (damage == "a bit flipped")
            damaged[damaged.size() / 3] ^= 0x04;
        else
            damaged.resize(damage == "cut short" ? damaged.size() / 2 : 0);
        Files::Write(path, damaged);
        ASSERT_TRUE(SaveGameUtilities::FindBackupOf(path));

        Engine().GetLocalFaction()->SetCredits(33333);
        ASSERT_TRUE(EngineIO::AutoSave(Engine()));
        EXPECT_TRUE(Files::Read(backup) == sound);  // byte for byte
        EXPECT_EQ(EngineIO::ReadSavedGame(backup).Header.Credits, 11111);
        EXPECT_EQ(EngineIO::ReadSavedGame(path).Header.Credits, 33333);
        // A sound file written over becomes the backup as before.
        ASSERT_TRUE(EngineIO::AutoSave(Engine()));
        EXPECT_EQ(EngineIO::ReadSavedGame(backup).Header.Credits, 33333);
    }

    // A file of a newer format, which this game cannot judge, is kept as the backup as any other.
    std::string newer = Files::Read(path);
    newer.resize(newer.rfind(SaveFile::EndMarker) + SaveFile::EndMarker.size());
    newer[8] = 60;  // the format's build: 2.0.60
    newer += "[SectionOfANewerGame]";
    Files::Write(path, newer);
    ASSERT_TRUE(EngineIO::AutoSave(Engine()));
    EXPECT_TRUE(Files::Read(backup) == newer);
}

// A file without a check value that parses but cannot be rebuilt fails to start with the reason.
TEST_F(SaveAndLoadTest, AnUncheckedSaveThatCannotBeRebuiltFailsToStartWithTheReason) {
    const WorldIds ids = BuildWorld();
    const std::string path = SaveNow();
    const std::string bytes = Files::Read(path);
    using Change = std::function<void(SavedGame&)>;
    const std::tuple<Change, std::string, std::string> cases[] = {
        {[&](SavedGame& game) {
             for (ModelUnit& unit : game.Units)
                 if (unit.Id == ids.trader) unit.Class = static_cast<ModelUnitClass>(987654);
         },
         "no unit class has the id 987654", "Unknown unitclass"},
        {[&](SavedGame& game) { game.Units.at(1).Id = -7; }, "The saved unit id -7 is not free",
         "Failed to start game"},
    };
    for (const auto& [change, reason, logged] : cases) {
        SavedGame game = EngineIO::ReadSavedGame(path);
        change(game);
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
        Files::Write(path, writer.GetBytes());

        const ExpectedError expected(logged), failure("Failed to start game");
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = Game().CustomScenarioInfo;
        request->FullSaveGamePath = path;
        ASSERT_TRUE(Loader().TryLoadScenario(request)) << reason;
        const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
        ASSERT_TRUE(StepUntil([&] { return box() && box()->IsCurrentScreen(); }));
        EXPECT_THAT(box()->GetText(), testing::StartsWith("Failed to start game\n"));
        EXPECT_THAT(box()->GetText(), testing::HasSubstr(reason));
        box()->Ok();
        WaitForWorld();
        EXPECT_EQ(CurrentWorld().scenarioInfo, Game().MainMenuScenario);
        Files::Write(path, bytes);
        ASSERT_TRUE(Loader().TryLoadScenario(request));
        WaitForWorld();
        ASSERT_FALSE(EngineKVO::LoadFailed());
    }
}

// A file's clock that is no time, or one before the game began, is a damaged header: the listing says so and the file
// never loads, where it loaded with the clock at 0 and every timer of a long game lay that far ahead of it.
TEST_F(SaveAndLoadTest, ASaveWhoseClockIsNoTimeIsListedAndRefusedAsDamaged) {
    BuildWorld();
    const std::string path = SaveNow();
    const std::string sound = Files::Read(path);
    for (const double clock :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -60.0}) {
        SCOPED_TRACE(clock);
        Files::Write(path, sound);
        SavedGame game = EngineIO::ReadSavedGame(path);
        game.Header.SecondsElapsed = clock;
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
        Files::Write(path, writer.GetBytes());
        const std::vector<EngineSaveGameHeader> listed = SaveGameUtilities::ListSavedGames();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_THAT(listed[0].DamageReason, testing::HasSubstr("The time played in the header is not valid"));
        EXPECT_THROW(EngineIO::ReadSavedGame(path), BinaryFormatError);
    }
}

// A ship's cargo capacity and scan range are saved as they differ from its class's template; a ship whose class has no
// template has nothing to differ from, and saves neither.
TEST_F(SaveAndLoadTest, ACargoCapacityAndScanRangeAreSavedOnlyAgainstTheClassTemplate) {
    const WorldIds ids = BuildWorld();
    Unit& ship = *Engine().GetUnitByid(ids.playerShip);
    Unit& trader = *Engine().GetUnitByid(ids.trader);
    ASSERT_NE(ship.GetUnitClass(), trader.GetUnitClass());
    for (Unit* unit : {&ship, &trader}) {
        unit->GetComponents()->CargoCapacity += 17;
        unit->GetComponents()->ScanRange += 500;
    }
    UnitClass& templateless = *trader.GetUnitClass();
    const Ref<Unit> stock = templateless.UnitPrefab;
    templateless.UnitPrefab = {};
    const std::string path = SaveNow();
    templateless.UnitPrefab = stock;

    SavedGame game = EngineIO::ReadSavedGame(path);
    for (const ModelUnit& unit : game.Units) {
        if (unit.Id == ids.playerShip) {
            ASSERT_TRUE(unit.ComponentUnitData);
            EXPECT_EQ(unit.ComponentUnitData->CargoCapacity, ship.GetComponents()->CargoCapacity);
            EXPECT_TRUE(unit.ComponentUnitData->ScanRange);
        }
        if (unit.Id == ids.trader) {
            ASSERT_TRUE(unit.ComponentUnitData);
            EXPECT_FALSE(unit.ComponentUnitData->CargoCapacity);
            EXPECT_FALSE(unit.ComponentUnitData->ScanRange);
        }
    }
}

// A container whose cargo class the game does not have loads holding nothing, and the rest of the file loads with it.
// Cargo of a class that the game lacks, in a hold or a container, cannot be loaded: it is left out, and the log says
// which unit lost how much of which class, since the next save makes the loss final.
TEST_F(SaveAndLoadTest, CargoOfAClassTheGameLacksIsLeftOutWithAWarningAndTheRestLoads) {
    const WorldIds ids = BuildWorld();
    Sector& home = *Engine().GetSectorById(ids.home);
    Unit& unknown = AddUnit("Space/Container", home, {}, {0, 0, 200});
    Unit& known = AddUnit("Space/Container", home, {}, {0, 0, -200});
    for (Unit* container : {&unknown, &known}) {
        container->CargoComponent->SetCargoClass(CargoClassNamed("IronOre"));
        container->CargoComponent->Quantity = 12;
    }
    Engine().GetPlayerUnit()->GetCargoBayComponent()->AddToCargo(CargoClassNamed("Ice"), 5, true);
    const int unknownId = unknown.GetUniqueId(), knownId = known.GetUniqueId();
    const int ice = CargoClassNamed("Ice").UniqueId;
    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    for (ModelUnit& unit : game.Units) {
        if (unit.Id == unknownId) unit.CargoData->CargoClass = static_cast<ModelCargoClass>(987655);
        if (unit.Id == ids.playerShip)
            for (ModelComponentUnitCargoDataItem& item : unit.ComponentUnitData->CargoData->Items)
                if (static_cast<int>(item.CargoClass) == ice) item.CargoClass = static_cast<ModelCargoClass>(987656);
    }
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());

    std::vector<std::string> warnings;
    Log::Sink previous;
    previous = Log::SetSink([&](Log::Level level, const std::string& message) {
        if (level == Log::Level::Warning && message.find("cargo class") != std::string::npos)
            warnings.push_back(message);
        if (previous) previous(level, message);
    });
    LoadInNewProcess(path);
    Log::SetSink(previous);
    EXPECT_THAT(warnings,
                testing::UnorderedElementsAre(
                    testing::StartsWith(Format("SaveGameReader: Unknown cargo class ID: 987655 when loading 12 units "
                                               "of cargo into [Unit \"{0}\" ",
                                               unknownId)),
                    testing::StartsWith(Format("SaveGameReader: Unknown cargo class ID: 987656 when loading 5 units "
                                               "of cargo into [Unit \"{0}\" ",
                                               ids.playerShip))));

    const Ref<Unit> empty = Engine().GetUnitByid(unknownId);
    ASSERT_TRUE(empty && empty->CargoComponent);
    EXPECT_FALSE(empty->CargoComponent->GetCargoClass());
    EXPECT_EQ(empty->CargoComponent->GetCreditsValue(), 0);
    const Ref<Unit> full = Engine().GetUnitByid(knownId);
    ASSERT_TRUE(full && full->CargoComponent);
    EXPECT_EQ(full->CargoComponent->GetCargoClass(), CargoClassNamed("IronOre"));
    EXPECT_EQ(full->CargoComponent->Quantity, 12);
    EXPECT_TRUE(Engine().GetUnitByid(ids.trader));
    EXPECT_TRUE(Engine().GetUnitByid(ids.station));
    EXPECT_TRUE(Engine().GetFleetByid(ids.fleet));
    const Ref<CargoBayComponent> hold = Engine().GetPlayerUnit()->GetCargoBayComponent();
    EXPECT_EQ(hold->GetCountOf(CargoClassNamed("IronOre")), 7);
    EXPECT_EQ(hold->GetCountOf(CargoClassNamed("Ice")), 0);
    StepSeconds(2);
}

// A file's id counters are taken as they stand, but never hand out a negative id, which marks an object yet to be
// registered and is left out of every save: one below 0 starts at the first id, one at the last id goes round to it.
TEST_F(SaveAndLoadTest, IdCountersOutOfRangeInAFileHandOutIdsThatTheNextSaveKeeps) {
    const WorldIds ids = BuildWorld();
    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    ASSERT_TRUE(game.EngineData);
    game.EngineData->UnitIdCounter = -3;
    game.EngineData->FleetIdCounter = std::numeric_limits<int>::max();
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());
    LoadInNewProcess(path);

    Sector& home = *Engine().GetSectorById(ids.home);
    Unit& first = AddShip("FlyerA", home, PlayerFaction(), {400, 0, 0});
    Unit& second = AddShip("FlyerA", home, PlayerFaction(), {-400, 0, 0});
    const int lastFleet = AddFleet({first}).UniqueId, nextFleet = AddFleet({second}).UniqueId;
    EXPECT_GE(first.GetUniqueId(), FirstGeneratedId);
    EXPECT_GT(second.GetUniqueId(), first.GetUniqueId());
    EXPECT_EQ(lastFleet, std::numeric_limits<int>::max());
    EXPECT_GE(nextFleet, FirstGeneratedId);
    EXPECT_NE(nextFleet, ids.fleet);

    const SavedGame again = EngineIO::ReadSavedGame(SaveNow());
    const auto savedUnit = [&](int id) { return std::ranges::count(again.Units, id, &ModelUnit::Id); };
    const auto savedFleet = [&](int id) { return std::ranges::count(again.Fleets, id, &ModelFleet::Id); };
    EXPECT_EQ(savedUnit(first.GetUniqueId()), 1);
    EXPECT_EQ(savedUnit(second.GetUniqueId()), 1);
    EXPECT_EQ(savedFleet(lastFleet), 1);
    EXPECT_EQ(savedFleet(nextFleet), 1);
}

TEST_F(SaveAndLoadTest, ARefittedDamagedShipReturnsExactlySo) {
    Sector& home = AddSector("Kessel Reach");
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {50, 0, 0});
    AddPlayer(ship);
    UnitComponentHolder& holder = *ship.GetComponents();
    std::vector<Ref<ComponentBay>> fitted;
    for (const Ref<ComponentBay>& bay : holder.GetBays())
        if (bay->GetInstalledComponent()) fitted.push_back(bay);
    ASSERT_GE(fitted.size(), 3u);
    const int emptied = fitted[0]->Id, switchedOff = fitted[1]->Id, worn = fitted[2]->Id;
    fitted[0]->DestroyInstalledComponent(true);
    fitted[1]->GetInstalledComponent()->SetUserPowered(false);
    fitted[2]->GetInstalledComponent()->SetHealthNormalized(0.4f);
    ship.GetDestructable()->SetHealthNormalized(0.55f);
    if (holder.shieldComponent) holder.shieldComponent->SetNormalizedShieldPoints(2, 0.25f);
    holder.SetShipName("Vlaštovka");
    const float health = ship.GetDestructable()->GetCurrentHealth();
    const int id = ship.GetUniqueId();

    LoadInNewProcess(SaveNow());
    const Ref<Unit> loaded = Engine().GetUnitByid(id);
    ASSERT_TRUE(loaded);
    UnitComponentHolder& back = *loaded->GetComponents();
    EXPECT_FALSE(back.GetBayById(emptied)->GetInstalledComponent());
    EXPECT_TRUE(back.IsModified());
    EXPECT_FALSE(back.GetBayById(switchedOff)->GetInstalledComponent()->IsUserPowered());
    EXPECT_FLOAT_EQ(back.GetBayById(worn)->GetInstalledComponent()->GetHealthNormalized(), 0.4f);
    EXPECT_FLOAT_EQ(loaded->GetDestructable()->GetCurrentHealth(), health);
    if (back.shieldComponent) {
        EXPECT_NEAR(back.shieldComponent->GetShieldPointNormalized(2), 0.25f, 0.01f);
    }
    EXPECT_EQ(back.GetShipName(), "Vlaštovka");
}

// A container's health stands on the volume of its load, up to ten times what its class gives (100): a damaged
// one comes back as damaged as it was, and one whose load has shrunk since keeps the health it had.
TEST_F(SaveAndLoadTest, ADamagedContainerComesBackWithItsOwnHealth) {
    const WorldIds ids = BuildWorld();
    Sector& away = *Engine().GetSectorById(ids.away);
    std::vector<std::pair<int, float>> containers;
    for (const auto& [quantity, health] : {std::pair(400, 700.f), std::pair(30, 1000.f)}) {
        Unit& container =
            AddUnit("Space/Container", away, {}, {300.f + 50.f * static_cast<float>(containers.size()), 0, 300});
        Cargo& load = *container.CargoComponent;
        load.SetCargoClass(CargoClassNamed("IronOre"));
        load.Quantity = quantity;
        container.GetDestructable()->SetCurrentHealth(health);
        ASSERT_GT(health, container.GetUnitClass()->maxHealth);
        ASSERT_NE(health, load.GetHealthBasedOnVolume());
        containers.emplace_back(container.GetUniqueId(), health);
    }

    LoadInNewProcess(SaveNow());
    for (const auto& [id, health] : containers) {
        const Ref<Unit> loaded = Engine().GetUnitByid(id);
        ASSERT_TRUE(loaded);
        EXPECT_FLOAT_EQ(loaded->GetDestructable()->GetCurrentHealth(), health) << loaded->CargoComponent->Quantity;
    }
}

// A pilot taking its seat powers the whole ship, but not what was switched off before the save.
TEST_F(SaveAndLoadTest, AComponentSwitchedOffStaysOffUnderAnNpcPilot) {
    const WorldIds ids = BuildWorld();
    Unit& trader = *Engine().GetUnitByid(ids.trader);
    ASSERT_TRUE(trader.GetNpcPilot());
    Ref<ComponentBay> switchable;
    for (const Ref<ComponentBay>& bay : trader.GetComponents()->GetBays())
        if (bay->GetInstalledComponent() && bay->GetInstalledComponent()->CanChangeUserPowered()) switchable = bay;
    ASSERT_TRUE(switchable);
    switchable->GetInstalledComponent()->SetUserPowered(false);
    const int bayId = switchable->Id;

    LoadInNewProcess(SaveNow());
    const Ref<Unit> loaded = Engine().GetUnitByid(ids.trader);
    ASSERT_TRUE(loaded && loaded->GetNpcPilot());
    const Ref<ComponentBase> component = loaded->GetComponents()->GetBayById(bayId)->GetInstalledComponent();
    ASSERT_TRUE(component);
    EXPECT_FALSE(component->IsUserPowered());
}

TEST_F(SaveAndLoadTest, AnNpcPilotKeepsItsSkillAndHabits) {
    const WorldIds ids = BuildWorld();
    NpcPilot& pilot = *Engine().GetUnitByid(ids.trader)->GetNpcPilot();
    NpcPilotSettings& habits = *pilot.GetSettings();
    habits.SetCombatEfficiency(0.83f);
    habits.RestrictedWeaponPreference = 0.1f;
    habits.AICheatAmmo = true;
    habits.AllowDitchShip = false;

    LoadInNewProcess(SaveNow());
    const Ref<NpcPilot> loaded = Engine().GetUnitByid(ids.trader)->GetNpcPilot();
    ASSERT_TRUE(loaded && loaded->GetSettings());
    EXPECT_FLOAT_EQ(loaded->GetSettings()->GetCombatEfficiency(), 0.83f);
    EXPECT_FLOAT_EQ(loaded->BySkill(0, 1), 0.83f);  // the pilot flies by it
    EXPECT_FLOAT_EQ(loaded->GetSettings()->RestrictedWeaponPreference, 0.1f);
    EXPECT_TRUE(loaded->GetSettings()->AICheatAmmo);
    EXPECT_FALSE(loaded->GetSettings()->AllowDitchShip);
}

TEST_F(SaveAndLoadTest, WarsBountiesAndTheExploredMapPersist) {
    const WorldIds ids = BuildWorld();
    Faction& strangers = *Engine().GetFactionByid(ids.strangers);
    Faction& us = PlayerFaction();
    us.SetAsHostileToTwoWay(strangers, true);  // the player's side takes the other's attitude every frame
    strangers.SetOpinionWith(us, -0.7f);
    Faction& third = AddFaction(FactionType::None, "Third");
    strangers.SetOpinionWith(third, 0.4f);
    strangers.GetOrCreateRecentDamageItem(third).SetRecentDamageReceived(12.5f);
    us.Intel->DiscoverSector(Engine().GetSectorById(ids.away));
    BountyHelper::AddBounty(strangers, strangers.FindOrCreateBountyBoard(), Engine().GetLocalPerson(), 5000,
                            Engine().ScenarioElapsedTime, false);
    const int thirdId = third.UniqueId;

    LoadInNewProcess(SaveNow());
    const Ref<Faction> loadedStrangers = Engine().GetFactionByid(ids.strangers);
    const Ref<Faction> loadedUs = Engine().GetLocalFaction();
    ASSERT_TRUE(loadedStrangers && loadedUs);
    EXPECT_TRUE(loadedUs->IsHostileTo(loadedStrangers));
    EXPECT_TRUE(loadedUs->GetAttitude(loadedStrangers)->RestrictHostilityTimeout);
    EXPECT_FLOAT_EQ(loadedStrangers->GetOpinion(loadedUs), -0.7f);
    const Ref<Faction> loadedThird = Engine().GetFactionByid(thirdId);
    FactionRecentDamage* damage = loadedStrangers->GetRecentDamageItem(loadedThird);
    ASSERT_TRUE(damage);
    EXPECT_FLOAT_EQ(damage->GetRecentDamageReceived(), 12.5f);
    EXPECT_FLOAT_EQ(damage->LastAttackOpinionChangeRecentAttacks, 12.5f);  // not a fresh attack after loading
    EXPECT_TRUE(loadedUs->Intel->DiscoveredSectorIds.contains(ids.away));
    EXPECT_EQ(Engine().GetBountyValueOnPerson(*Engine().GetLocalPerson()), 5000);
    const float checkEvery = loadedStrangers->GetRecentDamageSettings().RecentAttacksDissipationChkRate;
    const double before = Engine().ScenarioElapsedTime;
    StepSeconds(checkEvery + 1);
    ASSERT_GT(Engine().ScenarioElapsedTime, before + checkEvery);
    EXPECT_FLOAT_EQ(loadedStrangers->GetOpinion(loadedThird), 0.4f)
        << "the damage restored is not taken as a fresh attack";
    EXPECT_TRUE(loadedUs->IsHostileTo(loadedStrangers));
    EXPECT_TRUE(loadedStrangers->IsHostileTo(loadedUs));
}

// A bandit meeting a faction far above it in virtue goes to war with it at once. Peace made since is saved as the
// opinions with no stance, or, at opinions of 0, not at all beside the bandit's knowledge of the other's ships; it
// comes back so either way: loading is no second meeting.
TEST_F(SaveAndLoadTest, PeaceBetweenABanditAndItsBettersOutlastsALoad) {
    const WorldIds ids = BuildWorld();
    Faction& bandits = AddFaction(FactionType::Bandit, "Rustfang Raiders");
    bandits.Virtue = 0.1f;
    Faction& traders = AddFaction(FactionType::Trader, "Honest Haulers");
    Faction& carriers = AddFaction(FactionType::Trader, "Quiet Carriers");
    Unit& carrier = AddShip("HaulerA", *Engine().GetSectorById(ids.home), carriers, {-600, 0, 200});
    for (Faction* betters : {&traders, &carriers}) {
        betters->Virtue = 0.9f;
        ASSERT_TRUE(bandits.GetOrCreateAttitude(*betters));
        ASSERT_TRUE(bandits.IsHostileTo(*betters) && betters->IsHostileTo(bandits)) << "the bandits' greeting";
        bandits.SetAsNeutralWith(*betters);
        betters->SetAsNeutralWith(bandits);
        bandits.SetOpinionWith(*betters, 0);
        betters->SetOpinionWith(bandits, 0);
    }
    bandits.SetOpinionWith(traders, -0.4f);
    traders.SetOpinionWith(bandits, 0.1f);
    bandits.Intel->DiscoverUnit(carrier, true);
    const int tradersId = traders.UniqueId, carriersId = carriers.UniqueId, banditsId = bandits.UniqueId;

    LoadInNewProcess(SaveNow());
    const Ref<Faction> loadedBandits = Engine().GetFactionByid(banditsId);
    ASSERT_TRUE(loadedBandits);
    for (const int bettersId : {tradersId, carriersId}) {
        const Ref<Faction> loadedBetters = Engine().GetFactionByid(bettersId);
        ASSERT_TRUE(loadedBetters);
        EXPECT_FALSE(loadedBandits->IsHostileTo(loadedBetters)) << loadedBetters->Name;
        EXPECT_FALSE(loadedBetters->IsHostileTo(loadedBandits)) << loadedBetters->Name;
    }
    EXPECT_FLOAT_EQ(loadedBandits->GetOpinion(Engine().GetFactionByid(tradersId)), -0.4f);
    EXPECT_FLOAT_EQ(Engine().GetFactionByid(tradersId)->GetOpinion(loadedBandits), 0.1f);
    EXPECT_FLOAT_EQ(loadedBandits->GetOpinion(Engine().GetFactionByid(carriersId)), 0);
    EXPECT_TRUE(loadedBandits->HasAttitudeToFaction(Engine().GetFactionByid(carriersId)));
}

// An edited file may name a faction's attitude to itself or an opinion beyond the scale: those items alone are
// dropped or clamped, and the attitudes beside them come back.
TEST_F(SaveAndLoadTest, BrokenAttitudesInAFileSpoilNoOtherAttitude) {
    const WorldIds ids = BuildWorld();
    Engine().GetFactionByid(ids.strangers)->SetAsHostileTo(PlayerFaction(), true);
    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    ModelFaction* strangersRecord = nullptr;
    ModelFaction* ours = nullptr;
    for (ModelFaction& record : game.Factions) {
        if (record.Id == ids.strangers) strangersRecord = &record;
        if (record.Id == PlayerFaction().UniqueId) ours = &record;
    }
    ASSERT_TRUE(strangersRecord && ours);
    strangersRecord->Relations.Items.insert(strangersRecord->Relations.Items.begin(),
                                            {strangersRecord, true, true, Neutrality::Hostile, 0});
    strangersRecord->Opinions.Items.push_back({ours, 1.7f, 0});
    strangersRecord->Opinions.Items.push_back({strangersRecord, -0.5f, 0});
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());

    int warnings = 0;
    Log::Sink previous;
    previous = Log::SetSink([&](Log::Level level, const std::string& line) {
        if (line.find("Cannot apply attitude to non-existant faction") != std::string::npos) ++warnings;
        if (previous) previous(level, line);
    });
    LoadInNewProcess(path);
    Log::SetSink(previous);
    EXPECT_EQ(warnings, 1);
    const Ref<Faction> loaded = Engine().GetFactionByid(ids.strangers);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->GetAttitude(loaded));
    EXPECT_TRUE(loaded->IsHostileTo(Engine().GetLocalFaction()));
    EXPECT_TRUE(loaded->GetAttitude(Engine().GetLocalFaction())->RestrictHostilityTimeout);
    EXPECT_FLOAT_EQ(loaded->GetOpinion(Engine().GetLocalFaction()), 1);
}

// Everything that a save holds comes back: a loaded game, saved and loaded again, writes the same file, the clocks
// aside. (The first load may settle what a new game left open, such as a dialog profile for the player.)
TEST_F(SaveAndLoadTest, ALoadedGameSavesTheSameFileAgain) {
    const WorldIds ids = BuildWorld();
    AddStation("Shipyard", *Engine().GetSectorById(ids.home), Engine().GetFactionByid(ids.strangers), {-900, 0, 300});
    StepSeconds(2);
    LoadInNewProcess(SaveNow());
    const std::string first = SaveNow();
    LoadInNewProcess(first);
    const std::string second = SaveNow();

    const auto normalised = [](const std::string& path) { return ComparableSave(EngineIO::ReadSavedGame(path)); };
    const std::string a = normalised(first), b = normalised(second);
    EXPECT_EQ(a.size(), b.size());
    size_t firstDifference = 0;
    while (firstDifference < std::min(a.size(), b.size()) && a[firstDifference] == b[firstDifference])
        ++firstDifference;
    EXPECT_EQ(firstDifference, a.size()) << "the files differ from byte " << firstDifference;
}

TEST_F(SaveAndLoadTest, TheInboxWaypointAndHudTargetRemain) {
    const WorldIds ids = BuildWorld();
    GamePlayer& player = *Engine().GetLocalPlayer();
    player.AddMessage("Ostravan Guild", "#player#", "Zakázka", "Přivezte rudu do Ostravy.", false, true);
    player.AddMessageDelayed(
        std::make_shared<PlayerActiveMessage>(PlayerActiveMessage{.SubjectText = "Later", .MessageText = "Soon"}), 600,
        false, false);
    PlayerFaction().Intel->DiscoverUnit(Engine().GetUnitByid(ids.station));
    player.SetCustomWaypointToUnit(Engine().GetUnitByid(ids.station), false, false);
    ASSERT_EQ(player.GetCustomUnitWaypoint(), Engine().GetUnitByid(ids.station));
    const Ref<Unit> wingman = AddShip("HaulerA", *Engine().GetSectorById(ids.home), PlayerFaction(), {300, 0, 40});
    HudScreen::Instance()->SetCurrentTarget(wingman);
    StepFrames();
    ASSERT_EQ(HudScreen::Instance()->GetCurrentTarget(), wingman);
    const int wingmanId = wingman->GetUniqueId();
    const int messageId = player.GetMessages().back()->UniqueId;

    LoadInNewProcess(SaveNow());
    GamePlayer& loaded = *Engine().GetLocalPlayer();
    const auto message = loaded.GetMessageById(messageId);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->SubjectText, "Zakázka");
    EXPECT_EQ(message->MessageText, "Přivezte rudu do Ostravy.");
    ASSERT_EQ(loaded.GetDelayedMessages().size(), 1u);
    EXPECT_EQ(loaded.GetDelayedMessages().front().Message->MessageText, "Soon");
    EXPECT_EQ(loaded.GetCustomUnitWaypoint(), Engine().GetUnitByid(ids.station));
    EXPECT_EQ(HudScreen::Instance()->GetCurrentTarget(), Engine().GetUnitByid(wingmanId));
}

TEST_F(SaveAndLoadTest, AFleetKeepsItsRunningOrderAndAQueueOfEveryKind) {
    const WorldIds ids = BuildWorld();
    Fleet& fleet = *Engine().GetFleetByid(ids.fleet);
    const auto make = [&](FleetOrderType type) {
        const Ref<FleetOrder> order = SaveGameUtilities::CreateFleetOrderFromType(type);
        order->Init();
        order->GetObject().SetParent(fleet.GetObject());
        return order;
    };
    const Ref<WaitOrder> wait = make(FleetOrderType::Wait).As<WaitOrder>();
    wait->WaitTime = 5000;
    wait->SetCreditsAndSetAsRestrictedSpend(fleet, 0);  // a budget spent down to nothing
    const Ref<ActiveFleetOrder> running = wait->CreateActiveFleetOrder();
    fleet.SetActiveOrder(running);
    running->Init();
    std::vector<FleetOrderType> kinds;
    for (int code = 1; code <= 35; ++code) {
        if (code == static_cast<int>(FleetOrderType::Rearm)) continue;
        const Ref<FleetOrder> order = make(static_cast<FleetOrderType>(code));
        if (const Ref<DockOrder> dock = order.As<DockOrder>()) dock->TargetDock = Engine().GetUnitByid(ids.station);
        if (const Ref<MoveToSectorOrder> move = order.As<MoveToSectorOrder>())
            move->TargetSector = Engine().GetSectorById(ids.away);
        if (const Ref<TradeOrder> trade = order.As<TradeOrder>())
            trade->MinBuyQuantity = 40 + code, trade->MinBuyCargoPercentage = 0.25f;
        fleet.OrderQueue.push_back(order);
        kinds.push_back(static_cast<FleetOrderType>(code));
    }
    ASSERT_EQ(kinds.size(), 34u);
    const double expiry = running.As<ActiveWaitOrder>()->WaitExpiryTime;
    const double started = running->GetStartTime();
    StepSeconds(1);

    LoadInNewProcess(SaveNow());
    const Ref<Fleet> loaded = Engine().GetFleetByid(ids.fleet);
    ASSERT_TRUE(loaded);
    std::vector<FleetOrderType> loadedKinds;
    for (const Ref<FleetOrder>& order : loaded->OrderQueue) loadedKinds.push_back(order->GetOrderType());
    EXPECT_EQ(loadedKinds, kinds);
    EXPECT_EQ(loaded->OrderQueue.at(1).As<DockOrder>()->TargetDock->GetUniqueId(), ids.station);
    for (const Ref<FleetOrder>& order : loaded->OrderQueue) {
        if (const Ref<TradeOrder> trade = order.As<TradeOrder>()) {
            SCOPED_TRACE(order->GetDescription());
            EXPECT_EQ(trade->MinBuyQuantity, 40 + static_cast<int>(order->GetOrderType()));
            EXPECT_EQ(trade->MinBuyCargoPercentage, 0.25f);
        }
    }
    const Ref<ActiveWaitOrder> loadedWait = loaded->GetActiveOrder().As<ActiveWaitOrder>();
    ASSERT_TRUE(loadedWait);
    EXPECT_EQ(loadedWait->WaitExpiryTime, expiry);
    EXPECT_EQ(loadedWait->GetStartTime(), started);
    EXPECT_FALSE(loadedWait->GetFleetOrder()->HasUnlimitedSpend);
    EXPECT_EQ(loadedWait->GetFleetOrder()->GetCredits(), 0);
    StepSeconds(1);
    EXPECT_EQ(loaded->GetActiveOrder(), loadedWait);
}

// A broken file may name a state that no running order has, or set a miner on a unit that is no rock: the order then
// goes on from where loading found it, as a fresh one would, where the fleet stood in that state for good or followed
// the station's asteroid to nothing at every tick.
TEST_F(SaveAndLoadTest, ARunningOrderInAStateItLacksOrMiningAStationGoesOnAsAFreshOne) {
    const WorldIds ids = BuildWorld();
    Sector& away = *Engine().GetSectorById(ids.away);
    Unit& rock = AddUnit("Space/AsteroidTypeH", away, {}, {600, 0, 0});
    Fleet& second = AddFleet({AddShip("HaulerA", away, Engine().GetUnitByid(ids.trader)->GetFaction(), {300, 0, 80})});
    struct Case {
        int Fleet;
        ActiveMineOrderState State;
        bool AtStation;
    };
    const Case cases[] = {{ids.fleet, static_cast<ActiveMineOrderState>(77), false},
                          {second.UniqueId, ActiveMineOrderState::Mining, true}};
    for (const Case& at : cases) {
        Fleet& fleet = *Engine().GetFleetByid(at.Fleet);
        const Ref<MineOrder> mine = SaveGameUtilities::CreateFleetOrderFromType(FleetOrderType::Mine).As<MineOrder>();
        mine->Init();
        mine->GetObject().SetParent(fleet.GetObject());
        mine->ManualMineTarget = rock.GetAsteroid();
        const Ref<ActiveFleetOrder> running = mine->CreateActiveFleetOrder();
        fleet.SetActiveOrder(running);
        running->Init();
        running.As<ActiveMineOrder>()->ChangeMineTarget(rock);
    }
    const int rockId = rock.GetUniqueId();
    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    ModelUnit* station = nullptr;
    for (ModelUnit& unit : game.Units)
        if (unit.Id == ids.station) station = &unit;
    ASSERT_TRUE(station);
    for (const Case& at : cases)
        for (ModelFleet& saved : game.Fleets)
            if (saved.Id == at.Fleet) {
                auto* miner = dynamic_cast<ModelActiveMineOrder*>(saved.OrdersCollection.CurrentOrder.get());
                ASSERT_TRUE(miner && miner->MineTarget);
                miner->State = at.State;
                if (at.AtStation) miner->MineTarget = station;
            }
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());
    LoadInNewProcess(path);

    StepSeconds(5);
    for (const Case& at : cases) {
        SCOPED_TRACE(at.AtStation ? "mining a station" : "in state 77");
        const Ref<ActiveMineOrder> loaded = Engine().GetFleetByid(at.Fleet)->GetActiveOrder().As<ActiveMineOrder>();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetMineTarget(), Engine().GetUnitByid(rockId));
        EXPECT_EQ(loaded->GetState(), ActiveMineOrderState::MoveToTarget);
    }
}

TEST_F(SaveAndLoadTest, ACourierJobPickedUpBeforeSavingIsDeliveredAndPaidAfter) {
    Sector& home = AddSector("Home");
    Faction& giver = AddFaction(FactionType::None, "Givers");
    Faction& receiver = AddFaction(FactionType::None, "Receivers");
    Unit& pickup = AddStation("TradeStation", home, giver, {0, 0, 900});
    Unit& destination = AddStation("TradeStation", home, receiver, {0, 0, -2000});
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction(), {0, 0, 600});
    giver.Intel->DiscoverSector(home);
    receiver.GetOrCreateAttitude(giver);
    AddPlayer(hauler);
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(pickup));
    StepFrames();
    Ref<CourierMission> mission;
    for (const Ref<MissionSpec>& job : Engine().GetJobsAtUnit(pickup)) {
        if (const Ref<CourierMissionSpec> courier = job.As<CourierMissionSpec>(); courier && !mission) {
            mission = courier->CreateMission(PlayerFaction()).As<CourierMission>();
            courier->SafeDestroy();
        }
    }
    ASSERT_TRUE(mission);
    Engine().GetLocalPlayer()->SetActiveMission(mission);
    std::vector<MissionOption> options;
    mission->GetMissionOptions(options);
    ASSERT_TRUE(mission->GetObject().SendAction(options.at(0).MethodName));
    ASSERT_TRUE(mission->HasPlayerPickedUpCargo());
    const int missionId = mission->UniqueId, reward = mission->MissionRewardCredits,
              destinationId = destination.GetUniqueId();
    const int jobsLeft = static_cast<int>(Engine().GetJobsAtUnit(pickup).size()), pickupId = pickup.GetUniqueId();

    LoadInNewProcess(SaveNow());
    const Ref<CourierMission> loaded = Engine().GetMissionById(missionId).As<CourierMission>();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Engine().GetLocalPlayer()->GetActiveMission(), loaded);
    EXPECT_TRUE(loaded->HasPlayerPickedUpCargo());
    EXPECT_TRUE(loaded->PickupObjective->IsComplete);
    EXPECT_EQ(static_cast<int>(Engine().GetJobsAtUnit(*Engine().GetUnitByid(pickupId)).size()), jobsLeft);
    Unit& ship = *Engine().GetPlayerUnit();
    ASSERT_TRUE(ship.GetComponents()->UndockIfDocked());
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(Engine().GetUnitByid(destinationId)));
    StepFrames();
    ASSERT_TRUE(loaded->CanPlayerManualComplete());
    const int creditsBefore = Engine().GetLocalFaction()->GetCredits();
    loaded->ManualComplete();
    EXPECT_TRUE(loaded->GetCompletionSuccess());
    EXPECT_EQ(Engine().GetLocalFaction()->GetCredits(), creditsBefore + reward);
}

TEST_F(SaveAndLoadTest, AFleetSpawnerStandsWhereItStoodAndKeepsItsPlan) {
    const WorldIds ids = BuildWorld();
    Sector& away = *Engine().GetSectorById(ids.away);
    FleetSpawner& spawner = *Spawn(R"(
position: [1000, 0, 500]
FleetSpawner:
  Prefab: Prefabs/WorldData/Fleets/Generic
  PilotPrefabs: [Prefabs/WorldData/People/Pilot]
  UnitClasses: [Prefabs/WorldData/UnitClasses/Ships/HornetA]
  MinTimeBeforeSpawn: 30
  MaxTimeBeforeSpawn: 40
  NextSpawnTime: 5000
children:
  A: {WaitOrder: {WaitTime: 20}}
)",
                                   away.GetObject())
                                 ->GetComponent<FleetSpawner>();
    spawner.faction = Engine().GetFactionByid(ids.strangers);
    spawner.Init();
    const double nextSpawn = spawner.NextSpawnTime;
    const Vector3 offset = away.ToLocalPosition(spawner.GetObject().GetPosition());

    LoadInNewProcess(SaveNow());
    ASSERT_EQ(Engine().FleetSpawners.size(), 1u);
    FleetSpawner& loaded = *Engine().FleetSpawners.front();
    EXPECT_EQ(loaded.GetSector()->UniqueId, ids.away);
    const Vector3 loadedOffset = loaded.GetSector()->ToLocalPosition(loaded.GetObject().GetPosition());
    EXPECT_NEAR(loadedOffset.x, offset.x, 0.01f);
    EXPECT_NEAR(loadedOffset.z, offset.z, 0.01f);
    EXPECT_EQ(loaded.faction->UniqueId, ids.strangers);
    EXPECT_EQ(loaded.NextSpawnTime, nextSpawn);
    ASSERT_EQ(loaded.UnitClasses.size(), 1u);
    ASSERT_EQ(loaded.PilotPrefabs.size(), 1u);
    EXPECT_TRUE(loaded.Prefab);
    ASSERT_EQ(loaded.GetObjectives().size(), 1u);
    EXPECT_EQ(loaded.GetObjectives().front()->GetOrderType(), FleetOrderType::Wait);
}

TEST_F(SaveAndLoadTest, ATriggerGroupComesBackWithTheConditionsAndActionsAFileCanHold) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    const Ref<TriggerGroup> group = Spawn(R"(
active: false
TriggerGroup: {UniqueId: 4242, EvaluateFrequency: 0.1, FireAndDisable: false}
Trigger_Always: {}
Trigger_Scenario_TimeElapsed: {Time: 30, Invert: true}
Trigger_Unit_HasCargo: {}
Action_Player_NewMessageSimple: {From: "Řídící věž", Subject: "Vítejte", Message: "Přistaňte u brány."}
Action_TriggerGroup_Activate: {}
Action_Player_ChangeCredits: {}
)")
                                        ->GetComponent<TriggerGroup>();
    group->GetObject().GetComponent<Action_TriggerGroup_Activate>()->Target = group;
    group->Init();
    group->FindTriggers();
    ASSERT_EQ(group->GetTriggers().size(), 3u);
    group->SetFireCount(2);

    // What the file holds only as a code is left out with a word in the log.
    std::vector<std::string> warnings;
    Log::Sink previous;
    previous = Log::SetSink([&](Log::Level level, const std::string& line) {
        if (level == Log::Level::Warning) warnings.push_back(line);
        if (previous) previous(level, line);
    });
    LoadInNewProcess(SaveNow());
    Log::SetSink(previous);
    EXPECT_THAT(warnings,
                testing::Contains("Trigger group 4242: a saved condition of kind Unit_HasCargo is not rebuilt "
                                  "and is left out"));
    EXPECT_THAT(warnings, testing::Contains("Trigger group 4242: a saved action of kind Player_ChangeCredits is not "
                                            "rebuilt and is left out"));
    const Ref<TriggerGroup> loaded = Engine().GetTriggerGroupById(4242);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->GetObject().IsActiveSelf());
    EXPECT_EQ(loaded->GetFireCount(), 2);
    EXPECT_EQ(loaded->EvaluateFrequency, 0.2f);
    ASSERT_EQ(loaded->GetTriggers().size(), 2u);  // the cargo condition is not kept
    const Ref<Trigger_Scenario_TimeElapsed> elapsed = loaded->GetObject().GetComponent<Trigger_Scenario_TimeElapsed>();
    ASSERT_TRUE(elapsed);
    EXPECT_TRUE(elapsed->Invert);
    EXPECT_EQ(elapsed->Time, 30);
    const Ref<Action_Player_NewMessageSimple> message =
        loaded->GetObject().GetComponent<Action_Player_NewMessageSimple>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->From, "Řídící věž");
    EXPECT_EQ(loaded->GetObject().GetComponent<Action_TriggerGroup_Activate>()->Target, loaded);
}

// A scripted mission saved half-way goes on after loading: the rules find its objectives and each other again.
TEST_F(SaveAndLoadTest, AScriptedMissionSavedHalfWayIsWonAfterLoading) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    const Ref<SceneObject> root = Spawn(R"(
children:
  Tutorial:
    active: false
    Mission: {Title: Learn to fly, IsPrimary: true, Objectives: ["@Tutorial/Look", "@Tutorial/Fly"],
              Stages: ["@Tutorial/Begun", "@Tutorial/Flown"], CurrentStage: "@Tutorial/Begun"}
    children:
      Begun: {MissionStage: {JournalEntry: Learning}}
      Flown: {active: false, MissionStage: {JournalEntry: Learnt}}
      Look: {active: false, MissionObjective: {UniqueId: 700, Title: Look around}}
      Fly: {active: false, MissionObjective: {UniqueId: 701, Title: Fly about}}
  Start:
    TriggerGroup: {UniqueId: 20}
    Trigger_Always: {}
    Action_Mission_Activate: {mission: "@Tutorial"}
    Action_Mission_ActivateObjective: {Objectives: ["@Tutorial/Look"]}
    Action_TriggerGroup_Activate: {Target: "@Looked:TriggerGroup"}
  Looked:
    active: false
    TriggerGroup: {UniqueId: 21}
    Trigger_Scenario_TimeElapsed: {Time: 2}
    Action_Mission_CompleteObjective: {Objective: "@Tutorial/Look"}
    Action_Mission_ActivateObjective: {Objectives: ["@Tutorial/Fly"]}
    Action_TriggerGroup_Activate: {Target: "@Flown:TriggerGroup"}
  Flown:
    active: false
    TriggerGroup: {UniqueId: 22}
    Trigger_Player_IsPilotting: {WaitForHud: false}
    Action_Mission_CompleteObjective: {Objective: "@Tutorial/Fly"}
    Action_Mission_ChangeStage: {mission: "@Tutorial", Stage: "@Tutorial/Flown:MissionStage"}
)",
                                        &CurrentWorld().GetObject());
    const Ref<Mission> mission = root->FindChild("Tutorial")->GetComponent<Mission>();
    mission->OwnerFaction = PlayerFaction();
    mission->Init();
    mission->InitObjectives();
    for (const Ref<TriggerGroup>& group : root->GetComponentsInChildren<TriggerGroup>(Inactive::Include)) {
        group->FindTriggers();
        group->Init();
    }
    StepSeconds(1.1f);
    ASSERT_TRUE(mission->GetObject().IsActiveSelf());
    const int missionId = mission->UniqueId;
    const int lookId = root->FindChild("Tutorial/Look")->GetComponent<MissionObjective>()->UniqueId;
    const int flyId = root->FindChild("Tutorial/Fly")->GetComponent<MissionObjective>()->UniqueId;

    LoadInNewProcess(SaveNow());
    const Ref<Mission> loaded = Engine().GetMissionById(missionId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Engine().GetLocalPlayer()->GetActiveMission(), loaded);
    const Ref<MissionObjective> look = Engine().GetMissionObjectiveByid(lookId);
    ASSERT_TRUE(look && Engine().GetMissionObjectiveByid(flyId));
    EXPECT_TRUE(look->GetObject().IsActiveSelf());
    EXPECT_FALSE(look->IsComplete);
    ASSERT_EQ(loaded->Stages.size(), 2u);
    EXPECT_EQ(loaded->CurrentStage, loaded->Stages[0]);
    EXPECT_TRUE(StepUntil([&] { return loaded->IsFinished(); }, 8));
    EXPECT_TRUE(StepUntil([&] { return loaded->CurrentStage == loaded->Stages[1]; }, 2));
    EXPECT_EQ(loaded->Stages[1]->JournalEntry, "Learnt");
    EXPECT_TRUE(look->Success);
    EXPECT_TRUE(Engine().GetMissionObjectiveByid(flyId)->Success);
    EXPECT_TRUE(loaded->GetCompletionSuccess());
}

TEST_F(SaveAndLoadTest, EngineBlocksWriteReferencesAsIdsAndResolveThemOnReading) {
    Sector& home = AddSector("Kessel Reach");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    BinaryWriter writer;
    BinaryWriterExtensions::WriteUnitId(writer, ship);
    BinaryWriterExtensions::WriteSceneId(writer, {});
    writer.WriteInt32(987654);  // a sector that is not there
    BinaryWriterExtensions::WriteNullableVector3(writer, Vector3{1, 2, 3});
    BinaryWriterExtensions::WriteObjectName(writer, {});
    writer.WriteSingle(0.5f), writer.WriteSingle(0.25f), writer.WriteSingle(1);

    BinaryReader reader(writer.GetBytes());
    EXPECT_EQ(BinaryReaderExtensions::ReadUnitFromId(reader), ship);
    EXPECT_FALSE(BinaryReaderExtensions::ReadSectorFromId(reader));  // -1, and no message
    {
        const ExpectedError missing("Scene ID 987654 does not exist");
        EXPECT_FALSE(BinaryReaderExtensions::ReadSectorFromId(reader));
    }
    EXPECT_EQ(BinaryReaderExtensions::ReadNullableVector3(reader), (Vector3{1, 2, 3}));
    EXPECT_EQ(reader.ReadByte(), 0);  // an absent object is the empty string
    const Colour colour = BinaryReaderExtensions::ReadColorFromVector3(reader);
    EXPECT_EQ(colour.a, 1);
    EXPECT_EQ(colour.g, 0.25f);
}

// A save that cannot be finished (here the place of its unfinished file is taken) leaves the slot and the backup as
// they were, says so, and leaves nothing of itself behind.
TEST_F(SaveAndLoadTest, AFailedSaveLeavesTheEarlierSaveAndItsBackupAsTheyWere) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "AutoSave0", true, message));
    StepSeconds(1);
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "AutoSave0", true, message));
    const std::string slot = SaveGameUtilities::GetSavePath("AutoSave0", false);
    const std::string backup = SaveGameUtilities::GetSavePath("backup", SaveGameUtilities::BackupExtension, false);
    const std::string slotBytes = Files::Read(slot), backupBytes = Files::Read(backup);
    ASSERT_NE(slotBytes, backupBytes);

    StepSeconds(1);
    Files::CreateFolder(slot + ".tmp");
    {
        const ExpectedError failure("Cannot save game. Exception occured");
        EXPECT_FALSE(EngineIO::SaveWithValidation(Engine(), "AutoSave0", true, message));
    }
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("enough disk space"), std::string::npos);
    EXPECT_EQ(Files::Read(slot), slotBytes);
    EXPECT_EQ(Files::Read(backup), backupBytes);
    EXPECT_FALSE(Files::Exists(slot + ".tmp"));
    EXPECT_EQ(SaveGameUtilities::GetOrderedSaveGames(), std::vector<std::string>{slot});

    // Once it can be written again, the save that it replaces becomes the backup.
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "AutoSave0", true, message));
    EXPECT_EQ(Files::Read(backup), slotBytes);
}

// A save folder that may not be written is named to the player as the reason, where a full disk was blamed, and the
// save deletes nothing that it never made; once the folder may be written again, the game saves.
TEST_F(SaveAndLoadTest, ASaveIntoAFolderThatMayNotBeWrittenSaysSo) {
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    std::optional<std::string> message;
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "Kessel", false, message));
    const std::filesystem::path folder = SaveGameUtilities::GetSaveDirectory();
    using std::filesystem::perms;
    // Without the right to search it, the folder cannot even say that the unfinished file is not there.
    for (const perms mode : {perms::owner_read | perms::owner_exec, perms::owner_read}) {
        std::filesystem::permissions(folder, mode);
        {
            const FilePermissionsHeld held;
            const ExpectedError failure("Cannot save game. Exception occured");
            EXPECT_FALSE(EngineIO::SaveWithValidation(Engine(), "Kessel", false, message));
        }
        std::filesystem::permissions(folder, perms::owner_all);
        ASSERT_TRUE(message);
        EXPECT_THAT(*message, testing::HasSubstr("The save folder \"" + folder.string() +
                                                 "\" cannot be written to (Permission denied)"));
        EXPECT_THAT(*message, testing::Not(testing::HasSubstr("disk space")));
    }
    ASSERT_TRUE(EngineIO::SaveWithValidation(Engine(), "Kessel", false, message));
    EXPECT_EQ(SaveGameUtilities::GetOrderedSaveGames().size(), 2u);
    EXPECT_TRUE(Files::List(folder, "tmp").empty());
}

// A yard's own offers come back once each, however often a file listed them (those of earlier versions grew with
// every load), and do not grow with saving and loading.
TEST_F(SaveAndLoadTest, AYardsOwnOffersComeBackOnceEach) {
    const WorldIds ids = BuildWorld();
    Unit& shipyard = AddStation("Shipyard", *Engine().GetSectorById(ids.away), Engine().GetFactionByid(ids.strangers),
                                {-900, 0, 300});
    const int id = shipyard.GetUniqueId();
    const auto offers = [&] {
        std::vector<int> classes;
        for (const UnitShipTraderItem& item :
             Engine().GetUnitByid(id)->GetComponents()->GetShipTrader()->ShipTradeItems)
            classes.push_back(item.unitClass ? item.unitClass->UniqueID : -1);
        return classes;
    };
    ASSERT_TRUE(shipyard.GetComponents()->GetShipTrader());
    const int shuttle = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/Shuttle")->UniqueID;
    const int flyer = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/Flyer")->UniqueID;
    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    for (ModelUnit& unit : game.Units) {
        if (unit.Id != id) continue;
        unit.ShipTraderData.emplace();
        unit.ShipTraderData->Items = {{1.5f, static_cast<ModelUnitClass>(shuttle)},
                                      {1, static_cast<ModelUnitClass>(flyer)},
                                      {1.5f, static_cast<ModelUnitClass>(shuttle)}};
    }
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());

    LoadInNewProcess(path);
    EXPECT_EQ(offers(), (std::vector<int>{shuttle, flyer}));
    LoadInNewProcess(SaveNow());
    EXPECT_EQ(offers(), (std::vector<int>{shuttle, flyer}));
}

// A yard sells its class's ships after a load: the file keeps no list of its own for it, and a file of an earlier
// version, which gave every yard an empty list of its own, does not leave it selling nothing.
TEST_F(SaveAndLoadTest, AYardSellsItsClasssShipsAfterALoad) {
    const WorldIds ids = BuildWorld();
    Unit& shipyard = AddStation("Shipyard", *Engine().GetSectorById(ids.away), Engine().GetFactionByid(ids.strangers),
                                {-900, 0, 300});
    const int id = shipyard.GetUniqueId();
    const auto offers = [&] {
        std::vector<int> classes;
        const Ref<UnitShipTrader> trader = Engine().GetUnitByid(id)->GetComponents()->GetShipTrader();
        if (trader)
            for (const UnitShipTraderItem& item : trader->GetShipItems())
                classes.push_back(item.unitClass ? item.unitClass->UniqueID : -1);
        return classes;
    };
    const std::vector<int> sold = offers();
    ASSERT_GT(sold.size(), 10u);

    const std::string path = SaveNow();
    SavedGame game = EngineIO::ReadSavedGame(path);
    const auto record = std::ranges::find(game.Units, id, &ModelUnit::Id);
    ASSERT_NE(record, game.Units.end());
    EXPECT_FALSE(record->ShipTraderData);
    LoadInNewProcess(path);
    EXPECT_EQ(offers(), sold);

    record->ShipTraderData.emplace();
    BinaryWriter writer;
    SaveGameWriter::Write(writer, game);
    Files::Write(path, writer.GetBytes());
    LoadInNewProcess(path);
    EXPECT_EQ(offers(), sold);
    LoadInNewProcess(SaveNow());
    EXPECT_EQ(offers(), sold);
}

// A running order that its fleet does not hold (a script's set-order action gives such orders) is saved with the
// fleet's own and runs on after loading.
TEST_F(SaveAndLoadTest, ARunningOrderHeldElsewhereIsSavedWithItsFleet) {
    const WorldIds ids = BuildWorld();
    Fleet& fleet = *Engine().GetFleetByid(ids.fleet);
    const Ref<WaitOrder> wait = Spawn("WaitOrder: {WaitTime: 4000}")->GetComponent<WaitOrder>();
    wait->Init();
    const Ref<ActiveFleetOrder> running = wait->CreateActiveFleetOrder();
    fleet.SetActiveOrder(running);
    running->Init();
    ASSERT_FALSE(wait->GetObject().IsWithin(fleet.GetObject()));
    const int orderId = wait->UniqueId;
    const double expiry = running.As<ActiveWaitOrder>()->WaitExpiryTime;

    LoadInNewProcess(SaveNow());
    const Ref<Fleet> loaded = Engine().GetFleetByid(ids.fleet);
    ASSERT_TRUE(loaded);
    const Ref<ActiveWaitOrder> loadedWait = loaded->GetActiveOrder().As<ActiveWaitOrder>();
    ASSERT_TRUE(loadedWait);
    EXPECT_EQ(loadedWait->GetFleetOrder()->UniqueId, orderId);
    EXPECT_EQ(loadedWait->GetFleetOrder().As<WaitOrder>()->WaitTime, 4000);
    EXPECT_EQ(loadedWait->WaitExpiryTime, expiry);
    StepSeconds(1);
    EXPECT_EQ(loaded->GetActiveOrder(), loadedWait);
}

// An inbox message written from one of the scenario's templates keeps its texts: the templates outlive the scene's
// new-game objects, which a load throws away.
TEST_F(SaveAndLoadTest, AMessageFromTheScenariosTemplateKeepsItsTexts) {
    StartScene(R"(
from: Scenes/_World
children:
  NewGameRoot:
    children:
      Welcome:
        MessageTemplate:
          UniqueId: 77
          FromText: "Přístav Ostrava"
          ToText: "#player#"
          SubjectText: "Vítejte"
          MessageText: "Hlaste se u správce."
)");
    CurrentWorld().SetObjectiveState(ScenarioState::Playing);
    AddPlayer(AddShip("HornetA", AddSector("Kessel Reach"), PlayerFaction()));
    const Ref<MessageTemplate> welcome = CurrentWorld().GetMessageDataById(77);
    ASSERT_TRUE(welcome);
    Engine().GetLocalPlayer()->AddMessage(*welcome, false, false);
    const int messageId = Engine().GetLocalPlayer()->GetMessages().back()->UniqueId;

    LoadInNewProcess(SaveNow());
    const auto message = Engine().GetLocalPlayer()->GetMessageById(messageId);
    ASSERT_TRUE(message);
    EXPECT_EQ(message->messageTemplate, CurrentWorld().GetMessageDataById(77));
    EXPECT_EQ(message->GetFromText(), "Přístav Ostrava");
    EXPECT_EQ(message->GetSubjectText(), "Vítejte");
    EXPECT_EQ(message->GetMessageText(), "Hlaste se u správce.");
}

// Files that the game wrote, spoilt in ways that would hang or misuse the game, fail to start with the reason and
// leave a working menu.
TEST_F(SaveAndLoadTest, ASaveWithADockingRingOrAFalseWormholeFailsToStart) {
    const WorldIds ids = BuildWorld();
    Sector& away = *Engine().GetSectorById(ids.away);
    Unit& station = *Engine().GetUnitByid(ids.station);
    Unit& depot = AddStation("TradeStation", away, Engine().GetFactionByid(ids.strangers), {0, 0, -900});
    const Ref<UnitHangar> depotHangar = depot.GetComponents()->GetHangarComponent();
    ASSERT_TRUE(station.GetComponents()->GetHangarComponent() && depotHangar && !depotHangar->GetBays().empty());
    Unit& trader = *Engine().GetUnitByid(ids.trader);
    ASSERT_TRUE(trader.GetComponents()->TryDockInUnit(station));
    const int depotId = depot.GetUniqueId(), depotBay = depotHangar->GetBays().front()->BayId;
    int wormholeId = -1;
    for (const Ref<Unit>& unit : away.GetUnitsByType(UnitType::Wormhole)) wormholeId = unit->GetUniqueId();
    ASSERT_NE(wormholeId, -1);
    const std::string path = SaveNow();
    const std::string bytes = Files::Read(path);

    const auto unitOf = [](SavedGame& game, int id) -> ModelUnit& {
        for (ModelUnit& unit : game.Units)
            if (unit.Id == id) return unit;
        throw std::runtime_error("no unit " + std::to_string(id));
    };
    const auto docks = [&](SavedGame& game, int id) -> std::vector<ModelComponentUnitDockDataItem>& {
        ModelUnit& unit = unitOf(game, id);
        if (!unit.ComponentUnitData->DockData) unit.ComponentUnitData->DockData.emplace();
        return unit.ComponentUnitData->DockData->Items;
    };
    const struct {
        const char* what;
        std::function<void(SavedGame&)> spoil;
        const char* reason;
    } cases[] = {
        {"a station docked in itself",
         [&](SavedGame& game) { docks(game, ids.station).front().DockedUnit = &unitOf(game, ids.station); },
         "which it carries"},
        {"two stations docked in each other",
         [&](SavedGame& game) {
             docks(game, ids.station).front().DockedUnit = &unitOf(game, depotId);
             docks(game, depotId).push_back({&unitOf(game, ids.station), depotBay});
         },
         "which it carries"},
        {"wormhole data on a station",
         [&](SavedGame& game) { unitOf(game, depotId).WormholeData = unitOf(game, wormholeId).WormholeData; },
         "is no wormhole"},
        {"a wormhole that leads to a station",
         [&](SavedGame& game) { unitOf(game, wormholeId).WormholeData->TargetWormholeUnit = &unitOf(game, depotId); },
         "which is no wormhole"},
    };
    for (const auto& spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        SavedGame game = EngineIO::ReadSavedGame(path);
        spoilt.spoil(game);
        BinaryWriter writer;
        SaveGameWriter::Write(writer, game);
        Files::Write(path, writer.GetBytes());
        {
            const ExpectedError failure("Failed to start game");
            const ExpectedError reason(spoilt.reason);
            const auto request = std::make_shared<ScenarioLoadData>();
            request->scenarioInfo = Game().CustomScenarioInfo;
            request->FullSaveGamePath = path;
            ASSERT_TRUE(Loader().TryLoadScenario(request));
            const auto box = [] { return UIController::Instance()->GetMessageBoxScreen(); };
            ASSERT_TRUE(StepUntil([&] { return box() && box()->IsCurrentScreen(); }, 20));
            Files::Write(path, bytes);
            box()->Ok();
            WaitForWorld();
        }
        EXPECT_EQ(CurrentWorld().scenarioInfo, Game().MainMenuScenario);
    }
}
