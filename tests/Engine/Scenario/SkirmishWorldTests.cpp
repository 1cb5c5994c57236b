/*
 * Starts skirmishes from line-ups of ship classes and checks the world they produce: where teams
 * stand, who is hostile, what ships drop, and who flies the player's ship. Most tests describe
 * teams with the small helpers, start them through the fixture with a fixed seed, skip the intro
 * and let time run. Several then act through the same calls the game uses, such as opening comms,
 * dismantling or changing ship. The save tests reload the game, in the same process or after a
 * restart, and look things up again in the new engine.
 */
#include "Engine/Comms/CommsHelper.h"
#include "Engine/Comms/DialogOption.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetSettings.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/SaveGame/SaveGameUtilities.h"
#include "Engine/Scenario/ScenarioLoadData.h"
#include "Engine/Scenario/SkirmishWorld.h"
#include "Engine/Scenario/WorldPlayerPermissions.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Content/Content.h"
#include "Support/GameTest.h"
#include "UI/Screens/Dialog/DialogController.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

// Require is used so that a misspelt class name shows up at once instead of turning into an empty
// place in a team.
Ref<UnitClass> ShipClass(const std::string& name) {
    return Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/" + name);
}

// A null class is kept as an entry and not dropped, which lets a test build a line-up with an
// empty place in it.
SkirmishTeamParams Team(std::vector<Ref<UnitClass>> classes) {
    SkirmishTeamParams team;
    for (const Ref<UnitClass>& unitClass : classes) team.ShipItems.push_back({unitClass, nullptr});
    return team;
}

}  // namespace

class SkirmishWorldTest : public BootedTest {
protected:
    // The seed is fixed so that each run generates the same world. The line-up is handed over as
    // it is, including invalid ones, because judging it is the work of the world under test.
    void Start(std::vector<SkirmishTeamParams> teams) {
        auto request = std::make_shared<SkirmishScenarioData>();
        request->scenarioInfo = Game().SkirmishScenarioInfo;
        request->Teams = std::move(teams);
        request->CustomSeed = 7;
        StartScenario(std::move(request));
        ASSERT_TRUE(World().HasInitialised());
    }
    // Casting to a reference throws if the running world is not a skirmish, so a test cannot go on
    // with the wrong kind of world.
    static SkirmishWorld& World() { return dynamic_cast<SkirmishWorld&>(CurrentWorld()); }
    // Returns the first fleet, or a null reference for a faction without one, which callers have
    // to check before using it.
    static Ref<Fleet> FleetOf(const Faction& faction) {
        return faction.GetFleets().empty() ? Ref<Fleet>() : faction.GetFleets().front();
    }
};

