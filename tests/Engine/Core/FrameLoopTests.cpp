#include "Support/GameTest.h"

class FrameLoopTest : public GameTest {};

TEST_F(FrameLoopTest, ASmallWorldRunsWithThePlayerAtTheControls) {
    Sector& home = AddSector("Home");
    Connect(home, AddSector("Away"));
    AddStation("TradeStation", home, AddFaction(), {0, 0, 900});
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    AddPlayer(ship);
    AddFleet({AddShip("HaulerA", home, AddFaction(), {500, 0, 0})});
    ship.GetComponents()->SetEngineThrottle(1);
    const double start = Engine().ScenarioElapsedTime;
    StepSeconds(2);

    EXPECT_TRUE(Engine().IsPlayerPilotAndHudCurrentPanel());
    EXPECT_EQ(Engine().GetActiveSector(), home);
    EXPECT_NEAR(Engine().ScenarioElapsedTime - start, 2, 0.05);
    EXPECT_GT(ship.GetSectorPosition().z, 5);
}
