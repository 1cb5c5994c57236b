#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/FactionStats.h"
#include "Support/GameTest.h"

class EngineStatsTest : public GameTest {
protected:
    EngineStats& Stats() { return *Engine().Stats; }
};

TEST_F(EngineStatsTest, AFreshGameCountsNothingAndKeepsOneRecordForEachCargo) {
    for (const Ref<CargoClass>& cargo : Engine().GetCargoClasses()) {
        const StatsCargo& record = Stats().GetCargoStats(cargo->UniqueId);
        EXPECT_EQ(record.CargoType, cargo);
        EXPECT_EQ(record.Produced.Value, 0);
    }
    EXPECT_FALSE(Stats().GetAllCargoStats().CargoType);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Ship), 0);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader), 0);
    EXPECT_EQ(Stats().GetShipsBuiltByAI(), 0);
    EXPECT_EQ(Stats().TotalHullDamageReceived, 0);
}

TEST_F(EngineStatsTest, CargoCountsInItsOwnRecordAndInTheTotal) {
    const CargoClass& ore = CargoClassNamed("IronOre");
    const CargoClass& water = CargoClassNamed("PurifiedWater");
    Stats().AddCargoProduced(ore, 3);
    Stats().AddCargoProduced(water, 2);
    Stats().AddCargoMined(ore, 1);
    Stats().AddCargoSoldByAI(water, 4);

    const StatsCargo& oreRecord = Stats().GetCargoStats(ore.UniqueId);
    EXPECT_DOUBLE_EQ(oreRecord.Produced.Volume, ore.Volume * 3.0f);
    EXPECT_EQ(oreRecord.Produced.Value, 3 * ore.BasePrice);
    EXPECT_EQ(oreRecord.Mined.Value, ore.BasePrice);
    EXPECT_EQ(oreRecord.SoldByAI.Value, 0);
    EXPECT_EQ(oreRecord.Consumed.Volume, 0);

    const StatsCargo& all = Stats().GetAllCargoStats();
    EXPECT_DOUBLE_EQ(all.Produced.Volume, double{ore.Volume * 3.0f} + double{water.Volume * 2.0f});
    EXPECT_EQ(all.Produced.Value, 3 * ore.BasePrice + 2 * water.BasePrice);
    EXPECT_EQ(all.SoldByAI.Value, 4 * water.BasePrice);
    EXPECT_EQ(all.Mined.Value, ore.BasePrice);
}

TEST_F(EngineStatsTest, DestroyedUnitsCountByClassAndByType) {
    Sector& home = AddSector("Home");
    Unit& first = AddShip("HornetA", home);
    Unit& second = AddShip("HornetA", home, {}, {500, 0, 0});
    Unit& station = AddStation("TradeStation", home, {}, {0, 0, 3000});
    for (Unit* unit : {&first, &second, &station}) Stats().AddDestroyedUnit(*unit);

    EXPECT_EQ(Stats().GetDestroyedUnitCountByClass(*first.GetUnitClass()), 2);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByClass(*station.GetUnitClass()), 1);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Ship), 2);
    EXPECT_EQ(Stats().GetDestroyedUnitCountByType(UnitType::Station), 1);
    EXPECT_EQ(Stats().GetDestroyedUnitsByType().size(), 2u);
}

TEST_F(EngineStatsTest, ARetiredFactionIsCountedByItsWholeTypeAndRecorded) {
    Faction& plain = AddFaction(FactionType::None, "Drifters");
    plain.factionType = FactionType::Trader | FactionType::Miner;  // a combined type is a key of its own
    Faction& counted = AddFaction(FactionType::None, "Ledgers");
    counted.factionType = FactionType::Trader;
    counted.CreateStats();
    counted.Stats->RecordShipBuilt(*Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Ships/HornetA"));
    Engine().ScenarioElapsedTime = 120;
    Stats().AddRetiredFaction(plain);
    Stats().AddRetiredFaction(counted);

    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader | FactionType::Miner), 1);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Trader), 1);
    EXPECT_EQ(Stats().GetRetiredFactionCount(FactionType::Miner), 0);
    const auto& infos = Stats().GetRetiredFactionInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].Name, plain.GetLongNameElseShort());
    EXPECT_EQ(infos[0].NumShipsBuilt, -1);
    EXPECT_EQ(infos[0].NumShipsLost, -1);
    EXPECT_EQ(infos[1].TimeOfRetire, 120);
    EXPECT_EQ(infos[1].NumShipsBuilt, 1);
    EXPECT_EQ(infos[1].NumShipsLost, 0);
}
