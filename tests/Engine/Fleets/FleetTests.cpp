/*
 * Puts fleets through launches, losses, splits, spawns and orders in a small simulated world and
 * checks what they hold afterwards. A test launches its ships through the fixture, changes them
 * directly or queues orders, then lets time pass with FastForward, RunUntil or RunOrders before it
 * looks again. Where no time passes between a change and its check, the effect has to be
 * immediate. A Ref to a destroyed object tests false, and several tests use that to see that a
 * fleet has ended. Two groups use the plain fixture under another name, while the spawner and
 * report groups extend it with a scene or a player of their own.
 */
#include <limits>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveDockingOrders.h"
#include "Engine/Fleets/CachedFleetSettingsController.h"
#include "Engine/Fleets/FleetExtensions.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetRecentAttacksLog.h"
#include "Engine/Fleets/FleetUtils.h"
#include "Engine/Fleets/Spawning/FleetSpawner.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Text/Strings.h"
#include "Support/FleetTest.h"

using FleetMembers = FleetTest;

// Leadership does not follow the launch order: the Orion leads though the Hornet was named first,
// and after it the Hauler leads, not the Hornet. The move order belongs to the fleet, so it
// outlives the leader that was flying it.
TEST_F(FleetMembers, TheToughestSurvivorTakesOverAndTheOrderGoesOn) {
    const Ref<Fleet> fleet = Launch({"HornetA", "OrionA", "HaulerA"});
    // Asks the fleet for its leader at every call, since a reference taken once would go on naming
    // the lost ship.
    const auto leaderSeries = [&] { return fleet->GetLeaderUnit()->GetUnitClass()->GetSeriesName(); };
    EnqueueMove(*fleet, home, {0, 0, 2000});
    FastForward(10);
    EXPECT_EQ(leaderSeries(), "Orion");

    // No frame is stepped between the kill and the next check, so the successor has to be named
    // within the kill itself.
    fleet->GetLeaderUnit()->GetDestructable()->KillAnonymously();
    EXPECT_EQ(leaderSeries(), "Hauler");
    ASSERT_TRUE(RunOrders(fleet, 200));
    // The goal is z 2000; the leader may end up to 500 m short of it, because the order moves the
    // fleet's point and a ship keeps its own place near that.
    EXPECT_GT(fleet->GetLeaderUnit()->GetSectorPosition().z, 1500);

    for (const Ref<Unit>& ship : fleet->GetUnits()) ship->GetDestructable()->KillAnonymously();
    // The emptied fleet is given a few frames to be removed, after which the Ref tests false and
    // the engine's list is empty.
    StepFrames();
    EXPECT_FALSE(fleet);
    EXPECT_TRUE(Engine().GetFleets().empty());
}

// Each pilot knows whether it leads, before and after the leader is lost and another takes over.
TEST_F(FleetMembers, OnlyThePilotTheFleetNamesTakesItselfForItsLeader) {
    Fleet& fleet = Launch({"HornetA", "OrionA", "HaulerA"});
    // Compares the two records of leadership, the pilot's own flag and the fleet's named leader,
    // for every pilot in the fleet.
    const auto expectOneLeader = [&] {
        int leaders = 0;
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) {
            EXPECT_EQ(pilot->IsFleetLeader(), pilot == fleet.GetLeader());
            leaders += pilot->IsFleetLeader();
        }
        // Without this count a fleet with no leader would pass, since every pilot would deny
        // leading and also differ from the empty leader.
        EXPECT_EQ(leaders, 1);
    };
    expectOneLeader();
    const Ref<NpcPilot> first = fleet.GetLeader();
    fleet.GetLeaderUnit()->GetDestructable()->KillAnonymously();
    // The lost ship's pilot has to leave the fleet at once, three becoming two, or the loop below
    // would still count it.
    ASSERT_EQ(fleet.GetPilotCount(), 2);
    EXPECT_NE(fleet.GetLeader(), first);
    expectOneLeader();
}

