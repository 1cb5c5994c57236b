#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

namespace {

// A fighter far from the player, ticked by the engine in turn.
class UnitTickTest : public GameTest {
protected:
    Sector& away = AddSector("Away");
    Unit& ship = AddShip("HornetA", away, AddFaction(), {200, 0, 0});
    DestructableUnit& hull = *ship.GetDestructable();
};

// The unit answers from what its hull last told it; every way the hull's state changes must reach it.
TEST_F(UnitTickTest, AUnitIsDestroyedExactlyWhileItsHullIs) {
    EXPECT_FALSE(ship.IsDestroyed());
    EXPECT_TRUE(ship.IsValidAndNotDestroyed());

    hull.SetIsDestroyed(true);
    EXPECT_TRUE(ship.IsDestroyed());
    EXPECT_FALSE(ship.IsValidAndNotDestroyed());

    hull.Respawn();
    EXPECT_FALSE(ship.IsDestroyed());
    EXPECT_TRUE(ship.IsValidAndNotDestroyed());

    // A kill goes through the same bookkeeping.
    ASSERT_TRUE(hull.KillAnonymously());
    EXPECT_TRUE(ship.IsDestroyed());
}

}  // namespace
