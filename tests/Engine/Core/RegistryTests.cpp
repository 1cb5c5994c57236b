/*
 * Checks how the engine keeps its units and sectors by id and slot, and what it derives from the
 * sector map: jump counts, searches and distances from the centre. The cases sit at the edges,
 * such as an id already taken, an unstable wormhole or a universe of one sector.
 */
#include "Engine/Core/WorldHelper.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

class RegistryTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
};

TEST_F(RegistryTest, FreshIdsSkipThoseInUseAndFreedSlotsAreReused) {
    Unit& first = AddShip("HornetA", home);
    // Turning the counter back to an id in use makes the next ship collide with the first, and its
    // id has to move on by one.
    Engine().UnitIdCounter = first.GetUniqueId();
    Unit& second = AddShip("HornetA", home);
    EXPECT_EQ(second.GetUniqueId(), first.GetUniqueId() + 1);

    const int id = first.GetUniqueId();
    const int slot = first.GetInternalUnitIndex();
    first.SafeDestroy();
    EXPECT_FALSE(Engine().GetUnitByid(id));
    EXPECT_EQ(Engine().GetUnitsByClass(*second.GetUnitClass()).size(), 1u);
    EXPECT_EQ(AddShip("HornetA", home).GetInternalUnitIndex(), slot);
}

TEST_F(RegistryTest, AnImpostorCannotDeregisterTheHolderOfAnId) {
    const Ref<Sector> impostor = NewSceneObject<Sector>();
    // Two sectors now claim one id. Neither registering nor removing the second may disturb the
    // entry of the first.
    impostor->UniqueId = home.UniqueId;
    Engine().RegisterSector(*impostor);
    Engine().DeregisterSector(*impostor);
    EXPECT_EQ(Engine().GetSectorById(home.UniqueId), home);
    EXPECT_EQ(Engine().GetSectors().size(), 1u);
}

TEST_F(RegistryTest, JumpsFollowStableWormholesOnly) {
    Sector& next = AddSector("Next");
    Sector& far = AddSector("Far");
    Sector& island = AddSector("Island");
    Connect(home, next);
    Connect(next, far);
    Connect(far, island).IsUnstable = true;
    EXPECT_EQ(Engine().GetSectorJumpCount(home, far), 2);
    EXPECT_FALSE(Engine().AreSectorsConnectedByStableWormholes(home, island));

    std::string visited;
    // The search starts with the given sector and goes one jump out, so it visits Next and then
    // its neighbours Home and Far. Island is two jumps off.
    WorldHelper::SimpleSectorSearch(
        next, 1, [&](Sector& sector) { visited += sector.Name; }, false);
    EXPECT_EQ(visited, "NextHomeFar");
}

TEST_F(RegistryTest, ASaveNameCannotLeaveTheSaveFolder) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction())).GetPerson()->Name = "../a\\b:\n";
    // Slash, backslash, colon and newline each become an underscore. The two dots stay, but
    // without a separator they lead nowhere.
    EXPECT_EQ(Engine().GetSaveFileName(), "Custom Scenario_Day1_.._a_b__");
}

TEST_F(RegistryTest, DistancesFromTheCentreStayNumbersInTinyUniverses) {
    Engine().RefreshSectorDistancesFromUniverseCenter();
    // With a single sector the greatest distance is 0 as well, and dividing by it would give NaN.
    EXPECT_EQ(home.GetDistanceFromUniverseCenter01(), 0);

    Sector& east = AddSector("East");
    home.MapPosition = {-10, 0, 0};
    east.MapPosition = {30, 0, 0};
    // The centre is halfway between -10 and 30. Both sectors lie 20 from it, which is also the
    // greatest distance, so both come out as 1.
    EXPECT_EQ(Engine().GetSectorMapCenter(), Vector3(10, 0, 0));
    Engine().RefreshSectorDistancesFromUniverseCenter();
    EXPECT_EQ(home.GetDistanceFromUniverseCenter01(), 1);
    EXPECT_EQ(east.GetDistanceFromUniverseCenter01(), 1);
}
