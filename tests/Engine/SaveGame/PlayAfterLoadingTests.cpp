/*
 * Plays a saved game on and checks that what was under way carries on. Each test sets up a
 * situation in the running engine, steps time until it is truly half done, and notes the unique
 * ids of what it will need. It then hands the path from SaveGame to ContinueAfterRestart or
 * LoadAfterRestart and finds everything again by id. References taken before the load belong to
 * the old world, so only ids, numbers and plain values are carried across. The assertions before
 * the save matter as much as those after it: they prove that the state in question was there to be
 * saved.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Messages/PlayerActiveMessage.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/Triggers/TriggerGroup.h"
#include "Engine/UnitComponents/Turrets/ActiveProjectileTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/Units/DamageType.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Platform/Scene/Time.h"
#include "Support/CombatTest.h"

namespace {

// What was under way when the game was saved goes on from where it stood once the game is loaded in a new process.
using PlayAfterLoadingTest = CombatTest;

// Gives the first projectile that the sector lists, or an empty Ref if there is none, so a caller
// can put the result straight into an assertion. The missile test keeps a single shot in the air,
// which is why the first one found is the right one.
Ref<Projectile> ProjectileIn(Sector& sector) {
    for (const Ref<Unit>& unit : sector.GetUnitsByType(UnitType::Projectile))
        if (const Ref<Projectile> projectile = unit->GetComponent<Projectile>()) return projectile;
    return {};
}

// The shot is saved half a second after firing at a target 700 units ahead, so it is still in the
// air. After the load the missile must point at the new world's copy of the target, carry damage,
// and vanish within 30 seconds having hurt that target. Vanishing alone would not do, since a
// missile that merely ran out of life would vanish too.
TEST_F(PlayAfterLoadingTest, AMissileInFlightKeepsItsTargetAndHits) {
    Unit& ship = Launch("Ships/CreonA", blue);
    AddPlayer(ship);
    Unit& target = Launch("Ships/HornetA", red, {0, 0, 700});
    const int targetId = target.GetUniqueId(), hereId = here->UniqueId;
    auto& launcher = Installed<ProjectileTurretComponent>(ship, "Fore Gun");
    const Ref<ProjectileClass> round =
        Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/Interceptor");
    launcher.SetCurProjectileClass(round);
    // The launcher needs a round of the chosen class in the cargo bay before Fire is called. The
    // class is set first because its AmmoClass says what to load.
    ship.GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 1);
    launcher.Fire(target);
    StepSeconds(0.5f);
    ASSERT_TRUE(ProjectileIn(*here));
    ASSERT_EQ(ProjectileIn(*here)->GetTarget(), target);

    ContinueAfterRestart(SaveGame());
    Sector& sector = *Engine().GetSectorById(hereId);
    const Ref<Projectile> missile = ProjectileIn(sector);
    ASSERT_TRUE(missile);
    EXPECT_TRUE(missile->IsMissile());
    EXPECT_EQ(missile->GetTarget(), Engine().GetUnitByid(targetId));
    EXPECT_GT(missile->GetDamage().Damage, 0);
    ASSERT_TRUE(StepUntil([&] { return sector.GetCountOfUnitType(UnitType::Projectile) == 0; }, 30));
    EXPECT_GT(Engine().GetUnitByid(targetId)->GetDestructable()->GetTotalDamageReceived(), 0);
}

// The four nodes form a rectangle. The save falls when the fleet has turned to index 2, so a
// loader that started the patrol afresh would show index 0 and fail the first check, and one that
// kept the index but lost the motion would never reach 3.
TEST_F(PlayAfterLoadingTest, APatrolResumesAtItsNode) {
    AddPlayer(Launch("Ships/HornetA", blue));
    Fleet& fleet = AddFleet({Launch("Ships/HornetA", blue, {0, 0, 200})});
    const Ref<PatrolOrder> order = NewSceneObject<PatrolOrder>();
    order->Nodes = {{*here, {0, 0, 400}}, {*here, {800, 0, 400}}, {*here, {800, 0, -400}}, {*here, {0, 0, -400}}};
    order->IsLoop = true;
    fleet.EnqueueOrder(order, false);
    fleet.AssignNextOrder();
    Ref<ActivePatrolOrder> patrol = fleet.GetActiveOrder().As<ActivePatrolOrder>();
    ASSERT_TRUE(patrol);
    ASSERT_TRUE(StepUntil([&] { return patrol->NodeIndex == 2; }, 120));
    const int fleetId = fleet.UniqueId;

    ContinueAfterRestart(SaveGame());
    const Ref<Fleet> loaded = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(loaded);
    // The variable is pointed at the loaded order before it is used again: the lambda below
    // captures it by reference and must read the new world's progress.
    patrol = loaded->GetActiveOrder().As<ActivePatrolOrder>();
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->NodeIndex, 2);
    ASSERT_TRUE(StepUntil([&] { return patrol->NodeIndex == 3; }, 120))
        << "it flies on to the next node, not back to the first";
}

// Progress kept from a path that has since lost nodes names a node that the path lacks: the fleet heads for the
// nearest node there is, rather than waiting for a target that never comes.
TEST_F(PlayAfterLoadingTest, APatrolSavedAtANodeItsPathLacksFliesOnFromTheNearestNode) {
    AddPlayer(Launch("Ships/HornetA", blue));
    Fleet& fleet = AddFleet({Launch("Ships/HornetA", blue, {0, 0, 200})});
    const Ref<PatrolOrder> order = NewSceneObject<PatrolOrder>();
    order->Nodes = {{*here, {0, 0, 900}}, {*here, {800, 0, 900}}};
    order->IsLoop = true;
    fleet.EnqueueOrder(order, false);
    fleet.AssignNextOrder();
    ASSERT_TRUE(fleet.GetActiveOrder().As<ActivePatrolOrder>());
    // The path has two nodes, so only indices 0 and 1 exist. From its start at z 200 the fleet is
    // 700 units from node 0 and about 1063 from node 1. It therefore goes to node 0 first, and
    // seeing index 1 within 120 seconds proves that it arrived there and moved on.
    fleet.GetActiveOrder().As<ActivePatrolOrder>()->NodeIndex = 7;
    const int fleetId = fleet.UniqueId;

    ContinueAfterRestart(SaveGame());
    const Ref<Fleet> loaded = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(loaded);
    const Ref<ActivePatrolOrder> patrol = loaded->GetActiveOrder().As<ActivePatrolOrder>();
    ASSERT_TRUE(patrol);
    EXPECT_TRUE(StepUntil([&] { return patrol->NodeIndex == 1; }, 120));
}

// A patrol whose node lies in the next sector is saved on its way there and, once loaded, flies on through the gate.
TEST_F(PlayAfterLoadingTest, APatrolToANodeInTheNextSectorFliesOnThroughTheGate) {
    AddPlayer(Launch("Ships/HornetA", blue));
    // Routes go only through the gates that the faction knows.
    blue->Intel->DiscoverEverything();
    blue->Intel->EnterAllWormholes(false);
    blue->Intel->InvalidateCachedPaths();
    Fleet& fleet = AddFleet({Launch("Ships/HornetA", blue, {0, 0, 200})});
    const Ref<PatrolOrder> order = NewSceneObject<PatrolOrder>();
    const Vector3 node{300, 0, 300};
    order->Nodes = {{*away, node}};
    fleet.EnqueueOrder(order, false);
    fleet.AssignNextOrder();
    ASSERT_TRUE(fleet.GetActiveOrder().As<ActivePatrolOrder>());
    // Three seconds are enough to set out but not to cross. The two assertions after this hold the
    // test to that: the patrol must still be running and the fleet must not yet be in the far
    // sector, or the save would not be of a journey.
    StepSeconds(3);
    ASSERT_TRUE(fleet.GetActiveOrder().As<ActivePatrolOrder>());
    ASSERT_FALSE(fleet.AllUnitsInSector(*away)) << "saved on its way";
    const int fleetId = fleet.UniqueId, awayId = away->UniqueId;

    ContinueAfterRestart(SaveGame());
    const Ref<Fleet> loaded = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(loaded);
    const Ref<ActivePatrolOrder> patrol = loaded->GetActiveOrder().As<ActivePatrolOrder>();
    ASSERT_TRUE(patrol);
    Sector& target = *Engine().GetSectorById(awayId);
    EXPECT_TRUE(StepUntil(
        [&] { return loaded->AllUnitsInSector(target) && Distance(loaded->GetSectorPosition(), node) < 300; }, 300));
}

// A fleet's state and path are not saved: a fleet that was under way is loaded idle, with no path, and sets out again
// on its first ticks, its ships flying on to the end of the move.
TEST_F(PlayAfterLoadingTest, AFleetUnderWayIsLoadedIdleAndSetsOutAgain) {
    AddPlayer(Launch("Ships/HornetA", blue));
    Fleet& fleet = AddFleet({Launch("Ships/HornetA", blue, {0, 0, 200}), Launch("Ships/HornetA", blue, {60, 0, 200})});
    const Vector3 end{0, 0, 3000};
    const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
    order->Target = SectorTarget::FromSectorPosition(*here, end);
    fleet.EnqueueOrder(order, false);
    fleet.AssignNextOrder();
    // Three things must hold at once before the save: the state says moving, a path exists, and
    // the leading ship has picked up speed. Without the path and state here, finding them gone
    // after the load would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return fleet.GetCurState() == FleetState::MoveToTarget && !fleet.GetPath().empty() &&
                                       fleet.GetUnits().front()->GetCurrentSpeed() > 20; },
                          30));
    const int fleetId = fleet.UniqueId;

    const std::string path = SaveGame();
    // One file is loaded twice. This first load is looked at as it stands, to see the idle state
    // and the empty path; the second, through ContinueAfterRestart, is played on to see the fleet
    // set out again.
    LoadAfterRestart(path);
    const Ref<Fleet> loaded = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetCurState(), FleetState::Idle);
    EXPECT_TRUE(loaded->GetPath().empty());
    ASSERT_TRUE(loaded->GetActiveOrder());

    ContinueAfterRestart(path);
    const Ref<Fleet> played = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(played);
    EXPECT_TRUE(StepUntil([&] { return played->GetCurState() == FleetState::MoveToTarget; }, 2));
    ASSERT_TRUE(StepUntil(
        [&] {
            return std::ranges::all_of(played->GetUnits(), [&](const Ref<Unit>& ship) {
                return Distance(ship->GetSectorPosition(), end) < 400;
            });
        },
        120))
        << "its ships fly on to the end of the move";
}

// A fleet saved while its leader is through a gate and a wingman is not yet keeps both: after loading, the wingman
// follows through the gate as one of the fleet instead of counting as separated from it.
TEST_F(PlayAfterLoadingTest, AFleetSavedHalfWayThroughAGateCrossesWhole) {
    AddPlayer(Launch("Ships/HornetA", blue));
    blue->Intel->DiscoverEverything();
    blue->Intel->EnterAllWormholes(false);
    blue->Intel->InvalidateCachedPaths();
    Fleet& fleet = AddFleet({Launch("Ships/HornetA", blue, {0, 0, 200}), Launch("Ships/HornetA", blue, {60, 0, 200})});
    const Ref<PatrolOrder> order = NewSceneObject<PatrolOrder>();
    const Vector3 node{300, 0, 300};
    order->Nodes = {{*away, node}};
    fleet.EnqueueOrder(order, false);
    fleet.AssignNextOrder();
    // Ships in formation go in together: the wingman is set back to where it began as they go.
    ASSERT_TRUE(StepUntil([&] { return fleet.GetCurState() == FleetState::EnteringGate; }, 300));
    // The leader is left where it is and each other ship is moved back to x 60, z 200. This opens
    // the gap in time between the two crossings that the next wait depends on.
    for (const Ref<Unit>& ship : fleet.GetUnits())
        if (ship != fleet.GetLeaderUnit()) ship->GetObject().SetLocalPosition({60, 0, 200});
    // True only in the moment that the test is about: the fleet counts as being in the far sector,
    // its state is still that of entering the gate, and at least one ship has not arrived.
    const auto halfWay = [&] {
        return fleet.GetCurState() == FleetState::EnteringGate && fleet.GetSector() == away &&
               !fleet.AllUnitsInSector(*away);
    };
    ASSERT_TRUE(StepUntil(halfWay, 300));
    const int fleetId = fleet.UniqueId, awayId = away->UniqueId;

    ContinueAfterRestart(SaveGame());
    const Ref<Fleet> loaded = Engine().GetFleetByid(fleetId);
    ASSERT_TRUE(loaded);
    // Two pilots are counted both straight after the load and after the crossing. The first count
    // shows that the wingman was saved as a member, the second that he was not dropped while the
    // rest of the fleet was already on the other side.
    ASSERT_EQ(loaded->GetPilotCount(), 2);
    Sector& target = *Engine().GetSectorById(awayId);
    ASSERT_TRUE(StepUntil([&] { return loaded->AllUnitsInSector(target); }, 120));
    EXPECT_EQ(loaded->GetPilotCount(), 2) << "the wingman went through as one of the fleet";
    EXPECT_TRUE(StepUntil([&] { return loaded->GetCurState() != FleetState::EnteringGate; }, 10));
}

TEST_F(PlayAfterLoadingTest, AHalfBuiltStationFinishes) {
    AddPlayer(Launch("Ships/HornetA", blue));
    Unit& station = Launch("Stations/TradeStation", blue, {0, 0, 2000});
    UnitComponentHolder& holder = *station.GetComponents();
    holder.StartConstruction();
    holder.SetConstructionProgress(0.9f);
    // Health is brought into line with the progress of 0.9 before it is noted, so the value
    // compared after the load is the one that belongs to a station nine tenths built.
    holder.SetHealthForConstructionProgress();
    const float health = station.GetDestructable()->GetHealthNormalized();
    const int id = station.GetUniqueId();

    ContinueAfterRestart(SaveGame());
    Unit& loaded = *Engine().GetUnitByid(id);
    ASSERT_TRUE(loaded.IsUnderConstruction());
    EXPECT_NEAR(loaded.GetComponents()->GetConstructionProgress(), 0.9f, 0.001f);
    EXPECT_NEAR(loaded.GetDestructable()->GetHealthNormalized(), health, 0.01f);
    const UnitClass& built = *loaded.GetUnitClass();
    // The game time that the last tenth of the building takes. If it came to 200 seconds, the
    // first FastForward at twenty times speed would run 5 seconds for 100 of them, and the second
    // 6 + 1 seconds for 140 more: unfinished at 100, finished by 240.
    const float rest = 0.1f * built.maxHealth * Settings().ConstructionTimePerHp / built.ConstructionRateMultiplier;
    Time::SetScale(20);
    FastForward(rest * 0.5f / 20);
    EXPECT_TRUE(loaded.IsUnderConstruction()) << "the last tenth takes its time";
    FastForward(rest * 0.6f / 20 + 1);
    EXPECT_FALSE(loaded.IsUnderConstruction());
    EXPECT_FLOAT_EQ(loaded.GetDestructable()->GetHealthNormalized(), 1);
}

TEST_F(PlayAfterLoadingTest, AFiredTriggerDoesNotFireAgain) {
    AddPlayer(Launch("Ships/HornetA", blue));
    const Ref<TriggerGroup> group = Spawn(R"(
TriggerGroup: {UniqueId: 4343, EvaluateFrequency: 0.1}
Trigger_Always: {}
Action_Player_NewMessageSimple: {From: "Věž", Subject: "Jednou", Message: "Jen jednou."}
)")
                                        ->GetComponent<TriggerGroup>();
    group->Init();
    group->FindTriggers();
    // Counts by subject, so other messages in the inbox do not matter. It asks the engine for the
    // local player at each call and therefore works unchanged before and after the load.
    const auto count = [] {
        int found = 0;
        for (const auto& message : Engine().GetLocalPlayer()->GetMessages()) found += message->SubjectText == "Jednou";
        return found;
    };
    ASSERT_TRUE(StepUntil([&] { return count() == 1; }, 5));
    // One more second with the count still at 1 shows that the trigger had settled before the
    // save. A second message later can then only come from the load.
    StepSeconds(1);
    ASSERT_EQ(count(), 1);
    const bool kept = static_cast<bool>(group);  // a group that has fired its last may be gone

    ContinueAfterRestart(SaveGame());
    const Ref<TriggerGroup> loaded = Engine().GetTriggerGroupById(4343);
    // The group may be gone after firing, and either outcome is accepted as long as the load
    // agrees with it. If the group is there, its fire count must have come along, since that is
    // what tells a spent trigger from a fresh one.
    EXPECT_EQ(static_cast<bool>(loaded), kept);
    if (loaded) {
        EXPECT_EQ(loaded->GetFireCount(), 1);
    }
    StepSeconds(3);
    EXPECT_EQ(count(), 1);
}

}  // namespace
