#include "Engine/WorldPopulation/AsteroidRespawner.h"
#include "Support/GameTest.h"

class AsteroidRespawnTest : public GameTest {};

TEST_F(AsteroidRespawnTest, AMinedOutFieldRegainsAsteroidsOnlyAfterSixHours) {
    Sector& sector = AddSector("Quarry");
    AddUnit("Space/AsteroidClusterTypeA", sector);
    const auto asteroids = [&] { return sector.GetCountOfUnitType(UnitType::Asteroid); };

    Engine().ChangeScenarioElapsedTime(21000);
    StepSeconds(20);
    EXPECT_EQ(asteroids(), 0);

    Engine().ChangeScenarioElapsedTime(21601);
    StepSeconds(1);
    EXPECT_EQ(asteroids(), 1);
    const double cooldown = sector.AsteroidRespawnCooldownTime - Engine().ScenarioElapsedTime;
    EXPECT_NEAR(cooldown, 180 + (18000 - 180) * 0.5, 5);

    StepSeconds(16);
    EXPECT_EQ(asteroids(), 1) << "the sector waits out its cooldown";
}
