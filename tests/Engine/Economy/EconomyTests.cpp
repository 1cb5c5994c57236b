#include <set>
#include <stdexcept>
#include <vector>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoFactoryProfile.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Support/BootedTest.h"

namespace {

class EconomyChainTest : public BootedTest {};

// Goods come from a recipe, a rock or a wreck, and each is used up by a recipe somewhere: no good piles up unsold,
// and none can only be bought.
TEST_F(EconomyChainTest, EveryTradedGoodHasAProducerAndAConsumer) {
    StartScene("from: Scenes/_World");
    std::set<int> produced, consumed;
    for (const Ref<CargoClass>& salvage : Settings().LootableCargoClasses) produced.insert(salvage->UniqueId);
    for (const Ref<UnitClass>& unitClass : Engine().GetUnitClasses()) {
        const Ref<UnitCargoFactory> factory =
            unitClass->UnitPrefab->GetObject().GetComponentInChildren<UnitCargoFactory>(Inactive::Include);
        if (!factory || !factory->cargoFactoryProfile) continue;
        for (const CargoFactoryProfileItem& recipe : factory->cargoFactoryProfile->Items) {
            EXPECT_GT(recipe.ProductionTime, 0) << unitClass->GetDebugName();
            for (const auto& input : recipe.Inputs) consumed.insert(input.cargoClass->UniqueId);
            for (const auto& output : recipe.Outputs) produced.insert(output.cargoClass->UniqueId);
        }
    }
    int goods = 0;
    for (const Ref<CargoClass>& cargo : Engine().GetCargoClasses()) {
        if (!cargo->IsTraded || cargo->IsEquipment || cargo->IsDeployable || cargo->IsReserved || cargo->RelatedPrefab)
            continue;
        SCOPED_TRACE(cargo->ClassName);
        ++goods;
        EXPECT_GT(cargo->BasePrice, 0);
        EXPECT_TRUE(cargo->IsOre || produced.contains(cargo->UniqueId)) << "nobody makes it";
        EXPECT_TRUE(consumed.contains(cargo->UniqueId)) << "nobody uses it";
    }
    EXPECT_GE(goods, 20);
}

// The band over which a price moves, in items: halves round to even, and the smallest holds still have a band.
TEST(MarketStockTest, TheBandsOfAMaximumRoundHalfToEven) {
    const EngineEconomySettings economy;  // a quarter, two fifths and three quarters of the maximum
    struct Case {
        int Maximum, LowStockMin, LowStock, HighStock;
    };
    for (const Case& c : {Case{100, 25, 40, 75}, {10, 2, 4, 8}, {2, 0, 1, 2}, {1, 0, 0, 1}, {0, 0, 0, 0}}) {
        const CargoTraderStockLevels levels = CargoTrader::CreateStockLevels(c.Maximum, economy, true, false);
        EXPECT_EQ(levels.LowStockMin, c.LowStockMin) << c.Maximum;
        EXPECT_EQ(levels.LowStock, c.LowStock) << c.Maximum;
        EXPECT_EQ(levels.HighStock, c.HighStock) << c.Maximum;
        EXPECT_EQ(levels.HighStockMax, c.Maximum);
        EXPECT_TRUE(levels.Bought);
        EXPECT_FALSE(levels.Sold);
    }
}

// A market's bands are kept by cargo id in rising order, whatever order the classes came in; a class set twice keeps
// its last bands, and one never set has none.
TEST(MarketStockTest, TheBandsOfAMarketAreFoundByCargoInRisingOrder) {
    CargoTraderStockTable table;
    table.Set(7, {0, 0, 0, 1, false, true});
    for (const int id : {40, 7, 19, 3, 55}) table.Set(id, {id, id + 1, id + 2, id * 10, true, false});
    std::vector<int> ids;
    for (const auto& [id, levels] : table) {
        ids.push_back(id);
        EXPECT_EQ(levels.HighStockMax, id * 10);
    }
    EXPECT_EQ(ids, (std::vector{3, 7, 19, 40, 55}));
    for (const int id : ids) {
        ASSERT_TRUE(table.Find(id)) << id;
        EXPECT_EQ(table.Find(id)->LowStockMin, id);
        EXPECT_EQ(&table.At(id), table.Find(id));
    }
    for (const int id : {0, 4, 20, 56}) {
        EXPECT_FALSE(table.Find(id)) << id;
        EXPECT_THROW(table.At(id), std::out_of_range) << id;
    }
}

}  // namespace