TEST_F(SkirmishWorldTest, ThreeTeamsStandOnACircleFacingTheCentreAtWarWithEachOther) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet, nullptr, hornet}), Team({hornet})});

    const std::vector<Ref<Faction>>& teams = World().activeAIFactions;
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[1]->Name, "Team 2");
    // Three teams share the circle evenly, 360 / 3 = 120 degrees apart, starting from the forward
    // axis.
    const float expectedAngles[] = {0, 120, 240};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Ref<Fleet> fleet = FleetOf(*teams[i]);
        ASSERT_TRUE(fleet);
        const Vector3 position = fleet->GetSectorPosition();
        EXPECT_NEAR(Length(position), 1000, 1);
        const Vector3 expected = AngleAxis(expectedAngles[i], Axis::Up) * (Axis::Forward * 1000.0f);
        EXPECT_NEAR(Distance(position, expected), 0, 1);
        // The dot product of two unit vectors is 1 when they point the same way, so this compares
        // the fleet's heading with the direction from its place to the centre.
        EXPECT_NEAR(Dot(fleet->GetObject().GetLocalRotation() * Axis::Forward, -Normalized(position)), 1, 1e-3);
        EXPECT_FALSE(fleet->Settings->DestroyWhenNoPilots);
        for (const Ref<Faction>& other : teams) {
            // A faction has no attitude to itself, so it is passed over here.
            if (other == teams[i]) continue;
            EXPECT_TRUE(teams[i]->IsHostileTo(other));
        }
    }
    // The none entry between two ships is passed over; the player's team keeps one ship beside the player's.
    EXPECT_EQ(FleetOf(*teams[1])->GetShips().size(), 2u);
    EXPECT_EQ(FleetOf(*teams[0])->GetShips().size(), 1u);

    const Ref<Unit> playerShip = Engine().GetPlayerUnit();
    ASSERT_TRUE(playerShip);
    EXPECT_EQ(Engine().GetLocalFaction(), teams[0]);
    EXPECT_EQ(playerShip->GetComponents()->GetPilotPerson(), Engine().GetLocalPerson());
    EXPECT_EQ(playerShip->GetComponents()->GetCrew().size(), 2u);  // a crewman takes over when the player leaves
    const Ref<Fleet> playerTeam = FleetOf(*teams[0]);
    // The offset is given in the fleet's own frame and turned by the fleet's rotation before it is
    // added. Comparing with an unrotated offset would only work for a team that faces along the
    // forward axis.
    EXPECT_NEAR(
        Distance(playerShip->GetSectorPosition(),
                 playerTeam->GetSectorPosition() + playerTeam->GetObject().GetLocalRotation() * Vector3(0, 0, -200)),
        0, 1);
    EXPECT_NEAR(Angle(playerShip->GetObject().GetLocalRotation(), playerTeam->GetObject().GetLocalRotation()), 0, 0.1);
    EXPECT_TRUE(World().GetPermissions().AllowSaving);
}

TEST_F(SkirmishWorldTest, TheTeamsFight) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet}), Team({hornet, hornet}), Team({hornet, hornet})});
    SkipIntro();
    // Counts the ships of all teams, the player's included, and leaves out those already destroyed
    // but still listed by the sector.
    const auto shipsLeft = [] {
        int count = 0;
        for (const Ref<Unit>& ship : Engine().GetSectors().front()->GetUnitsByType(UnitType::Ship))
            count += ship->IsValidAndNotDestroyed() ? 1 : 0;
        return count;
    };
    const int before = shipsLeft();
    // One ship, two and two make five. The count must be right before the fight, or a lower one
    // afterwards would say nothing.
    ASSERT_EQ(before, 5);
    EXPECT_TRUE(Engine().IsPlayerInCombat());
    // Only a loss is asked for, not a winner, as the course of the fight is left to the AI.
    FastForward(240);
    EXPECT_LT(shipsLeft(), before);
}

TEST_F(SkirmishWorldTest, ALineUpThatCannotFightIsReplacedByTheScenesOwn) {
    // The second team has no ships, so the line-up is refused with this error and the scene's own
    // teams take its place. The error must be expected before the start that logs it.
    const ExpectedError invalid("Skirmish scenario data is invalid");
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet}), Team({})});
    EXPECT_EQ(World().activeAIFactions.size(), 2u);
    const std::vector<Ref<Faction>>& teams = World().activeAIFactions;
    // Hostility is asked in both directions, since each faction holds its own view of the other.
    EXPECT_TRUE(teams[0]->IsHostileTo(teams[1]) && teams[1]->IsHostileTo(teams[0]));
    EXPECT_TRUE(Engine().GetPlayerUnit());
}

TEST_F(SkirmishWorldTest, StartDataNeedsTwoTeamsWithShips) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    const auto data = [](std::vector<SkirmishTeamParams> teams) {
        SkirmishScenarioData result;
        result.Teams = std::move(teams);
        return result;
    };
    EXPECT_FALSE(SkirmishWorld::IsScenarioDataValid(nullptr));
    // In order: no teams, one team, a second team whose only entry is null, and three teams with
    // an empty one in the middle. The last is valid because two of its teams have ships, so an
    // empty team does no harm by itself.
    const SkirmishScenarioData cases[] = {data({}), data({Team({hornet})}), data({Team({hornet}), Team({nullptr})}),
                                          data({Team({hornet}), Team({}), Team({hornet})})};
    const bool expected[] = {false, false, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SkirmishWorld::IsScenarioDataValid(&cases[i]), expected[i]) << i;
}