// A pilot keeps its settings' skill beside its tick: whatever changes the skill, or takes the settings away, the
// pilot flies by what the settings say.
// A fleet learns where its leader is from the ship the leader's pilot flies, and the pilot's person is aboard that
// ship, whichever of them is moved to another ship or the ship to another sector.
TEST_F(FleetMembers, ALeadersPilotFliesTheShipItsPersonIsAboard) {
    Fleet& fleet = Launch({"HornetA"});
    const Ref<NpcPilot> pilot = fleet.GetLeader();
    const Ref<Person> person = pilot->GetPerson();
    ASSERT_TRUE(person);
    // Follows the links between leader, pilot, person, ship and sector from both ends, so that a
    // change made at one end and not carried to the other shows. The trace names the step that
    // broke them.
    const auto expectAboard = [&](const Unit& ship, const Sector& sector, const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(fleet.GetLeader(), pilot);
        EXPECT_EQ(pilot->GetCurrentUnit(), Ref(&ship));
        EXPECT_EQ(person->GetCurrentUnit(), pilot->GetCurrentUnit());
        EXPECT_EQ(pilot->GetSector(), Ref(&sector));
        EXPECT_EQ(pilot->GetCurrentUnit()->GetSector(), pilot->GetSector());
    };
    expectAboard(*fleet.GetLeaderUnit(), home, "launch");

    Unit& second = AddShip("OrionA", home, us, {300, 0, 0});
    // Here the person is moved and the pilot must follow; further down the pilot is moved and the
    // person must follow.
    person->SetCurrentUnit(second);
    expectAboard(second, home, "the person boards another ship");

    Unit& third = AddShip("HaulerA", home, us, {-300, 0, 0});
    pilot->SetCurrentUnit(third);
    expectAboard(third, home, "the pilot is given another ship");

    Sector& away = AddSector("Away");
    // Only the ship is told of the new sector; pilot and person hear nothing directly and still
    // have to agree with it.
    third.SetSector(away);
    expectAboard(third, away, "the ship goes to another sector");
}

// BySkill runs in a straight line from its first bound at skill 0 to its second at skill 1, so a
// skill of 0.25 between 0 and 8 gives 2. Each step changes the skill by another path and reads it
// back through the pilot.
TEST_F(FleetMembers, APilotFliesByTheSkillItsSettingsHoldWhateverChangesIt) {
    Fleet& fleet = Launch({"HornetA"});
    NpcPilot& pilot = *fleet.GetLeader();
    const Ref<NpcPilotSettings> settings = pilot.GetSettings();
    ASSERT_TRUE(settings);
    settings->SetCombatEfficiency(0.25f);
    EXPECT_FLOAT_EQ(pilot.BySkill(0, 8), 2);

    pilot.GetPerson()->AddKill();
    // The gain is read from the settings in force, so the expected value follows the game's
    // tuning.
    const float gain = GameSettings::Current().gameplaySettings->CombatEfficiencyChangePerKill;
    EXPECT_FLOAT_EQ(pilot.BySkill(0, 8), 8 * (0.25f + gain));

    // The lower bound below is 3, not 0, which tells a skill of zero apart from a result that is
    // merely zero.
    DestroyImmediate(*settings);
    EXPECT_FLOAT_EQ(pilot.BySkill(3, 9), 3);  // as clumsy as can be without any

    // This gives the pilot new settings with a skill from the faction's range. The value is not
    // known beforehand, so it is compared with what the settings say; between 0 and 1 BySkill
    // returns the skill itself.
    pilot.SetCombatEfficiencyFromFactionRange(us);
    ASSERT_TRUE(pilot.GetSettings());
    EXPECT_FLOAT_EQ(pilot.BySkill(0, 1), pilot.GetSettings()->GetCombatEfficiency());
    // The new settings must be tied to the pilot as the first ones were, so that a later change to
    // them reaches it too.
    pilot.GetSettings()->SetCombatEfficiency(0.5f);
    EXPECT_FLOAT_EQ(pilot.BySkill(0, 1), 0.5f);
}

