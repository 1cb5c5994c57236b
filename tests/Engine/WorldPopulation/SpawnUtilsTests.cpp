/*
 * Exercises the helpers that spawn units in bulk: a row from a template set, a fleet, bandit
 * hordes, and one of every ship. The tests compare what each helper returns or reports with what
 * the sector and the factions hold afterwards.
 */
#include "Engine/Units/Unit.h"
#include "Engine/WorldPopulation/SpawnUtils.h"
#include "Support/FactionTest.h"

using Spawning = FactionTest;

TEST_F(Spawning, ARowFromASetStandsAlongX) {
    Faction& faction = AddFaction();
    const std::vector<Ref<Unit>> templates = {UnitClassNamed("Ships/HaulerA").UnitPrefab};
    const std::vector<Ref<Unit>> row = SpawnUtils::SpawnUnitsFromSet(faction, home, {100, 50, 200}, templates, 3);
    ASSERT_EQ(row.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[i]->GetFaction(), faction);
        // The row starts at the given x and steps by 100, giving x = 100, 200 and 300. The given y
        // of 50 is dropped to 0.
        EXPECT_NEAR(Distance(row[i]->GetSectorPosition(), Vector3{100.0f + 100 * i, 0, 200}), 0, 0.01f);
    }
    // A count of zero and an empty template set both give an empty row.
    EXPECT_TRUE(SpawnUtils::SpawnUnitsFromSet(faction, home, {}, templates, 0).empty());
    EXPECT_TRUE(SpawnUtils::SpawnUnitsFromSet(faction, home, {}, {}, 4).empty());
}

TEST_F(Spawning, SpawnedFleetIsPiloted) {
    Faction& faction = AddFaction();
    SpawnUtils::SpawnFleetWithSmallUnits(faction, home, {0, 0, 0}, 8);
    ASSERT_EQ(faction.GetFleets().size(), 1u);
    EXPECT_EQ(faction.GetFleets()[0]->GetShips().size(), 8u);
}

TEST_F(Spawning, EveryHordeCallMakesItsOwnBanditsHostileToAll) {
    const size_t factionsBefore = Engine().GetFactions().size();
    const int first = SpawnUtils::SpawnBanditHordesAtSectorPosition(home, {0, 0, 0}, 1, 1);
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 14);
    // A call that spawns no ships still adds its own faction, hence the two extra factions
    // expected below.
    EXPECT_EQ(SpawnUtils::SpawnBanditHordesAtSectorPosition(home, {0, 0, 3000}, 0, 0), 0);
    ASSERT_EQ(Engine().GetFactions().size(), factionsBefore + 2);
    // New factions are appended, so the old count is the index of the one made by the first call.
    const Ref<Faction> bandits = Engine().GetFactions()[factionsBefore];
    EXPECT_EQ(bandits->factionType, FactionType::Bandit);
    EXPECT_TRUE(bandits->AISettings->HostileWithAll);
    EXPECT_EQ(bandits->GetFleets().size(), 2u);
    EXPECT_EQ(SpawnUtils::GetOrCreateHostileWithAllBanditFaction()->factionType, FactionType::Bandit);
}

TEST_F(Spawning, EveryShipCountsOnlyTheShipsThatTheSectorsCapLetIn) {
    AddPlayerShip();
    // Fills the sector to 597 ships, starting from those already there. The grid has 40 columns 60
    // apart: i = 85 lands at x = 300, z = 3120.
    for (int i = static_cast<int>(home.GetUnitsByType(UnitType::Ship).size()); i < 597; ++i)
        AddShip("ShuttleA", home, {}, {static_cast<float>(i % 40) * 60, 0, 3000.0f + static_cast<float>(i / 40) * 60});
    const size_t before = home.GetUnitsByType(UnitType::Ship).size();
    const int reported = SpawnUtils::SpawnEveryShip();
    // The return value must match the real growth of the sector, not the number of attempts. Fewer
    // than 5 shows that the cap did cut the spawning short.
    EXPECT_EQ(reported, static_cast<int>(home.GetUnitsByType(UnitType::Ship).size() - before));
    EXPECT_LT(reported, 5);
}