TEST_F(SkirmishWorldTest, DestroyedShipsMayDropAmmunitionForThePlayersGunsButAsteroidsNever) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({ShipClass("HornetX")}), Team({hornet, hornet})});  // its launcher takes rockets
    const SkirmishWorld::AmmunitionList& ammunition = World().GetPlayerCompatibleCargoClasses();
    // An empty list would leave nothing to drop, and the loot checks below would fail for the
    // wrong reason.
    ASSERT_FALSE(ammunition.empty());
    Sector& sector = *Engine().GetSectors().front();
    const auto loot = [&] { return sector.GetUnitsByType(UnitType::Cargo).size(); };

    // A probability of 1 makes the drop certain, so the test does not depend on a draw.
    World().ShipLootProbability = 1;
    const Ref<Unit> enemy = FleetOf(*World().activeAIFactions[1])->GetShips().front()->GetUnit();
    const size_t before = loot();
    // The loot is asked for directly and the enemy stays alive, which keeps wreckage and other
    // effects of a kill out of the count.
    World().CreateLootItemsForDestroyedUnits(*enemy);
    EXPECT_GE(loot() - before, 1u);
    // The sizes are unsigned, so a count that fell would wrap round to a huge number and fail
    // here.
    EXPECT_LE(loot() - before, 3u);

    const std::vector<Ref<Unit>> asteroids = sector.GetUnitsByType(UnitType::Asteroid);
    // A sector without asteroids leaves nothing more to check.
    if (asteroids.empty()) return;
    // The count is taken again because the ship's cargo is still in the sector. The loot
    // probability is still 1, so an asteroid that drops nothing does so by rule and not by luck.
    const size_t afterShip = loot();
    World().CreateLootItemsForDestroyedUnits(*asteroids.front());
    EXPECT_EQ(loot(), afterShip);
}

TEST_F(SkirmishWorldTest, TheSectorPickedOnTheSetUpScreenIsTheOneFoughtIn) {
    const std::vector<Ref<Sector>>& sectors = Game().GetAllSectors();
    ASSERT_FALSE(sectors.empty());
    const Ref<Sector> picked = sectors.back();
    // The request is built by hand because the fixture's start takes teams only and leaves the
    // sector unset.
    auto request = std::make_shared<SkirmishScenarioData>();
    request->scenarioInfo = Game().SkirmishScenarioInfo;
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    request->Teams = {Team({hornet}), Team({hornet})};
    request->sector = picked;
    request->CustomSeed = 7;
    StartScenario(std::move(request));
    ASSERT_TRUE(World().HasInitialised());
    ASSERT_EQ(Engine().GetSectors().size(), 1u);
    // The sector fought in is matched by name, as the one picked belongs to the game's list and
    // not to the running engine.
    EXPECT_EQ(Engine().GetSectors().front()->Name, picked->Name);
}

// A saved skirmish loads, in this process over the running one and in a new one, with no faction asked about itself.
TEST_F(SkirmishWorldTest, ASavedSkirmishComesBackWithItsTeamsAtWar) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet, hornet})});
    SkipIntro();
    FastForward(20);
    const std::string path = SaveGame();
    // The first load replaces the running skirmish within this process. The restart below then
    // reads the same file again, so both ways are covered by one save.
    ASSERT_TRUE(Loader().TryLoadScenario(*SaveGameUtilities::LoadHeader(path)));
    WaitForWorld();
    FastForward(20);
    ContinueAfterRestart(path, [&](ScenarioLoadData& request) { request.scenarioInfo = Game().SkirmishScenarioInfo; });
    FastForward(20);
    const Ref<Faction> player = Engine().GetLocalFaction();
    ASSERT_TRUE(player);
    // The player's own faction is skipped before any question of hostility, and the name picks out
    // the other teams from whatever further factions the engine holds.
    for (const Ref<Faction>& other : Engine().GetFactions())
        if (other != player && other->Name.starts_with("Team")) {
            EXPECT_TRUE(player->IsHostileTo(other)) << other->Name;
        }
}

