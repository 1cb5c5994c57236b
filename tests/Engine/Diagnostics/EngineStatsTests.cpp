/*
 * Checks the running totals that the engine keeps in its Stats object. The first fixture calls the
 * Add methods directly and reads the records back, so its tests cover the bookkeeping alone. The
 * second goes through gameplay calls such as trades, damage and retirement, and so shows that
 * those paths reach the same totals. Expected values are absolute, counted from a fresh game, so
 * anything a test sets up must not book entries that its checks leave out.
 */
#include "Common/Factions/FactionTransactionType.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/TraderCargoTrimmer.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Factions/FactionRetirer.h"
#include "Engine/Factions/FactionStats.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

class EngineStatsTest : public GameTest {
protected:
    EngineStats& Stats() { return *Engine().Stats; }
};

TEST_F(EngineStatsTest, AFreshGameCountsNothingAndKeepsOneRecordForEachCargo) {
    // Each class is looked up by its id and must come back as the CargoType of its record, so a
    // table that is shifted or shares a record between two classes fails here even though all the
    // values are zero.
    for (const Ref<CargoClass>& cargo : Engine().GetCargoClasses()) {
        const StatsCargo& record = Stats().GetCargoStats(cargo->UniqueId);
        EXPECT_EQ(record.CargoType, cargo);
        EXPECT_EQ(record.ProducedValue, 0);
    }
    // The total belongs to no single cargo, so its CargoType stays empty.
    EXPECT_FALSE(Stats().GetAllCargoStats().CargoType);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Ship), 0);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader), 0);
    EXPECT_EQ(Stats().GetShipsBuiltByAI(), 0);
    EXPECT_EQ(Stats().TotalHullDamageReceived, 0);
}

TEST_F(EngineStatsTest, CargoCountsInItsOwnRecordAndInTheTotal) {
    const CargoClass& ore = CargoClassNamed("IronOre");
    const CargoClass& water = CargoClassNamed("PurifiedWater");
    // The amounts are item counts. A record turns them into volume and value through the cargo's
    // Volume and BasePrice, so three ore must add three times the ore's price.
    Stats().AddCargoProduced(ore, 3);
    Stats().AddCargoProduced(water, 2);
    Stats().AddCargoMined(ore, 1);
    Stats().AddCargoSoldByAI(water, 4);

    const StatsCargo& oreRecord = Stats().GetCargoStats(ore.UniqueId);
    EXPECT_DOUBLE_EQ(oreRecord.ProducedVolume, ore.Volume * 3.0f);
    EXPECT_EQ(oreRecord.ProducedValue, 3 * ore.BasePrice);
    EXPECT_EQ(oreRecord.MinedValue, ore.BasePrice);
    // The sale above was of water, so an entry booked under the wrong id would show up here.
    EXPECT_EQ(oreRecord.SoldByAIValue, 0);
    EXPECT_EQ(oreRecord.ConsumedVolume, 0);

    const StatsCargo& all = Stats().GetAllCargoStats();
    // Each product is widened before the sum, to match a total that gathers in double. A sum taken
    // in single precision could round differently and miss the narrow tolerance of
    // EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(all.ProducedVolume, double{ore.Volume * 3.0f} + double{water.Volume * 2.0f});
    EXPECT_EQ(all.ProducedValue, 3 * ore.BasePrice + 2 * water.BasePrice);
    EXPECT_EQ(all.SoldByAIValue, 4 * water.BasePrice);
    EXPECT_EQ(all.MinedValue, ore.BasePrice);
}

TEST_F(EngineStatsTest, DestroyedUnitsCountByClassAndByType) {
    Sector& home = AddSector("Home");
    Unit& first = AddShip("HornetA", home);
    Unit& second = AddShip("HornetA", home, {}, {500, 0, 0});
    Unit& station = AddStation("TradeStation", home, {}, {0, 0, 3000});
    // The units are reported without being killed, so no kill event adds a second count and their
    // classes can still be read below.
    for (Unit* unit : {&first, &second, &station}) Stats().AddDestroyedUnit(*unit);

    EXPECT_EQ(Stats().GetDestroyedUnitCountByClass(*first.GetUnitClass()), 2);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByClass(*station.GetUnitClass()), 1);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Ship), 2);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Station), 1);
    // The two ships share one key, so three units leave two entries.
    EXPECT_EQ(Stats().GetDestroyedUnitsByType().size(), 2u);
}