// A fleet's scan looks at all its faction knows of its sector, rocks, gates and containers among it, and publishes
// the hostile ships and stations alone, in the order the faction's intel lists them.
TEST_F(FleetMembers, AScanPublishesTheHostileShipsAndStationsAmongAllItsFactionKnowsThere) {
    Fleet& fleet = Launch({"HornetA"});
    Faction& raiders = AddFaction(FactionType::None, "Raiders");
    raiders.SetAsHostileToTwoWay(us);
    AddUnit("Space/AsteroidTypeA", home, {}, {800, 0, 0});
    const Ref<Unit> raider = AddShip("HornetA", home, raiders, {1500, 0, 0});
    AddContainer(home, "Diamond", 4, {0, 0, 900});
    AddShip("HaulerA", home, them, {-1500, 0, 0});
    AddUnit("Space/Wormhole", home, {}, {0, 0, -2500});
    const Ref<Unit> depot = AddStation("Farm", home, raiders, {0, 0, 1500});
    const Ref<Unit> lurker = AddShip("RaptorA", home, raiders, {-800, 0, 800});
    // The scan goes through what the faction knows, so the units have to be revealed after they
    // are placed and before it runs.
    RevealAll(us);

    fleet.GetTargetScanner().PerformScanImmediate();
    std::vector<Ref<Unit>> found;
    for (const AIGroupHostileTarget& target : fleet.GetHostileTargets()) found.push_back(target.Target);
    // The order is that in which the three were added, not their distance: the lurker is nearest,
    // about 1,131 m off against 1,500 m for the others, and still comes last.
    EXPECT_EQ(found, (std::vector{raider, depot, lurker}));
    EXPECT_NEAR(fleet.GetHostileTargets().front().NearestDistanceWhenScanned,
                Distance(raider->GetSectorPosition(), fleet.GetSectorPosition()), 1);
}

TEST_F(FleetMembers, SplittingKeepsTheLeaderAndSendsEveryOtherShipByPrice) {
    Fleet& fleet = Launch({"OrionA", "HornetA", "RaptorA", "HornetX", "RaptorX"});
    // A copy taken before the split, which changes the fleet's own list; the places below refer to
    // this earlier order.
    const std::vector<Ref<Unit>> byPrice = fleet.GetUnits();
    const Ref<Fleet> other = FleetUtils::SplitFleet(fleet, *Engine().PlayerFleetPrefab);
    // Every other place of five would be 0, 2 and 4, but only 0 and 2 leave. The ship at 4 stays,
    // so the split is two to three.
    EXPECT_EQ(other->GetUnits(), (std::vector{byPrice[0], byPrice[2]}));
    EXPECT_EQ(fleet.GetUnits(), (std::vector{byPrice[1], byPrice[3], byPrice[4]}));
    // The new fleet is set at least the undivided fleet's reach away, five times the share of one
    // ship, with 1 m of tolerance.
    EXPECT_GT(Distance(fleet.GetSectorPosition(), other->GetSectorPosition()), 5 * PerShip() - 1);
}

TEST_F(FleetMembers, RememberedSettingsWithoutAFormationStillGiveEachShipASlot) {
    Fleet& model = Launch({"HornetA"});
    model.Settings->Aggression = 0.9f;
    model.Settings->NotifyWhenScannedHostile = true;
    model.SetHomeBaseToSectorPosition(home, {1, 0, 2});
    // Clears the formation before the settings are remembered, so that applying them later hands
    // over none.
    model.SetFleetFormation({});
    const CachedFleetSettingsItem remembered = CachedFleetSettingsController::CreateFromFleet(model);

    Fleet& fleet = Launch({"HornetA"});
    // The two must differ first, or the match after applying would prove nothing.
    EXPECT_FALSE(remembered.IsSameAs(CachedFleetSettingsController::CreateFromFleet(fleet)));
    CachedFleetSettingsController::ApplyToFleet(remembered, fleet);
    EXPECT_TRUE(remembered.IsSameAs(CachedFleetSettingsController::CreateFromFleet(fleet)));

    // A second ship joins after the settings are applied, so its slot has to be worked out without
    // a remembered formation. The two slots must still lie 120 m or more apart, not on one spot.
    AddPilot(AddShip("HornetA", home, us)).SetFleet(fleet);
    EXPECT_GE(Distance(fleet.GetNpcPilots()[0]->FormationPosition, fleet.GetNpcPilots()[1]->FormationPosition), 120);
}

