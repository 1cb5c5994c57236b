/*
 * Tests how fleets are moved from their launch point to a place that suits their orders. A patrol
 * is put somewhere along its path, and a fleet with no target goes into dock at its home base.
 * Fleets with too short a patrol, an ignored id or no route must not move. The helpers build a
 * patrolling fleet and run the seeder over the faction's fleets.
 */
#include "Engine/Fleets/ActiveOrders/ActivePatrolOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Scenario/WorldBase.h"
#include "Engine/Units/UnitExtensions.h"
#include "Engine/WorldSeeding/FleetSeeding.h"
#include "Support/ExpectedError.h"
#include "Support/FleetTest.h"

class FleetSpreadSeederTest : public FleetTest {
protected:
    // The default start lies 3000 off the x axis, away from the nodes used below, so a fleet that
    // was moved is easy to tell from one that was not.
    Fleet& Patrolling(std::vector<AIPatrolPathNode> nodes, Vector3 start = {3000, 0, 0}) {
        Fleet& fleet = Launch({"HornetA", "HornetA"}, start);
        Enqueue<PatrolOrder>(fleet).Nodes = std::move(nodes);
        Start<ActivePatrolOrder>(fleet);
        return fleet;
    }
    // A probability of 1 takes chance out of whether a fleet is moved; where it ends up is still
    // random. Fleets whose ids are in ignored are left out.
    void Spread(std::set<int> ignored = {}) {
        const Ref<RandomizedFleetSeeder> seeder = NewSceneObject<RandomizedFleetSeeder>();
        seeder->RandomFleetSeederSettings = NewSceneObject<RandomizedFleetSeederSettings>();
        seeder->RandomFleetSeederSettings->ProbabilityOfRandomGroupPositionWhenSeeding = 1;
        seeder->RandomizeFactionFleets(CurrentWorld(), us, ignored);
    }
};

TEST_F(FleetSpreadSeederTest, APatrollingFleetStartsPartWayAlongItsPatrolInFormation) {
    for (int seed : {1, 2, 3}) {
        // Seeding first makes each round repeatable, while three seeds try different points on the
        // path.
        Random::Seed(seed);
        Fleet& fleet = Patrolling({{home, {0, 0, 0}}, {home, {0, 0, 600}}, {home, {0, 0, 2000}}});
        Spread();
        // The whole path lies on x = 0, so this proves that the fleet left its start at x = 3000.
        EXPECT_NEAR(fleet.GetSectorPosition().x, 0, 1);
        // The path is 2000 long and the fleet must land between 5% and 95% of it, so z runs from
        // 100 to 1900, with 1 to spare.
        EXPECT_GE(fleet.GetSectorPosition().z, 0.05f * 2000 - 1);
        EXPECT_LE(fleet.GetSectorPosition().z, 0.95f * 2000 + 1);
        // The ships must come along with the fleet instead of staying at the launch point.
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
            EXPECT_LT(Distance(pilot->GetCurrentUnit()->GetSectorPosition(), fleet.GetSectorPosition()), 300);
    }
}

TEST_F(FleetSpreadSeederTest, AShortPatrolOrAnAuthoredFleetStaysWhereItIs) {
    // A single node gives no stretch to be placed along.
    Fleet& single = Patrolling({{home, {0, 0, 0}}});
    Fleet& authored = Patrolling({{home, {0, 0, 0}}, {home, {0, 0, 2000}}}, {-3000, 0, 0});
    const Vector3 singleWas = single.GetSectorPosition();
    const Vector3 authoredWas = authored.GetSectorPosition();
    // The second fleet has a path long enough to be spread, so only its id in the ignored set
    // holds it in place.
    Spread({authored.UniqueId});
    EXPECT_EQ(single.GetSectorPosition(), singleWas);
    EXPECT_EQ(authored.GetSectorPosition(), authoredWas);
}

TEST_F(FleetSpreadSeederTest, AFleetWithNowhereToGoStartsDockedAtItsHomeBase) {
    Unit& station = AddStation("TradeStation", home, us, {0, 0, 2500});
    Fleet& fleet = Launch({"HornetA", "HornetA"});
    fleet.SetHomeBaseToUnit(station);
    // With no target left, the home base is the only place to put the fleet.
    fleet.ClearTarget();
    RandomizedFleetSeeder::RandomizeFleet(fleet);
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
        EXPECT_EQ(UnitExtensions::GetDockUnit(*pilot->GetCurrentUnit()), station);
}

TEST_F(FleetSpreadSeederTest, AFleetWithoutARouteToItsTargetIsLeftAlone) {
    // This sector is never connected to home, so no route to it exists.
    Sector& island = AddSector("Island");
    Fleet& fleet = Launch({"HornetA"}, {100, 0, 0});
    const ExpectedError error("Could not lerp fleet");
    EXPECT_FALSE(RandomizedFleetSeeder::TryLerpFleet(fleet, island, {}));
    // Failure must leave both the sector and the position as they were, not a fleet moved halfway.
    EXPECT_EQ(fleet.GetSector(), home);
    EXPECT_EQ(fleet.GetSectorPosition(), Vector3(100, 0, 0));
}
