/*
 * Runs the asteroid depleter on two overlapping sectors, one of which has a refinery, and checks
 * what becomes of asteroids at chosen distances from it.
 */
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/AsteroidAdjusting.h"
#include "Support/GameTest.h"

class AsteroidDepleterTest : public GameTest {};

// Sectors share world space, so a refinery must only wear down the asteroids of its own sector.
TEST_F(AsteroidDepleterTest, ARefineryMinesOutOnlyItsOwnSector) {
    Sector& mine = AddSector("Mine");
    Sector& elsewhere = AddSector("Elsewhere");
    // Makes the sectors coincide, so near and other stand at the same world position and only
    // their sector tells them apart.
    elsewhere.GetObject().SetPosition(mine.GetObject().GetPosition());
    AddStation("Refinery", mine, AddFaction(FactionType::Miner), {});
    // At 900 this one is inside the destruction distance of 1000, while the next, at 1200, falls
    // between 1000 and 1500 and is only depleted.
    Ref<Unit> near = AddUnit("Space/AsteroidTypeA", mine, {}, {0, 0, 900});
    Ref<Unit> worn = AddUnit("Space/AsteroidTypeA", mine, {}, {0, 0, 1200});
    Ref<Unit> other = AddUnit("Space/AsteroidTypeA", elsewhere, {}, {0, 0, 900});
    Asteroid& rock = *worn->GetObject().GetComponent<Asteroid>();
    rock.RemainingYield = 100;

    const Ref<AsteroidDepleterSeederSettings> settings =
        Spawn(
            "AsteroidDepleterSeederSettings: {DestructionDistanceThreshold: 1000, DepletionDistanceThresholdUpper: "
            "1500}")
            ->GetComponent<AsteroidDepleterSeederSettings>();
    AsteroidDepleterSeeder::DepleteAsteroids(*settings);
    StepFrames(2);

    EXPECT_FALSE(near && near->IsValidAndNotDestroyed());
    EXPECT_TRUE(other && other->IsValidAndNotDestroyed());
    ASSERT_TRUE(worn && worn->IsValidAndNotDestroyed());
    // From a yield of 100, between 10 and 50 must remain. The assertion above comes first because
    // rock lives on that unit.
    EXPECT_GE(rock.RemainingYield, 10);
    EXPECT_LE(rock.RemainingYield, 50);
}