// A lone ship lends the fleet its own radius; from two ships on, the hulls no longer matter and
// the reach is the number of ships times PerShip.
TEST_F(FleetMembers, AFleetReachesAsFarAsItsLoneShipOrByTheNumberOfItsShips) {
    Fleet& fleet = Launch({"HornetA"});
    Unit& hornet = *fleet.GetUnits().front();
    hornet.Radius = 77;
    EXPECT_FLOAT_EQ(fleet.GetObjectRadius(), 77);

    Unit& orion = AddShip("OrionA", home, us);
    // 77 and 55 differ, so a radius remembered from the first lone ship would show once the other
    // is the one left.
    orion.Radius = 55;
    AddPilot(orion).SetFleet(fleet);
    ASSERT_EQ(fleet.GetShips().size(), 2u);
    EXPECT_FLOAT_EQ(fleet.GetObjectRadius(), 2 * PerShip());

    // Whichever ship stays is the lone ship now, not the one that was first.
    fleet.RemoveNpc(fleet.GetNpcPilots().front());
    ASSERT_EQ(fleet.GetUnits().size(), 1u);
    EXPECT_FLOAT_EQ(fleet.GetObjectRadius(), fleet.GetUnits().front()->Radius);
}

// The total is read from the ships, each of which is the holder of its own hold: it is what the holds say, ship by
// ship, however a ship's capacity changes after it joined.
TEST_F(FleetMembers, AFleetsCargoCapacityIsWhatEachOfItsHoldsSays) {
    Fleet& fleet = Launch({"HaulerM", "PioneerA"});
    ASSERT_EQ(fleet.GetShips().size(), 2u);
    const std::vector<Ref<Unit>> units = fleet.GetUnits();
    units[0]->GetComponents()->CargoCapacity = 40;
    units[1]->GetComponents()->CargoCapacity = 260;
    for (const Ref<Unit>& unit : units)
        EXPECT_EQ(Hold(*unit).GetCapacity(), unit->GetComponents()->CargoCapacity);
    EXPECT_FLOAT_EQ(fleet.CalculateTotalCargoCapacity(), 300);

    // The total falls from 40 + 260 = 300 to 40 + 60 = 100 with no ship joining or leaving; a sum
    // kept from the first call would still say 300.
    units[1]->GetComponents()->CargoCapacity = 60;
    EXPECT_FLOAT_EQ(fleet.CalculateTotalCargoCapacity(), 100);
    EXPECT_FLOAT_EQ(fleet.CalculateTotalCargoCapacity(), Hold(*units[0]).GetCapacity() + Hold(*units[1]).GetCapacity());
}

// The log keeps the last attack on each fleet by its id, in a list for the ids the engine hands out and apart for any
// other: each fleet is under attack for the window after its own attack only, and a clearing forgets every one.
TEST_F(FleetMembers, AnAttackPutsOnlyItsOwnFleetUnderAttackUntilItIsOldOrTheLogIsCleared) {
    // Three fleets cover the cases: one never attacked, one attacked under the id it was given,
    // and one attacked under an id far outside that range. A fourth is launched once the log
    // already holds entries.
    FleetRecentAttacksLog& log = *Engine().fleetRecentAttacksLog;
    Fleet& spared = Launch({"HornetA"});
    Fleet& attacked = Launch({"HornetA"}, {0, 0, 600});
    Fleet& renumbered = Launch({"HornetA"}, {0, 0, 1200});
    const int ownId = renumbered.UniqueId;
    renumbered.UniqueId = 1 << 24;  // as a damaged save might give it
    log.LogAttack({}, attacked);
    log.LogAttack({}, renumbered);
    Fleet& newcomer = Launch({"HornetA"}, {0, 0, 1800});  // its id lies past every id attacked so far
    ASSERT_GT(newcomer.UniqueId, attacked.UniqueId);

    EXPECT_FALSE(spared.IsUnderAttack());
    EXPECT_TRUE(attacked.IsUnderAttack());
    EXPECT_TRUE(renumbered.IsUnderAttack());
    EXPECT_FALSE(newcomer.IsUnderAttack());
    EXPECT_TRUE(log.FleetRecentlyAttacked(attacked, 1));
    // Within an infinite window an attack of any age would count, so a no here means that none is
    // logged for this fleet.
    EXPECT_FALSE(log.FleetRecentlyAttacked(spared, std::numeric_limits<float>::infinity()));

    // After 31 s the fleets no longer count as under attack, but the entry is not deleted: asked
    // about the last 60 s, the log still finds it.
    FastForward(31);
    EXPECT_FALSE(attacked.IsUnderAttack());
    EXPECT_FALSE(renumbered.IsUnderAttack());
    EXPECT_TRUE(log.FleetRecentlyAttacked(attacked, 60));

    // Fresh entries, now for the newcomer too, give the clearing something to remove in both
    // places. The infinite window afterwards rules out that they had merely grown old.
    log.LogAttack({}, attacked);
    log.LogAttack({}, renumbered);
    log.LogAttack({}, newcomer);
    log.Clear();
    for (const Fleet* fleet : {&attacked, &renumbered, &newcomer})
        EXPECT_FALSE(log.FleetRecentlyAttacked(*fleet, std::numeric_limits<float>::infinity()));
    // The fleet gets back the id it was launched with before the world is taken down.
    renumbered.UniqueId = ownId;
}