TEST_F(EngineStatsTest, ARetiredFactionIsCountedByItsWholeTypeAndRecorded) {
    Faction& plain = AddFaction(FactionType::None, "Drifters");
    plain.factionType = FactionType::Trader | FactionType::Miner;  // a combined type is a key of its own
    Faction& counted = AddFaction(FactionType::None, "Ledgers");
    counted.factionType = FactionType::Trader;
    // Stats are created for this faction only. The other is recorded without them and must show
    // -1, which keeps an unknown count apart from a true zero such as the ships lost here.
    counted.CreateStats();
    counted.Stats->RecordShipBuilt(*Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
    // Set before either faction is added, because the record takes its time of retirement from the
    // clock at that moment.
    Engine().ScenarioElapsedTime = 120;
    Stats().AddRetiredFaction(plain);
    Stats().AddRetiredFaction(counted);

    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader | FactionType::Miner), 1);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader), 1);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Miner), 0);
    const auto& infos = Stats().GetRetiredFactionInfos();
    // The assert ends the test before the indexing below could read past a shorter list. Entries
    // stand in the order of retirement, so index 0 is the faction without stats.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].Name, plain.GetLongNameElseShort());
    EXPECT_EQ(infos[0].NumShipsBuilt, -1);
    EXPECT_EQ(infos[0].NumShipsLost, -1);
    EXPECT_EQ(infos[1].TimeOfRetire, 120);
    EXPECT_EQ(infos[1].NumShipsBuilt, 1);
    EXPECT_EQ(infos[1].NumShipsLost, 0);
}

// The game's own events feed the statistics: factories, trades, mining, trimming, damage, kills and retirements.
class EngineStatsFeed : public EngineStatsTest {
protected:
    // The unit must have a cargo bay, as the component is used without a check.
    static int Held(const Unit& unit, const CargoClass& cargo) {
        return unit.GetCargoBayComponent()->GetCountOf(cargo);
    }

    // Members are initialised after the base fixture is constructed and in the order they are
    // declared, so the engine is there when the sector is made, and the sector comes before the
    // faction.
    Sector& home = AddSector("Home");
    Faction& strangers = AddFaction();
};

TEST_F(EngineStatsFeed, AFactoryCountsItsInputsAsConsumedAndItsOutputsAsProduced) {
    Unit& brewery = AddStation("Brewery", home, strangers);
    CargoClass& grain = CargoClassNamed("FoodGrains");
    CargoClass& water = CargoClassNamed("PurifiedWater");
    CargoClass& ale = CargoClassNamed("PindolanAle");
    // Emptying the bay first makes the stock exact: 200 of each input and no ale, so any ale found
    // later was brewed during the test.
    brewery.GetCargoBayComponent()->RemoveAllCargo();
    brewery.GetCargoBayComponent()->SetCount(grain, 200);
    brewery.GetCargoBayComponent()->SetCount(water, 200);
    Engine().SetActiveSector(home);
    // Time for about three runs with some to spare. The exact number of finished runs does not
    // matter, because the checks compare the records with what the bay holds.
    FastForward(brewery.GetComponents()->FactoryComponent->GetItems().front().GetProfile().ProductionTime * 3 + 10);

    ASSERT_GT(Held(brewery, ale), 0);
    const StatsCargo& made = Stats().GetCargoStats(ale.UniqueId);
    // Trimmed ale has left the bay too, so it comes off what was made. If 30 were brewed and 5
    // trimmed, 25 are held and 30 - 5 agrees. The count is widened so that the product is taken in
    // 64 bits.
    EXPECT_EQ(made.ProducedValue - made.TrimmedValue, std::int64_t{Held(brewery, ale)} * ale.BasePrice);
    for (const CargoClass* input : {&grain, &water}) {
        const StatsCargo& used = Stats().GetCargoStats(input->UniqueId);
        EXPECT_GT(used.ConsumedValue, 0) << input->ClassName;
        // An input leaves the bay by being used or by being trimmed, so the two together must
        // explain whatever is missing from 200.
        EXPECT_EQ(used.ConsumedValue + used.TrimmedValue, std::int64_t{200 - Held(brewery, *input)} * input->BasePrice)
            << input->ClassName;
    }
    EXPECT_EQ(Stats().GetAllCargoStats().ProducedValue, made.ProducedValue);
}

