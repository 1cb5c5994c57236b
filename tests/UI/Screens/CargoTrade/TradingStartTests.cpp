/*
 * Starts a sandbox game for each pair of role and seed in a table and checks what can be traded in
 * the sector where the player's unit stands. The fixture builds the scenario request from the test
 * parameter, so the world is already loaded when the test body runs. The body walks the traders
 * once, gathers goods on sale and goods wanted, then hands the goods on sale to a price list. That
 * second stage relies on the first: with nothing gathered, the price list loop has nothing to
 * check.
 */
#include <set>

#include "Engine/Cargo/CargoClass.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Scenario/UniverseWorld.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Support/BootedTest.h"
#include "UI/Screens/CargoTrade/CargoPricesScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeHelper.h"

// A player who starts out to trade finds goods to buy and buyers for goods in the home sector, and the cargo price
// list names, for each good on sale there, a seller that the player knows the way to.

namespace {

struct TradingStart {
    // Used twice: as the last part of the game type's content path and as the start of the test's
    // name.
    const char* Role;
    int Seed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TradingStart; without it a failure would show the parameter as raw bytes.
void PrintTo(const TradingStart& start, std::ostream* stream) { *stream << start.Role << " on seed " << start.Seed; }

class TradingStartTest : public BootedTest, public testing::WithParamInterface<TradingStart> {
protected:
    void SetUp() override {
        BootedTest::SetUp();
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = GetParam().Seed;
        request->GameTypeInfo =
            Content::Require<UniverseGameTypeInfo>(std::string("Prefabs/WorldData/GameTypes/") + GetParam().Role);
        StartScenario(request);
        // A fatal failure in SetUp keeps the test body from running, so the body never works on a
        // world that failed to load.
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }
};

TEST_P(TradingStartTest, TheHomeSectorSellsAndBuysThreeGoodsAndThePriceListKnowsASellerOfEach) {
    const Ref<Faction> player = Engine().GetLocalFaction();
    const Ref<Sector> home = Engine().GetPlayerUnit()->GetSector();
    std::set<std::string> onSale, wanted;
    std::vector<Ref<CargoClass>> onSaleClasses;
    for (const Ref<CargoTrader>& trader : Engine().Traders) {
        const Ref<Unit> station = trader ? trader->GetUnit() : nullptr;
        // Null entries, traders without a unit, units in other sectors and places where nobody can
        // dock are all passed over.
        if (!station || station->GetSector() != home || !station->IsDockable()) continue;
        for (const int id : trader->GetSoldCargoClasses()) {
            const Ref<CargoClass> cargo = Engine().GetCargoClassById(id);
            int price = 0;
            // Equipment and deployables don't count as trade goods here. The price itself is not
            // looked at; what matters is whether a price for one unit can be had.
            if (!cargo || cargo->IsEquipment || cargo->IsDeployable ||
                !CargoTradeHelper::GetBuyPrice(player, station, cargo, 1, price))
                continue;
            // A good that is listed but out of stock counts only if the trader has an infinite
            // supply of it.
            if (UnitExtensions::GetCargoCountOf(*station, *cargo) <= 0 && !trader->HasInfiniteOf(*cargo)) continue;
            // The set decides by class name whether the good is new, so one sold at two stations
            // enters the vector once and is checked once below.
            if (onSale.insert(cargo->ClassName).second) onSaleClasses.push_back(cargo);
        }
        for (const int id : trader->GetBoughtCargoClasses()) {
            const Ref<CargoClass> cargo = Engine().GetCargoClassById(id);
            int price = 0;
            // Buyers need no stock check: a price for one unit is enough to count the good as
            // wanted.
            if (cargo && !cargo->IsEquipment && !cargo->IsDeployable &&
                CargoTradeHelper::GetSellPrice(player, station, cargo, 1, price))
                wanted.insert(cargo->ClassName);
        }
    }
    // These are non-fatal, so a shortage still lets the price list be checked, and the message
    // names the goods that were found.
    EXPECT_GE(onSale.size(), 3u) << testing::PrintToString(onSale);
    EXPECT_GE(wanted.size(), 3u) << testing::PrintToString(wanted);

    const Ref<CargoPriceItemList> sellers = NewSceneObject<CargoPriceItemList>();
    sellers->TradeType = TradeType::Sell;
    for (const Ref<CargoClass>& cargo : onSaleClasses) {
        const auto listed = sellers->GetTraders(cargo);
        // One row with a gate distance is enough. An empty list fails too, since any_of is false
        // on an empty range.
        EXPECT_TRUE(std::ranges::any_of(listed, [](const auto& row) { return row->GateDist.has_value(); }))
            << cargo->ClassName << " has no seller on the price list that the player can reach";
    }
}

constexpr TradingStart TradingStarts[] = {{"Merchant", 3},
                                          {"Merchant", 6},
                                          {"Merchant", 10},
                                          {"MerchantFleetCaptain", 3},
                                          {"MerchantFleetCaptain", 6},
                                          {"MerchantFleetCaptain", 10},
                                          {"Newcomer", 3},
                                          {"Newcomer", 6},
                                          {"Newcomer", 10},
                                          {"Citizen", 3},
                                          {"Citizen", 6},
                                          {"Citizen", 10}};

INSTANTIATE_TEST_SUITE_P(Roles, TradingStartTest, testing::ValuesIn(TradingStarts),
                         [](const testing::TestParamInfo<TradingStart>& info) {
                             // Gives names such as MerchantOnSeed3. GoogleTest needs them unique
                             // and free of spaces and punctuation, so a pair may appear only once
                             // in the table.
                             return std::string(info.param.Role) + "OnSeed" + std::to_string(info.param.Seed);
                         });

}  // namespace