TEST_F(FleetMembers, DumpedGoodsEarnFourFifthsOfTheirPriceAndAmmunitionStays) {
    Fleet& fleet = Launch({"RaptorX"});
    CargoBayComponent& hold = Hold(*fleet.GetLeaderUnit());
    // Measured before the grain comes aboard, as the amount that both dumping calls have to leave
    // untouched.
    const float ammunition = hold.GetEquipmentLoad();
    CargoClass& grain = CargoClassNamed("FoodGrains");
    hold.AddToCargo(grain, 5, true);
    const int creditsBefore = us.GetCredits();

    FleetExtensions::DumpAllIncompatibleAmmo(fleet);
    FleetExtensions::DumpAllTradeableCargo(fleet);
    // Five units at four fifths of the price come to 5 x 4/5 = 4 times the base price.
    EXPECT_EQ(us.GetCredits() - creditsBefore, 4 * grain.BasePrice);
    EXPECT_EQ(hold.GetCountOf(grain), 0);
    EXPECT_EQ(hold.GetEquipmentLoad(), ammunition);
}

// Adds a spawner of two-ship fleets whose orders are its child objects, for tests that start it
// either as new or as restored.
class FleetSpawners : public FleetTest {
protected:
    // The children stand in the text as B, then A, but the spawned fleet begins with A's wait:
    // names decide the order, not the listing. The faction is set here, after spawning, and the
    // spawner stays idle until the caller runs Init or InitRestored, so a test can still change
    // its fields.
    FleetSpawner& AddSpawner() {
        const Ref<FleetSpawner> spawner = Spawn(R"(
position: [1000, 0, 500]
FleetSpawner:
  Prefab: Prefabs/WorldData/Fleets/Generic
  PilotPrefabs: [Prefabs/WorldData/People/Pilot]
  UnitClasses: [Prefabs/WorldData/UnitClasses/Ships/HornetA]
  MinUnitCount: 2
  MaxUnitCount: 2
  MinTimeBeforeSpawn: 30
  MaxTimeBeforeSpawn: 40
  SpawnTimeRandomness: 0
children:
  B: {UndockOrder: {}}
  A: {WaitOrder: {WaitTime: 20}}
)",
                                                home.GetObject())
                                              ->GetComponent<FleetSpawner>();
        spawner->faction = us;
        return *spawner;
    }
};

TEST_F(FleetSpawners, AFleetIsReplacedAfterTheDelayWhetherItDiesOrRunsOutOfOrders) {
    FleetSpawner& spawner = AddSpawner();
    spawner.Init();
    // The first fleet of a new spawner does not wait out the 30 s delay; it is there within 5 s.
    ASSERT_TRUE(RunUntil([&] { return spawner.SpawnCounter == 1; }, 5));
    const Ref<Fleet> first = spawner.GetSpawnedGroup();
    EXPECT_TRUE(first->GetCurrentOrNextOrder().Is<WaitOrder>());
    ASSERT_EQ(first->GetPilotCount(), 2);
    // The ship must lie 25 m from a point 25 m along x from the spawner, so one at x 1000 passes
    // and so does one at x 1050.
    EXPECT_NEAR(Distance(first->GetUnits()[0]->GetSectorPosition(), {1025, 0, 500}), 25, 0.1f);

    for (const Ref<Unit>& ship : first->GetUnits()) ship->GetDestructable()->KillAnonymously();
    // The shortest delay is 30 s, so nothing may come in the first 29. The next wait goes on from
    // there to 44 s, past the longest delay of 40.
    EXPECT_FALSE(RunUntil([&] { return spawner.SpawnCounter == 2; }, 29));
    ASSERT_TRUE(RunUntil([&] { return spawner.SpawnCounter == 2; }, 15));

    const Ref<Fleet> second = spawner.GetSpawnedGroup();
    // The second fleet is left alone: its 20 s wait and its undocking run out and it is removed.
    // RunUntil returns as soon as it has gone, before a third can be due, so the engine must hold
    // no fleet, order or ship of it.
    ASSERT_TRUE(RunUntil([&] { return !second; }, 40));
    EXPECT_TRUE(Engine().GetFleets().empty());
    EXPECT_TRUE(Engine().GetFleetOrders().empty());
    EXPECT_TRUE(home.GetUnitsByType(UnitType::Ship).empty());
}