TEST_F(EngineStatsFeed, AFactionsTradesCountAsBoughtAndSoldAndThePlayersDoNot) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Unit& market = AddStation("TradeStation", home, strangers);
    market.GetCargoBayComponent()->SetCount(grain, 50);
    Unit& hauler = AddShip("HaulerA", home, AddFaction(FactionType::Trader, "Carriers"), {600, 0, 0});
    Unit& own = AddShip("HaulerA", home, PlayerFaction(), {-600, 0, 0});
    AddPlayer(own);

    ActiveTradeOrder::ExchangeCargo(hauler, market, grain, -5);  // the hauler buys five
    ActiveTradeOrder::ExchangeCargo(hauler, market, grain, 2);   // and sells two back
    // If the player's four each way were counted, the record would show nine bought and six sold
    // instead of five and two.
    ActiveTradeOrder::ExchangeCargo(own, market, grain, -4);
    ActiveTradeOrder::ExchangeCargo(own, market, grain, 4);

    const StatsCargo& record = Stats().GetCargoStats(grain.UniqueId);
    EXPECT_EQ(record.BoughtByAIValue, 5 * grain.BasePrice);
    // The market belongs to a faction as well, yet its side of a deal is not booked: the five it
    // handed to the hauler do not appear as sold.
    EXPECT_EQ(record.SoldByAIValue, 2 * grain.BasePrice);
    EXPECT_DOUBLE_EQ(record.BoughtByAIVolume, grain.Volume * 5.0f);
    EXPECT_EQ(Held(hauler, grain), 3);
}

TEST_F(EngineStatsFeed, MiningAndTrimmingCountTheOreBrokenOffAndTheStockThrownAway) {
    Unit& rock = AddUnit("Space/AsteroidTypeA", home);
    Asteroid& asteroid = *rock.GetAsteroid();
    // Far more than the three taken below, so the asteroid is not depleted by the call.
    asteroid.RemainingYield = 100;
    CargoClass& ore = *asteroid.GetRandomCargoYieldType();
    asteroid.DecreaseYieldAndDestroyIfDepleted(ore, 3);
    EXPECT_EQ(Stats().GetCargoStats(ore.UniqueId).MinedValue, 3 * ore.BasePrice);

    Unit& market = AddStation("TradeStation", home, strangers, {0, 0, 3000});
    CargoBayComponent& hold = *market.GetCargoBayComponent();
    // Takes whichever cargo comes first in the market's own stock table, so the test does not
    // depend on what this station deals in.
    const auto& [cargoId, levels] = *market.GetCargoTrader()->GetStockLevels().begin();
    CargoClass& stocked = *Engine().GetCargoClassById(cargoId);
    hold.RemoveAllCargo();
    // Fills the bay with this one cargo, rounded down to whole items so that it fits. That puts
    // the stock high enough for Trim to have something to throw away.
    hold.SetCount(stocked, FloorToInt(hold.GetCapacity() / stocked.Volume));
    const int before = Held(market, stocked);
    ASSERT_TRUE(TraderCargoTrimmer::Trim(*market.GetCargoTrader()));
    // Without a real drop in stock the equation below would hold as zero equals zero.
    ASSERT_LT(Held(market, stocked), before);
    EXPECT_EQ(Stats().GetCargoStats(cargoId).TrimmedValue,
              std::int64_t{before - Held(market, stocked)} * stocked.BasePrice);
    EXPECT_EQ(Stats().GetAllCargoStats().TrimmedValue, Stats().GetCargoStats(cargoId).TrimmedValue);
}

