/*
 * Builds a small scene with a universe layer and a planet layer, then checks the single sector
 * they produce.
 */
#include "Engine/Sectors/Sector.h"
#include "Support/BootedTest.h"

class SkirmishSeedingTest : public BootedTest {};

TEST_F(SkirmishSeedingTest, ASkirmishIsFoughtInOneSectorWithoutGates) {
    StartScene(R"(
from: Scenes/_World
WorldBase: {Seeder: "@Seeder"}
children:
  Seeder:
    WorldSeeder: {}
    children:
      Universe: {WorldSeederLayer: {}, SkirmishUniverseGeneratorSeeder: {}}
      Planets: {WorldSeederLayer: {}, CreatePlanetsSeeder: {}}
)");
    ASSERT_EQ(Engine().GetSectors().size(), 1u);
    const Sector& sector = *Engine().GetSectors().front();
    EXPECT_FALSE(sector.Name.empty());
    EXPECT_EQ(sector.GetCountOfUnitType(UnitType::Wormhole), 0);
    // Planets must be present exactly when the sector's type includes them, so either outcome of
    // the generator is accepted.
    EXPECT_EQ(sector.GetCountOfUnitType(UnitType::Planet) > 0, HasAny(sector.sectorType, SectorType::Planet));
}