// The player's team-mates answer a hail like anyone else, without their faction taking a view of itself.
TEST_F(SkirmishWorldTest, ATeamMateCanBeHailed) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet})});
    SkipIntro();
    const Ref<Faction> team = Engine().GetLocalFaction();
    // The player's ship is not in the team's fleet, so with two ships in the team the first one in
    // the fleet is the team-mate.
    const Ref<Unit> mate = FleetOf(*team)->GetShips().front()->GetUnit();
    // The handler doubles as the answer to whether a hail is possible, and a null one would mean
    // no comms button for this ship.
    const std::shared_ptr<ICommsHandler> handler = WorldHelper::ShouldShowCommsButton(mate);
    ASSERT_TRUE(handler);
    CommsHelper::OpenCommsWithHandler(handler, team);
    StepFrames();
    // Opening comms must not have made the faction record an attitude to itself, which merely
    // asking for one could do.
    EXPECT_FALSE(team->HasAttitudeToFaction(team));
    // No war or truce is offered to one's own side.
    const DialogController& comms = *UIController::Instance()->GetDialogController();
    ASSERT_TRUE(comms.GetCommsStage());
    for (const auto& option : comms.GetDisplayedOptions()) EXPECT_NE(option->GetOptionText(), "Diplomacy...");
    // The enemy is still an enemy, so the missing diplomacy option does not come from a general
    // peace.
    EXPECT_TRUE(team->IsHostileTo(World().activeAIFactions[1]));
}

// The ship the player leaves goes to its crew, unless it is being taken apart.
TEST_F(SkirmishWorldTest, AShipThePlayerTakesApartIsNotHandedToItsCrew) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet})});
    SkipIntro();
    const Ref<Unit> ship = Engine().GetPlayerUnit();
    ASSERT_TRUE(ship);
    const Ref<Fleet> team = FleetOf(*Engine().GetLocalFaction());
    // The fleet is counted before the ship is taken apart. The player's ship is not part of it, so
    // one more afterwards would mean that the ship had been passed on to the crew and had joined
    // the team.
    const size_t fleetSize = team->GetShips().size();
    ship->GetComponents()->StartDismantle();
    StepFrames();
    EXPECT_NE(Engine().GetPlayerUnit(), ship);
    EXPECT_EQ(team->GetShips().size(), fleetSize);
}

// A skirmish goes on after its last enemy falls, but the player is told that the field is theirs.
TEST_F(SkirmishWorldTest, ThePlayerIsToldWhenTheLastEnemyFalls) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet}), Team({hornet, hornet})});
    SkipIntro();
    const char* told = "The last enemy has fallen. The field is yours.";
    const std::vector<Ref<Unit>> hostile = HostileShipsAndStations();
    ASSERT_EQ(hostile.size(), 2u);
    // One of two enemies falls. The second that follows gives a message shown too early the time
    // to appear.
    hostile[0]->GetDestructable()->KillUnitAsPlayer();
    StepSeconds(1);
    EXPECT_FALSE(Driver::IsVisible(told));
    hostile[1]->GetDestructable()->KillUnitAsPlayer();
    EXPECT_TRUE(StepUntil([&] { return Driver::IsVisible(told); }, 5));
    // Time runs on after the message, because an end to the scenario might follow only after a
    // delay.
    StepSeconds(1);
    EXPECT_EQ(CurrentWorld().GetObjectiveState(), ScenarioState::Playing);
}