TEST_F(EngineStatsFeed, DamageToShieldsAndHullsAndTheUnitsKilledAreTotalled) {
    Unit& ship = AddShip("HornetA", home, strangers);
    // Far more damage than the ship can take, so one hit goes through the shields, into the hull
    // and kills. The totals are compared with the returned split, since neither part need equal
    // the damage put in.
    const UnitDamageInfo hit =
        ship.GetDestructable()->ApplyDamage({0, 0, 100}, {}, {}, DamageDirectType::Direct, {.Damage = 100000});
    ASSERT_GT(hit.ShieldDamage, 0);
    ASSERT_GT(hit.HullDamage, 0);
    EXPECT_DOUBLE_EQ(Stats().TotalShieldDamageReceived, hit.ShieldDamage);
    EXPECT_DOUBLE_EQ(Stats().TotalHullDamageReceived, hit.HullDamage);
    // Destroyed is a state of the unit here and not the end of the object, which is still asked
    // for its class below.
    EXPECT_TRUE(ship.GetDestructable()->IsDestroyed());
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Ship), 1);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByClass(*ship.GetUnitClass()), 1);
}

TEST_F(EngineStatsFeed, ARetiringFactionIsRecorded) {
    Faction& leaving = AddFaction(FactionType::Trader, "Leavers");
    // Copied beforehand, so that the check does not read the name from a faction that has already
    // retired.
    const std::string name = leaving.GetLongNameElseShort();
    FactionRetirer::RetireFaction(leaving);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader), 1);
    ASSERT_EQ(Stats().GetRetiredFactionInfos().size(), 1u);
    EXPECT_EQ(Stats().GetRetiredFactionInfos()[0].Name, name);
}

// Every change of an NPC's credits is booked by its cause, so that the flows add up to the change: a payment beyond
// the payer's credits books what it could not take, a retiring faction books what it takes away, the player's own
// transactions are not booked, and each is kept by the faction's type as well.
TEST_F(EngineStatsFeed, EveryChangeOfAnNpcsCreditsIsBookedByItsCause) {
    Faction& miners = AddFaction(FactionType::Miner, "Diggers");
    Faction& traders = AddFaction(FactionType::Trader, "Carriers");
    miners.SetCredits(1000);
    traders.SetCredits(5000);
    // The miners hold 1000, so 2000 of this cannot be taken. The purchase is still booked in full
    // as -3000 and the shortfall as +2000 under Unpaid, which adds up to the real change of -1000.
    miners.ApplyTransaction(-3000, FactionTransactionType::ShipPurchase);
    traders.ApplyTransaction(700, FactionTransactionType::Tax);
    AddPlayer(AddShip("HornetA", home, PlayerFaction()));
    PlayerFaction().ApplyTransaction(-400, FactionTransactionType::ShipPurchase);
    // The traders hold 5000 + 700 = 5700 by now, and retiring books all of it as -5700. Together
    // with the tax that makes -5000, the credits they were given at the start.
    FactionRetirer::RetireFaction(traders);

    const auto& byKind = Stats().GetNpcCreditsByTransaction();
    EXPECT_EQ(byKind.at(FactionTransactionType::ShipPurchase), -3000);
    EXPECT_EQ(byKind.at(FactionTransactionType::Tax), 700);
    const auto& outside = Stats().GetNpcCreditsOutsideTransactions();
    EXPECT_EQ(outside.at("Unpaid"), 2000);
    EXPECT_EQ(outside.at("Retired"), -5700);
    // Uses count because at would throw for a key that was never booked.
    EXPECT_EQ(outside.count("Unheld"), 0u);

    const auto& byType = Stats().GetNpcCreditsByFactionType();
    EXPECT_EQ(byType.at(FactionType::Miner).at("ShipPurchase") + byType.at(FactionType::Miner).at("Unpaid"),
              -1000);  // what the miners held
    EXPECT_EQ(byType.at(FactionType::Trader).at("Tax") + byType.at(FactionType::Trader).at("Retired"), -5000);
}
