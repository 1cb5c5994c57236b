/*
 * Checks how people, ships, stations, factions and wormholes get their names. The name lists are
 * loaded from short texts written into the tests, so that each row stands for one rule of the
 * loader. Unique ship names are reserved when drawn and freed when given back, and that
 * bookkeeping has to survive repeated calls as well as saving and loading. The label tests build
 * small worlds and read the text as the player's faction would see it.
 */
#include <set>

#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Naming/CharacterNames.h"
#include "Engine/Naming/ShipNames.h"
#include "Engine/Naming/StationPostscriptGenerator.h"
#include "Engine/Naming/UnitNamer.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

class NameListTest : public SceneTest {};

TEST_F(NameListTest, PeopleAreNamedFromTheirCountryAndGender) {
    const Ref<CharacterNames> names = NewSceneObject<CharacterNames>();
    // The expectation has to exist before Load runs, because the row with the unknown country is
    // reported during loading.
    const ExpectedError unknown("Found unknown country of origin in names: FRA");
    // The first text holds name, country and gender, the second surname and country. The rows mix
    // both kinds of line ending, and Marco's empty gender must be read as male.
    names->Load("Anna,ITA,F\r\nJean,FRA,M\nMarco,ITA,\n", "Rossi,ITA\n");

    EXPECT_EQ(names->GetName(names->GetFirstNameIndex(CountryOrigin::Italian, false), 0), "Anna Rossi");
    EXPECT_EQ(names->GetName(names->GetFirstNameIndex(CountryOrigin::Italian, true), 0), "Marco Rossi");
    // With no matching row the index is -1, and GetName must answer -1, or an index past the end
    // such as surname 1 of a list of one, with an empty string.
    EXPECT_EQ(names->GetFirstNameIndex(CountryOrigin::German, true), -1);
    EXPECT_EQ(names->GetName(-1, 0), "");
    EXPECT_EQ(names->GetName(0, 1), "");
}

TEST_F(NameListTest, AShipNameBelongsToOneShipAtATime) {
    const Ref<ShipNames> names = NewSceneObject<ShipNames>();
    // Five rows after a header, of which only Lark and Dove may come out for civilian use. Retired
    // is switched off, Short lacks its last columns, Fang has a different last value, and Lark
    // shows that question marks are accepted.
    names->Load("header\n0,Dove,True,1,4\n1,Fang,true,1,2\n2,Retired,FALSE,1,4\n3,Short,True\n4,Lark,?,?,4\n");
    const auto civilian = [&] {
        return names->GetAndReserveUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::CivilianOnly);
    };

    EXPECT_EQ(civilian()->Name, "Lark");
    EXPECT_EQ(civilian()->Name, "Dove");
    EXPECT_FALSE(civilian());
    names->UnreserveShipName(0);
    // Giving a name back twice must free it once: Dove can be drawn one more time, and then the
    // list is exhausted again.
    names->UnreserveShipName(0);
    EXPECT_EQ(civilian()->Name, "Dove");
    EXPECT_FALSE(civilian());
    // The search ignores case and also finds a name that is switched off and can't be drawn.
    EXPECT_TRUE(names->ContainsShipName("retired"));
    EXPECT_EQ(names->GetNonUniqueShipName(ShipNameNeutraility::Bad, ShipNameUsage::Any), "");
    // Two rows with the same id are refused with an exception, since names are reserved and
    // released by id.
    EXPECT_THROW(names->Load("header\n0,A,True,1,1\n0,B,True,1,1\n"), std::runtime_error);
}

// Counts in base 26 with A as the digit zero, so 26 = 1 * 26 + 0 gives BA and 675 = 25 * 26 + 25
// gives ZZ. Only two letters are kept, so 702 wraps to 702 - 676 = 26 and gives BA again.
TEST(StationPostscriptTest, CountsInLetters) {
    for (const auto& [index, name] : {std::pair{0, "A"}, {25, "Z"}, {26, "BA"}, {27, "BB"}, {675, "ZZ"}, {702, "BA"}})
        EXPECT_EQ(StationPostscriptGenerator::GetName(index), name);
}

class SeededNamesTest : public BootedTest {
protected:
    // Starts the scene anew with the given seed and then draws a faction name and a ship name in a
    // fixed order. The new start matters: names reserved by an earlier call would otherwise be
    // unavailable to this one.
    std::string DrawNames(int seed) {
        StartScene("from: Scenes/_World", seed);
        const int factionName = Engine().factionNames->GetAndReserveUniqueFactionName(FactionType::Trader, 0.5f);
        return Engine().shipNames->GetAndReserveUniqueShipName(ShipNameNeutraility::Any, ShipNameUsage::Any)->Name +
               Engine().factionNames->GetShortNameById(factionName);
    }
};