// The player's team is run by its faction's AI, which gives every piloted ship without a fleet one of its own. The
// player's ship is not one of them: its fleet's pilot would be the player's own, and would fly it for them.
TEST_F(SkirmishWorldTest, TheTeamsAILeavesThePlayersShipToThePlayer) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet})});
    SkipIntro();
    const Ref<Unit> ship = Engine().GetPlayerUnit();
    // The AI needs time to look over its ships, and checks made right after the start would pass
    // whether or not it leaves this one alone.
    FastForward(30);
    // Had the player been moved to another ship, the checks below would be about a ship that is no
    // longer theirs.
    ASSERT_EQ(Engine().GetPlayerUnit(), ship);
    EXPECT_FALSE(Engine().GetLocalPerson()->GetNpcPilot());
    EXPECT_FALSE(UnitExtensions::GetFleet(*ship));
    EXPECT_EQ(ship->GetComponents()->GetEngineThrottle(), 0) << "nobody but the player opens the throttle";
}

// A save of a game in which the team's AI had made a fleet of the player's ship keeps that fleet's pilot with the
// player's person, which followed the player to the team's shipyard. It loads without it, and without the error of
// a station joining a fleet; the ship the player then boards is the player's to fly.
TEST_F(SkirmishWorldTest, ASaveWhoseAIPilotFollowedThePlayerToTheirYardLoadsWithoutIt) {
    const Ref<UnitClass> hornet = ShipClass("HornetA");
    Start({Team({hornet, hornet}), Team({hornet})});
    SkipIntro();
    const Ref<Unit> ship = Engine().GetPlayerUnit();
    Faction& team = *Engine().GetLocalFaction();
    // The fleet is made by hand, because the AI itself passes over the player's ship and would not
    // bring this state about.
    const Ref<Fleet> madeByTheAI = team.GetFactionAI()->CreateFleetAndNpcForUnit(*ship);  // as the AI did
    ASSERT_TRUE(madeByTheAI);
    ASSERT_TRUE(Engine().GetLocalPerson()->GetNpcPilot());
    const Ref<Unit> yard = WorldHelper::SpawnUnitAndInstallComponents(
        *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Stations/AdvancedShipyard")->UnitPrefab,
        *ship->GetSector(), ship->GetSectorPosition() + Vector3(0, 0, 1500), false, false);
    // The yard has to belong to the team before the player goes aboard, as the case is about the
    // team's own shipyard.
    yard->SetFaction(team);
    // The pilot is tied to the player's person and not to the ship, so it comes along to the yard
    // and is saved there.
    Engine().ChangePlayerUnit(*yard);
    ASSERT_EQ(Engine().GetLocalPerson()->GetCurrentUnit(), yard);
    // Ids are kept because the restart builds new objects, and the references held here would not
    // lead to the loaded ones.
    const int yardId = yard->GetUniqueId(), shipId = ship->GetUniqueId(), fleetId = madeByTheAI->UniqueId;

    ContinueAfterRestart(SaveGame());
    Person& player = *Engine().GetLocalPerson();
    ASSERT_TRUE(player.GetCurrentUnit());
    EXPECT_EQ(player.GetCurrentUnit()->GetUniqueId(), yardId);
    EXPECT_FALSE(player.GetNpcPilot());
    // The loaded fleet is not gone at once, so a little time passes before its absence is checked.
    FastForward(2);
    EXPECT_FALSE(Engine().GetFleetByid(fleetId)) << "the fleet, left without pilots, is cleared away";

    const Ref<Unit> boarded = Engine().GetUnitByid(shipId);
    ASSERT_TRUE(boarded);
    Engine().ChangePlayerUnit(*boarded);  // its crewman has flown it since the player left it
    // Changing the unit only puts the player aboard, where the crewman may still hold the
    // controls. This second step makes the player the pilot.
    Engine().PilotCurrentUnit();          // "Take Controls"
    ASSERT_EQ(boarded->GetComponents()->GetPilotPerson(), player);
    // The crewman may have left the throttle open. Closing it here means that any throttle seen
    // after the wait was set by someone other than the player.
    boarded->GetComponents()->SetEngineThrottle(0);
    FastForward(30);
    EXPECT_EQ(boarded->GetComponents()->GetPilotPerson(), player);
    EXPECT_EQ(boarded->GetComponents()->GetEngineThrottle(), 0) << "nobody but the player opens the throttle";
}