TEST_F(FleetSpawners, ARestoredSpawnerKeepsItsSavedTime) {
    // The clock is set before the spawner starts, so that its saved time lies 10 s ahead: nothing
    // by 5009, a fleet by 5014. Started as new, it would have spawned within the first 5 s.
    Engine().ScenarioElapsedTime = 5000;
    FleetSpawner& spawner = AddSpawner();
    spawner.NextSpawnTime = 5010;
    spawner.InitRestored();
    EXPECT_FALSE(RunUntil([&] { return spawner.SpawnCounter == 1; }, 9));
    EXPECT_TRUE(RunUntil([&] { return spawner.SpawnCounter == 1; }, 5));
}

using OrderQueue = FleetTest;

TEST_F(OrderQueue, TheCompletionModeDecidesWhereAFinishedOrderGoes) {
    using enum FleetOrderCompletionMode;
    // The number is the finished order's place in the queue, with -1 for gone. With a wait and
    // then an undock queued, Repeat leaves wait, undock; Requeue leaves undock, wait; Destroy
    // leaves the undock alone.
    for (const auto& [mode, place] :
         std::map<FleetOrderCompletionMode, int>{{Repeat, 0}, {Requeue, 1}, {Destroy, -1}}) {
        Fleet& fleet = Launch({"HornetA"});
        const Ref<FleetOrder> order = Enqueue<WaitOrder>(fleet);
        order->SetCompletionMode(mode);
        Enqueue<UndockOrder>(fleet);
        // The order is finished by hand, with no time passing, so the queue is seen before the
        // fleet takes up its next order.
        Start<ActiveWaitOrder>(fleet).OnComplete(false);

        EXPECT_FALSE(fleet.GetActiveOrder());
        EXPECT_EQ(order->IsValid(), place >= 0);
        ASSERT_EQ(fleet.OrderQueue.size(), place >= 0 ? 2u : 1u);
        if (place >= 0) {
            EXPECT_EQ(fleet.OrderQueue[place], order);
        }
    }
}

TEST_F(OrderQueue, AnInterruptedOrderWaitsSecondAndClearingRefundsEveryBudget) {
    Fleet& fleet = Launch({"HornetA"});
    int timesOutOfOrders = 0;
    fleet.AllObjectivesRemoved.Subscribe(fleet, [&](Fleet&) { ++timesOutOfOrders; });
    const Ref<FleetOrder> interrupted = Enqueue<WaitOrder>(fleet);
    // The 500 credits leave the faction's account here and stay with the order as its budget.
    interrupted->SetCreditsAndSetAsRestrictedSpend(fleet, 500);
    fleet.AssignNextOrder();
    // Read once the budget is set aside: an interruption must leave this balance as it is, and
    // clearing must raise it by exactly 500.
    const int creditsBefore = us.GetCredits();

    const Ref<FleetOrder> urgent = NewSceneObject<UndockOrder>();
    fleet.InsertOrderAndRequeueActive(urgent);
    EXPECT_EQ(fleet.OrderQueue, (std::vector{urgent, interrupted}));
    EXPECT_EQ(us.GetCredits(), creditsBefore);
    fleet.ClearOrders();
    EXPECT_EQ(us.GetCredits(), creditsBefore + 500);
    // Clearing the orders by hand is not the same as running out of them, so the event stays
    // silent.
    EXPECT_EQ(timesOutOfOrders, 0);
    EXPECT_TRUE(Engine().GetFleetOrders().empty());
}