TEST_F(SeededNamesTest, TheSameSeedGivesTheSameNames) {
    const std::string first = DrawNames(7);
    EXPECT_EQ(DrawNames(7), first);
    EXPECT_NE(DrawNames(8), first);
}

class UnitNamerTest : public GameTest {
protected:
    // Yields the label as the player's faction sees it, with the three optional flags off, so that
    // the expected texts stay short.
    std::string Label(Unit& unit) {
        return UnitNamer::GetNameWithFactionAndFleet(PlayerFaction(), unit, false, false, false).Text;
    }
};

TEST_F(UnitNamerTest, ShipsAreCalledByJobOwnerOrFleet) {
    Sector& home = AddSector();
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));

    Unit& trader = AddShip("HaulerA", home, AddFaction(FactionType::Trader, "Guild"), {500, 0, 0});
    AddFleet({trader}).FleetStrategy = FactionStrategy::Trade;
    EXPECT_EQ(Label(trader), "Trader (Guild)");

    // An empty faction is what makes a ship count as abandoned.
    Unit& derelict = AddShip("HaulerA", home, {}, {0, 0, 500});
    EXPECT_EQ(Label(derelict), "Abandoned " + derelict.GetClassAndSeriesName(true));

    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {-500, 0, 0});
    EXPECT_TRUE(UnitNamer::GetName(PlayerFaction(), wingman, false, false).ShowingShipName);
    // The same ship is labelled twice: alone it shows its own ship name, and once it flies with a
    // second ship it goes by the name of the fleet.
    Fleet& wing = AddFleet({wingman, AddShip("HornetA", home, PlayerFaction(), {-600, 0, 0})});
    EXPECT_EQ(Label(wingman), wing.GetFriendlyName(true));

    Unit& bar = AddStation("Bar", home, trader.GetFaction(), {2000, 0, 0});
    bar.UnitName = "Dock";
    EXPECT_EQ(Label(bar), "Bar \"Dock\"");
}

TEST_F(UnitNamerTest, AWormholeIsNamedForItsFarSideOncePassed) {
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Wormhole& gate = Connect(home, away);
    // Before the far side is known, the label falls back on the gate's designation and the
    // distance reads as a dash.
    EXPECT_EQ(Label(*gate.GetUnit()), "Wormhole " + gate.GetUnit()->GetDesignation());
    EXPECT_EQ(UnitNamer::GetSectorNameAndDistanceForFaction(PlayerFaction(), home, away, true),
              " in Away (<sprite index= 0> -)");

    PlayerFaction().Intel->DiscoverAllSectors();
    // Knowing the sectors and having passed the gate are both recorded before the label is read
    // again. Away is one gate from home, so the distance now reads 1.
    PlayerFaction().Intel->EnterWormhole(gate);
    EXPECT_EQ(Label(*gate.GetUnit()), "Wormhole to Away");
    EXPECT_EQ(UnitNamer::GetSectorNameAndDistanceForFaction(PlayerFaction(), home, away, false),
              "Away (<sprite index= 0> 1)");
}

class LiveShipNamesTest : public GameTest {};

TEST_F(LiveShipNamesTest, EveryLiveShipKeepsANameOfItsOwnThroughSavingAndLoading) {
    Sector& home = AddSector("Home");
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    // Names are kept by unit id because the ships are looked up anew after the restart; references
    // taken before it must not be used any more.
    std::map<int, std::string> named;  // by unit id
    for (int i = 0; i < 30; ++i) {
        Unit& ship = AddShip("HaulerA", home, PlayerFaction(), {100.0f * static_cast<float>(i), 0, 1500});
        ship.GetComponents()->TryAutoAssignShipName(Engine().shipNames, ShipNameUsage::Any);
        named[ship.GetUniqueId()] = ship.GetComponents()->GetShipName();
    }
    std::set<std::string> distinct;
    // Inserting into a set reports false for a value already there, which exposes a name given out
    // twice.
    for (const auto& [id, name] : named) EXPECT_TRUE(distinct.insert(name).second) << name << " twice";

    // The number of reservations must be exactly the same after loading: a lower one means that a
    // name could be given out again, a higher one that a reservation was left behind.
    const int reserved = Engine().shipNames->GetReservedNameCount();
    ASSERT_GE(reserved, static_cast<int>(named.size()));
    ContinueAfterRestart(SaveGame());

    for (const auto& [id, name] : named) {
        const Ref<Unit> ship = Engine().GetUnitByid(id);
        ASSERT_TRUE(ship) << name;
        EXPECT_EQ(ship->GetComponents()->GetShipName(), name);
        EXPECT_TRUE(Engine().shipNames->IsReserved(ship->GetComponents()->GetShipNameId())) << name;
    }
    EXPECT_EQ(Engine().shipNames->GetReservedNameCount(), reserved);
}
