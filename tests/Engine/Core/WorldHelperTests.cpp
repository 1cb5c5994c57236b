/*
 * Checks the helpers that answer questions about space: where a unit fits, how long a route is,
 * and which units the player can reach. Two connected sectors serve as the world, so that a case
 * in one sector can be set against the same case across the gate. The last test has the engine
 * validate the whole world, first in order and then with an overloaded hold.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/PhysicsNonOverlappingPositionFinder.h"
#include "Engine/Core/StationDistanceCalculator.h"
#include "Engine/Core/WorldHelper.h"
#include "Engine/Sectors/WorldNavpoint.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/ScenarioOptions.h"
#include "Support/GameTest.h"

class WorldHelperTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
};

TEST_F(WorldHelperTest, AnOccupiedPositionGivesWayToTheFirstRing) {
    const LayerMask mask = Game().NonOVerlappingUnitsMask;
    AddShip("HornetA", home);
    // The ship occupies the position asked for, so the finder moves out to its first ring, 165
    // units away for the 100 passed here.
    EXPECT_NEAR(Length(PhysicsNonOverlappingPositionFinder::FindSectorPosition(home, {}, 100, mask)), 165, 0.01);
    // With 0 as the last argument there is no moving out, and an occupied position gives no result
    // at all.
    EXPECT_FALSE(PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(home, {}, 100, mask, 0));
    EXPECT_EQ(PhysicsNonOverlappingPositionFinder::FindSectorPositionOrNull(away, {}, 100, mask), Vector3());
}

TEST_F(WorldHelperTest, AJumpAddsNothingToARoute) {
    const std::vector<WorldNavpoint> route = {WorldNavpoint::FromSectorPosition(home, {100, 0, 0}),
                                              WorldNavpoint::FromSectorPosition(away, {0, 0, 0}),
                                              WorldNavpoint::FromSectorPosition(away, {0, 0, 300})};
    // The sum is 100 from the start to the first point, nothing for the jump, then 300 in the
    // second sector.
    EXPECT_EQ(StationDistanceCalculator::CalculateWaypointsDistance({}, route), 400);
    EXPECT_EQ(WorldHelper::Lerp({}, home, route, 0.25f)->sector, home);
    // Half of 400 is 200: the first 100 are used up at home, which leaves 100 to go in the other
    // sector. A fraction beyond 1, as in the next line, stops at the last point.
    EXPECT_EQ(WorldHelper::Lerp({}, home, route, 0.5f)->SectorPosition, Vector3(0, 0, 100));
    EXPECT_EQ(WorldHelper::Lerp({}, home, route, 9)->SectorPosition, Vector3(0, 0, 300));
    EXPECT_FALSE(Engine().DistanceCalculator->GetDistance(gate.GetUnit(), AddStation("Bar", AddSector("Island"))));
}

TEST_F(WorldHelperTest, ThePlayerReachesOnlyTheirOwnUnitsAlongside) {
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(ship);
    // Switched off first, so that only ownership and nearness decide below.
    CurrentWorld().GetScenarioOptions()->AllowTeleporting = false;
    Unit& alongside = AddShip("HaulerA", home, PlayerFaction(), {70, 0, 0});
    Unit& foreign = AddShip("HaulerA", home, AddFaction(), {-70, 0, 0});
    Unit& elsewhere = AddShip("HaulerA", away, PlayerFaction());

    // The foreign ship is as near as the one alongside and fails by its owner, the one elsewhere
    // fails by its sector, and the player's current ship is no target for itself.
    for (const auto& [unit, inReach] :
         {std::pair{&alongside, true}, {&foreign, false}, {&elsewhere, false}, {&ship, false}}) {
        EXPECT_EQ(WorldHelper::CanEnterUnitFromCurrentUnit(*unit), inReach);
        EXPECT_EQ(WorldHelper::CanTransferCargoToUnit(ship, unit), inReach);
    }
    CurrentWorld().GetScenarioOptions()->AllowTeleporting = true;
    EXPECT_TRUE(WorldHelper::CanEnterUnitFromCurrentUnit(elsewhere));
}

TEST_F(WorldHelperTest, ValidationReportsAnOverloadedHold) {
    Unit& hauler = AddShip("HaulerA", home, AddFaction());
    hauler.GetComponents()->TryDockInUnit(AddStation("TradeStation", home, hauler.GetFaction(), {900, 0, 0}));
    // The docked ship with its hold in order is validated first, so the report expected below can
    // be laid to the cargo alone.
    Engine().ValidateWorldState();
    const ExpectedError overload("more than 5% overloaded");
    hauler.GetCargoBayComponent()->AddToCargo(CargoClassNamed("IronOre"), 100'000, true);
    Engine().ValidateWorldState();
}
