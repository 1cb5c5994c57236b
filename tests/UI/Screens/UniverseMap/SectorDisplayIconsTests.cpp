/*
 * Checks which unit class the universe map's icons stand for in a sector, and when its path
 * markers change. The icon tests call static queries and need no screen; they move game time on
 * with FastForward, so the order of attacks, sightings and waits decides each result. The marker
 * test builds the widget from its prefab and refreshes it by hand.
 */
#include "Engine/Combat/UnitRecentAttacksLog.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Content/Content.h"
#include "Platform/Widgets/Graphic.h"
#include "Support/GameTest.h"
#include "UI/Screens/UniverseMap/SectorDisplayIcons.h"
#include "UI/Screens/UniverseMap/SectorPathIconsDisplay.h"

namespace {

using Icons = SectorDisplayIcons;

// The player flies in the active sector; what is asked about lies in another one, unless a test says otherwise.
class SectorDisplayIconsTest : public GameTest {
protected:
    SectorDisplayIconsTest() { AddPlayer(AddShip("HornetA", home, PlayerFaction())); }

    // These initialisers run before the constructor's body, which needs the sector for the
    // player's ship.
    Sector& home = AddSector("Home");
    Sector& far = AddSector("Far");
    Faction& pirates = AddFaction(FactionType::None, "Pirates");
};

TEST_F(SectorDisplayIconsTest, OwnShipsShowTheStrongestAndWhetherAnyWasAttackedInTheLastHalfMinute) {
    Unit& fighter = AddShip("HornetA", far, PlayerFaction());
    Unit& cruiser = AddShip("AresA", far, PlayerFaction(), {500, 0, 0});
    ASSERT_GT(cruiser.GetUnitClass()->CombatRating, fighter.GetUnitClass()->CombatRating);
    // The fighter was added first, so the cruiser is found by its rating and not by its place in
    // the list.
    EXPECT_EQ(Icons::FindPlayerShips(far).Foremost, cruiser.GetUnitClass());
    EXPECT_FALSE(Icons::FindPlayerShips(far).IsUnderAttack);
    EXPECT_FALSE(Icons::FindPlayerStations(far).Foremost);

    // The weaker ship is the one attacked: the flag covers the whole group, not just the foremost.
    // It is still set after 20 seconds and gone after 40.
    Engine().unitRecentAttacksLog->LogAttack(fighter);
    FastForward(20);
    EXPECT_TRUE(Icons::FindPlayerShips(far).IsUnderAttack);
    FastForward(20);
    EXPECT_FALSE(Icons::FindPlayerShips(far).IsUnderAttack);
}

TEST_F(SectorDisplayIconsTest, KnownHostileShipsShowForTwentySecondsAndStationsForGood) {
    // Hostility comes before the sighting, so the intel records both units as hostile when they
    // are discovered.
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    Unit& raider = AddShip("HornetA", far, pirates);
    Unit& den = AddStation("TradeStation", far, pirates, {3000, 0, 0});
    for (Unit* unit : {&raider, &den}) PlayerFaction().Intel->DiscoverUnit(*unit);
    FastForward(10);
    EXPECT_EQ(Icons::FindDiscoveredHostileShips(far).Foremost, raider.GetUnitClass());
    EXPECT_EQ(Icons::FindDiscoveredHostileStations(far).Foremost, den.GetUnitClass());
    // Now 25 seconds since the sighting, past the ship's 20; the station still shows after 125.
    FastForward(15);
    EXPECT_FALSE(Icons::FindDiscoveredHostileShips(far).Foremost);
    FastForward(100);
    EXPECT_EQ(Icons::FindDiscoveredHostileStations(far).Foremost, den.GetUnitClass());
}

// Seen while they were still neutral: the intel has no hostile sighting there, so nothing is shown.
TEST_F(SectorDisplayIconsTest, ShipsThatTurnedHostileAfterTheyWereSeenShowNothing) {
    Unit& trader = AddShip("HornetA", far, pirates);
    PlayerFaction().Intel->DiscoverUnit(trader);
    pirates.SetAsHostileToTwoWay(PlayerFaction());
    // Shows that the ship itself is still known, so the empty result below comes from the missing
    // hostile sighting.
    ASSERT_TRUE(PlayerFaction().Intel->IsUnitDiscovered(Ref(trader)));
    EXPECT_FALSE(Icons::FindDiscoveredHostileShips(far).Foremost);
}

// Markers follow the player's route only when their host refreshes them.
TEST_F(SectorDisplayIconsTest, TheCustomPathMarkerFollowsTheWaypointAtTheNextRefresh) {
    const Ref<SceneObject> row = Instantiate(*Content::Load<SceneObject>("UI/Widgets/SectorPathIcons"));
    SectorPathIconsDisplay& markers = *row->GetComponent<SectorPathIconsDisplay>();
    // Set before the first Refresh, which compares the player's route with this sector.
    markers.sector = far;
    markers.Refresh();
    EXPECT_FALSE(markers.CustomPathIcon->GetObject().IsActive());
    Engine().GetLocalPlayer()->SetCustomWaypointToSectorPosition(far, {100, 0, 100}, false);
    EXPECT_FALSE(markers.CustomPathIcon->GetObject().IsActive());
    markers.Refresh();
    EXPECT_TRUE(markers.CustomPathIcon->GetObject().IsActive());
    EXPECT_FALSE(markers.MissionPathIcon->GetObject().IsActive());
    // Clearing works like setting: the marker goes out at the refresh that follows.
    Engine().GetLocalPlayer()->ClearCustomWaypoint();
    markers.Refresh();
    EXPECT_FALSE(markers.CustomPathIcon->GetObject().IsActive());
}

}  // namespace
