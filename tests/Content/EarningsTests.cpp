// What a peaceful start earns in the prepared universe: half an hour of trade by the ship's own autopilot, as a player
// who gives the ship the order to trade and lets it choose its runs. Each role should then be worth a better ship of
// its own kind: its credits, its cargo and its present ship, sold, against the better ship's price.

#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Scenario/UniverseGameTypeInfo.h"
#include "Engine/Units/UnitClass.h"
#include "Support/BootedTest.h"

struct PeacefulStart {
    const char* Role;
    const char* BetterShip;
};

constexpr PeacefulStart PeacefulStarts[] = {{"Newcomer", "HornetX"}, {"Merchant", "HaulerH"}};

class Earnings : public BootedTest, public testing::WithParamInterface<PeacefulStart> {};

// Half an hour of play for each of two universes is a minute of the optimised build, and many under the sanitizers,
// which have nothing to add to a question of prices.
#ifdef VELTRANE_RELEASE
TEST_P(Earnings, HalfAnHourOfTradeIsWorthABetterShip) {
    const auto [role, betterShip] = GetParam();
    const int price =
        Content::Require<UnitClass>(std::string("Prefabs/WorldData/UnitClasses/Ships/") + betterShip)->SaleCost;
    for (const int seed : {5, 6}) {
        const auto request = std::make_shared<UniverseScenarioData>();
        request->scenarioInfo = Game().GetScenarioInfoById(WorldBase::Scenario_Unchartered);
        request->CustomSeed = seed;
        request->GameTypeInfo =
            Content::Require<UniverseGameTypeInfo>(std::string("Prefabs/WorldData/GameTypes/") + role);
        StartScenario(request);
        SkipIntro();
        const Ref<Unit> ship = Engine().GetPlayerUnit();
        const Faction& us = *Engine().GetLocalFaction();
        const auto worth = [&] { return us.GetCredits() + ship->CalculateCurrentMoneyValue(true, true); };
        EXPECT_LT(worth(), price) << role << " " << seed;  // or there is nothing to earn

        Fleet& fleet = OrdersHelper::FindOrCreateNpcAndFleetAndPilotShip(*ship);
        OrdersHelper::SetFleetOrder(fleet, *NewSceneObject<AutonomousTradeOrder>(), false);
        FastForward(30 * 60);
        ASSERT_TRUE(ship->IsValidAndNotDestroyed()) << role << " " << seed;
        EXPECT_GE(worth(), price) << role << " " << seed << ": " << us.GetCredits() << " Cr in hand";
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(PeacefulRoles, Earnings, testing::ValuesIn(PeacefulStarts),
                         [](const auto& start) { return std::string(start.param.Role); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Earnings);
