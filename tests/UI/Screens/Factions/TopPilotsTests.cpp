/*
 * Checks the ranking of pilots by kills and the text for where one was last seen. Both tests put
 * pilots aboard ships in a small world and call the screen's static functions directly, so no
 * screen is opened. The sighting text depends on what the player faction's intel holds, which the
 * second test fills and then backdates.
 */
#include <gmock/gmock.h>

#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"
#include "UI/Screens/Factions/TopPilotsScreen.h"

using TopPilots = GameTest;

TEST_F(TopPilots, RanksPilotsAboardShipsByKills) {
    Sector& home = AddSector("Home");
    Faction& faction = AddFaction();
    const auto pilotWithKills = [&](int kills, Vector3 position) -> Person& {
        Unit& ship = AddShip("HaulerA", home, faction, position);
        Person& pilot = *AddPilot(ship).GetComponent<Person>();
        pilot.SetKills(kills);
        return pilot;
    };
    // Five pilots go in and three come out: the one without kills is left out, and so is the
    // automatic one, although its 9 kills would have put it first.
    pilotWithKills(0, {0, 0, 0});
    Person& ace = pilotWithKills(5, {300, 0, 0});
    Person& second = pilotWithKills(3, {600, 0, 0});
    Person& tiedLater = pilotWithKills(3, {900, 0, 0});
    Person& automatic = pilotWithKills(9, {1200, 0, 0});
    automatic.IsAutoPilot = true;

    const std::vector<Ref<Person>> ranking = TopPilotsScreen::GetTopPilots(10);
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0], ace);
    EXPECT_EQ(ranking[1], second);  // ties keep the registry's order
    EXPECT_EQ(ranking[2], tiedLater);
    EXPECT_EQ(TopPilotsScreen::GetTopPilots(1), std::vector<Ref<Person>>{ace});
    EXPECT_EQ(TopPilotsListItem::GetLastKnownLocationText(ace), "-");  // no player faction has seen it
}

// Where a pilot was last seen reads as a bounty's sighting does: the sector with its jumps from the player's, the ship,
// and how long ago.
TEST_F(TopPilots, ALastSightingNamesItsSectorWithItsJumpsItsShipAndHowLongAgo) {
    Sector& home = AddSector("Home");
    Sector& far = AddSector("Far");
    // This one connection is the single jump that the text counts after the sector's name.
    Connect(home, far);
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    Unit& ship = AddShip("HaulerA", far, AddFaction());
    Person& pilot = *AddPilot(ship).GetComponent<Person>();
    pilot.SetKills(2);
    StepFrames(2);
    for (Sector* sector : {&home, &far}) PlayerFaction().Intel->DiscoverEverythingInSector(*sector);

    const std::string seen = TopPilotsListItem::GetLastKnownLocationText(pilot);
    EXPECT_THAT(seen, testing::StartsWith("Far (<sprite index= 0> 1) in "));
    EXPECT_THAT(seen, testing::EndsWith(" just now"));
    // Setting the discovery back by 3600 seconds of scenario time turns the ending from "just now"
    // into an age.
    PlayerFaction().Intel->OverrideTimeOfDiscovery(ship, Engine().ScenarioElapsedTime - 3600);
    EXPECT_THAT(TopPilotsListItem::GetLastKnownLocationText(pilot), testing::EndsWith(" ago"));
}
