/*
 * Checks how a faction comes to know sectors and units in a chain of three connected sectors.
 * Static intel reveals sectors and gates within a budget, and unit intel then walks through the
 * gates already known, so the order of the two calls matters. A separate seeder reveals everything
 * at once.
 */
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/FactionIntelSeeding.h"
#include "Support/GameTest.h"

class FactionIntelSeedingTest : public GameTest {
protected:
    // Builds the chain home, next, far. The sectors and the faction are member initialisers, so
    // they exist before this body runs.
    FactionIntelSeedingTest() {
        Connect(home, next);
        Connect(next, far);
        faction.ChangeHomeSector(home);
    }

    // Spawns a new default settings object on every call.
    const FactionIntelSeederSettings& Intel() {
        return *Spawn("FactionIntelSeederSettings: {}")->GetComponent<FactionIntelSeederSettings>();
    }

    Sector& home = AddSector("Home");
    Sector& next = AddSector("Next");
    Sector& far = AddSector("Far");
    Faction& faction = AddFaction(FactionType::Trader, "Haulers");
};

TEST_F(FactionIntelSeedingTest, AFactionLearnsItsNeighbourhoodOnItsBudget) {
    WorldSeederUnitDiscovery::SeedFactionStaticIntel(faction, home, Intel(), 0, {});
    EXPECT_TRUE(faction.Intel->IsSectorDiscovered(home));
    // A zero budget still reveals the starting sector.
    EXPECT_FALSE(faction.Intel->IsSectorDiscovered(next)) << "no budget, no gate";

    WorldSeederUnitDiscovery::SeedFactionStaticIntel(faction, home, Intel(), 1, {});
    EXPECT_TRUE(faction.Intel->IsSectorDiscovered(next));
    // A budget of 1 is enough to reach far, two connections from home.
    EXPECT_TRUE(faction.Intel->IsSectorDiscovered(far));
}

TEST_F(FactionIntelSeedingTest, TheUnitWalkPassesOnlyGatesKnownFromBothSides) {
    Unit& station = AddStation("TradeStation", next, AddFaction(FactionType::Trader, "Others"));
    const Ref<FactionIntelSeederSettings> sure =
        Spawn("FactionIntelSeederSettings: {StationProbability: 100}")->GetComponent<FactionIntelSeederSettings>();
    // No gate is known yet, so the walk cannot leave home and misses the station in next, even at
    // a probability of 100.
    WorldSeederUnitDiscovery::SeedFactionUnitIntel(faction, home, *sure, 1, {});
    EXPECT_FALSE(faction.Intel->IsUnitDiscoveredOrOwned(station));
    WorldSeederUnitDiscovery::SeedFactionStaticIntel(faction, home, Intel(), 1, {});
    WorldSeederUnitDiscovery::SeedFactionUnitIntel(faction, home, *sure, 1, {});
    EXPECT_TRUE(faction.Intel->IsUnitDiscoveredOrOwned(station));
}

TEST_F(FactionIntelSeedingTest, AScenarioCanLetEveryFactionKnowEverything) {
    Spawn("AllFactionsDiscoverEverythingSeeder: {}")
        ->GetComponent<AllFactionsDiscoverEverythingSeeder>()
        ->SeedLayer(CurrentWorld());
    // Far is two connections away and no budgeted intel was seeded, so only this seeder can have
    // revealed it.
    EXPECT_TRUE(faction.Intel->IsSectorDiscovered(far));
}