TEST_F(OrderQueue, OnlyAnIdleOrderTimesOutAndIsThenNeverRepeated) {
    Fleet& fleet = Launch({"HornetA"});
    WaitOrder& order = Enqueue<WaitOrder>(fleet);
    // Far longer than the 65 s this test runs at most, so that only the time-out can end the
    // order.
    order.WaitTime = 1000;
    order.TimeoutTime = 20;
    order.SetCompletionMode(FleetOrderCompletionMode::Repeat);
    // Twice the time-out passes here, but the order is not idle and so its clock does not run.
    EXPECT_FALSE(RunOrders(fleet, 40));

    fleet.GetActiveOrder()->SetIsIdle(true);
    EXPECT_FALSE(RunOrders(fleet, 19));
    // Idle for 19 s already, the order needs one more. If this call restarted the clock, the 6 s
    // below would fall well short of 20 and the order would go on.
    fleet.GetActiveOrder()->SetIsIdle(true);  // again: the clock runs on
    // Repeat would normally put the order back at the front; a time-out overrides that and leaves
    // the queue empty.
    EXPECT_TRUE(RunOrders(fleet, 6));
    EXPECT_TRUE(fleet.HasRecentlyTimedOutObjective());
}

// A running order keeps what its tick reads in the line after the component's, which holds only if the allocation
// honours the class's alignment for every kind of order.
TEST_F(OrderQueue, EveryKindOfRunningOrderBeginsOnACacheLine) {
    Unit& station = AddStation("Farm", home, us);
    const Ref<Fleet> charge = Launch({"HaulerA"}, {900, 0, 0});
    // The orders are kept running side by side, so the addresses checked at the end belong to four
    // separate allocations.
    std::vector<Ref<ActiveFleetOrder>> running;
    for (int kind = 0; kind < 4; ++kind) {
        Fleet& fleet = Launch({"HornetA"});
        if (kind == 0) Enqueue<WaitOrder>(fleet).WaitTime = 1000;
        if (kind == 1) Enqueue<DockOrder>(fleet).TargetDock = station;
        if (kind == 2) Enqueue<ProtectOrder>(fleet).Target = SectorTarget::FromFleet(*charge);
        if (kind == 3) Enqueue<UndockOrder>(fleet);
        fleet.AssignNextOrder();
        ASSERT_TRUE(fleet.GetActiveOrder()) << kind;
        running.push_back(fleet.GetActiveOrder());
    }
    for (const Ref<ActiveFleetOrder>& order : running)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(order.Get()) % 64, 0u) << order->GetGameObjectAutoName();
}

TEST_F(OrderQueue, ADockOrderForAFleetAlreadyInsideCompletes) {
    Unit& station = AddStation("Farm", home, us);
    Fleet& fleet = Launch({"HornetA", "HornetA"}, {500, 0, 0});
    // Puts the ships inside directly, with no flight, so the order finds its goal already met when
    // it starts.
    fleet.DockAll(station);
    Enqueue<DockOrder>(fleet).TargetDock = station;
    EXPECT_TRUE(RunOrders(fleet, 10));
    EXPECT_TRUE(fleet.AllUnitsAtDock(station));
}

TEST_F(OrderQueue, AJoiningFleetEndsTheEscortOfItself) {
    Fleet& escort = Launch({"RaptorA"});
    const Ref<Fleet> charge = Launch({"HaulerA"}, {900, 0, 0});
    Enqueue<ProtectOrder>(escort).Target = SectorTarget::FromFleet(*charge);
    EXPECT_EQ(FleetExtensions::IsEscortingFleet(escort), charge);
    Enqueue<JoinFleetOrder>(*charge).TargetFleet = escort;

    // Joining moves the charge's pilot over and ends its emptied fleet, which is when the Ref
    // tests false. The escort then has two pilots and nobody left to protect, so its order has to
    // end too.
    ASSERT_TRUE(RunUntil([&] { return !charge; }, 90));
    EXPECT_EQ(escort.GetPilotCount(), 2);
    EXPECT_FALSE(escort.HasAnyOrders());
}

