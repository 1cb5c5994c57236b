/*
 * Puts an asteroid cluster with no asteroids of its own into a sector and moves the scenario clock
 * around the one-hour mark. One asteroid must come back just past it, be counted in the debug
 * statistics, and start a sector cooldown that holds off the next one.
 */
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Settings/Rules/AsteroidRespawnSettings.h"
#include "Engine/WorldPopulation/AsteroidRespawner.h"
#include "Support/GameTest.h"

class AsteroidRespawnTest : public GameTest {};

TEST_F(AsteroidRespawnTest, AMinedOutFieldRegainsAsteroidsOnlyAfterAnHour) {
    Sector& sector = AddSector("Quarry");
    AddUnit("Space/AsteroidClusterTypeA", sector);
    const auto asteroids = [&] { return sector.GetCountOfUnitType(UnitType::Asteroid); };
    const int respawnedBefore = Engine().DebugInfo->NumAsteroidsRespawned;

    // 3500 plus 20 stepped seconds is 3520, still short of 3600.
    Engine().ChangeScenarioElapsedTime(3500);
    StepSeconds(20);
    EXPECT_EQ(asteroids(), 0);

    Engine().ChangeScenarioElapsedTime(3601);
    StepSeconds(1);
    EXPECT_EQ(asteroids(), 1);
    EXPECT_EQ(Engine().DebugInfo->NumAsteroidsRespawned, respawnedBefore + 1) << "the statistics count the new rock";
    const double cooldown = sector.AsteroidRespawnCooldownTime - Engine().ScenarioElapsedTime;
    const AsteroidRespawnSettings& settings = *GameSettings::Current().asteroidRespawnSettings;
    // Expects the midpoint of the two bounds: with 100 and 300, the time left must be within 5 of
    // 200.
    EXPECT_NEAR(cooldown,
                settings.SectorRespawnCooldownTimeLower +
                    (settings.SectorRespawnCooldownTimeUpper - settings.SectorRespawnCooldownTimeLower) * 0.5,
                5);

    StepSeconds(16);
    EXPECT_EQ(asteroids(), 1) << "the sector waits out its cooldown";
}