// Gives the world a player, whose messages the tests search for what a fleet reported.
class OrderReports : public FleetTest {
protected:
    // The player's ship sits in another sector, so what is reported from home comes from the fleet
    // under test, not from the player's own surroundings.
    OrderReports() {
        AddPlayer(AddShip("HornetA", AddSector("Afar"), PlayerFaction()));
        PlayerFaction().Intel->DiscoverSector(home);
    }

    // Looks through every message received so far for a part of its text, so it tells neither when
    // the message came nor which fleet sent it.
    bool WasPlayerTold(const std::string& text) {
        return std::ranges::any_of(Engine().GetLocalPlayer()->GetMessages(), [&](const auto& message) {
            return Strings::Contains(message->GetMessageText(), text);
        });
    }
};

// The player's fleets hear of what their scans find through the faction's processor of detections: a hostile ship
// once it is seen, a neutral one never. Nothing seen in the world's first 20 seconds is news.
TEST_F(OrderReports, AFleetThatReportsSightingsTellsOfAHostileShipAndNotOfANeutralOne) {
    Fleet& fleet = Launch({"HornetA"}, {}, PlayerFaction());
    fleet.Settings->NotifyWhenScannedHostile = true;
    Faction& pirates = AddFaction();
    pirates.SetAsHostileToTwoWay(PlayerFaction(), true);
    // A condition that is never met turns RunUntil into a plain wait. Both ships are added only
    // afterwards, so that their detection falls in the time when it counts as news.
    ASSERT_FALSE(RunUntil([] { return false; }, 21));
    const Unit& neutral = AddShip("HaulerA", home, AddFaction(), {1200, 0, 0});
    const Unit& hostile = AddShip("HaulerA", home, pirates, {0, 0, 1200});
    ASSERT_TRUE(RunUntil([&] { return WasPlayerTold("I've detected a new hostile ship"); }, 40));
    // The neutral ship was seen as well, so the missing message is due to its standing and not to
    // the scan having missed it.
    EXPECT_TRUE(PlayerFaction().Intel->IsUnitDiscovered(neutral));
    // Both ships are of the same class, so the faction's short name in the subject is what tells
    // them apart.
    const auto subjectsName = [&](const Unit& unit) {
        const std::string name = UnitExtensions::GetFriendlyNameAndFactionShortName(unit);
        return std::ranges::count_if(Engine().GetLocalPlayer()->GetMessages(), [&](const auto& message) {
            return Strings::Contains(message->SubjectText, name);
        });
    };
    // Exactly one: later scans that find the same ship again must not repeat the report.
    EXPECT_EQ(subjectsName(hostile), 1);
    EXPECT_EQ(subjectsName(neutral), 0);
}

TEST_F(OrderReports, AnUnknownRouteIsReported) {
    Sector& unknown = AddSector("Unknown");
    // The gate exists, but the player's faction has not been told of it, so no path can be found.
    // The order must then end by itself instead of holding up the fleet.
    Connect(home, unknown);
    Fleet& fleet = Launch({"HornetA"}, {}, PlayerFaction());
    EnqueueMove(fleet, unknown, {});
    ASSERT_TRUE(RunOrders(fleet, 20));
    EXPECT_TRUE(WasPlayerTold("There is no path to the target"));
}

TEST_F(OrderReports, ADockThatTurnsHostileIsReportedAndTheNextOrderStarts) {
    Fleet& fleet = Launch({"HornetA"}, {}, PlayerFaction());
    // At 5,000 m the fleet is still on its way when the station's faction turns hostile 10 s
    // later, so the refusal meets an order already running.
    Enqueue<DockOrder>(fleet).TargetDock = AddStation("Farm", home, them, {0, 0, 5000});
    // The wait lasts 100 s, longer than the 12 s allowed below, so it cannot start and finish
    // unseen.
    Enqueue<WaitOrder>(fleet).WaitTime = 100;
    FastForward(10);
    them.SetAsHostileToTwoWay(PlayerFaction());

    EXPECT_TRUE(RunUntil([&] { return fleet.GetActiveOrder().Is<ActiveWaitOrder>(); }, 12));
    EXPECT_TRUE(WasPlayerTold("Denied docking permission"));
}
