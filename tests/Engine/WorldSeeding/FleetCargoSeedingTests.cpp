#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Units/Unit.h"
#include "Support/BootedTest.h"

class FleetCargoSeedingTest : public BootedTest {
protected:
    void StartSandbox(int seed) {
        const auto request = std::make_shared<ScenarioLoadData>();
        request->scenarioInfo = Game().SandboxScenarioInfo;
        request->CustomSeed = seed;
        StartScenario(request);
        ASSERT_FALSE(CurrentWorld().LoadFailed);
    }

    static int CountAboard(const Fleet& fleet, CargoClass& cargo) {
        int count = 0;
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
            if (pilot->GetCurrentUnit() && pilot->GetCurrentUnit()->GetCargoBayComponent()) count += pilot->GetCurrentUnit()->GetCargoBayComponent()->GetCountOf(cargo);
        return count;
    }
};

TEST_F(FleetCargoSeedingTest, SomeTradersOfANewSandboxAreAlreadyOnTheirWayToSellALoad) {
    StartSandbox(31);
    int trading = 0, selling = 0;
    for (const Ref<Faction>& faction : Engine().GetFactions()) {
        if (!faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            const Ref<ActiveAutonomousTradeOrder> order = fleet->GetActiveOrder().As<ActiveAutonomousTradeOrder>();
            if (!order) continue;
            ++trading;
            if (order->GetCurrentState() != ActiveTradeOrderState::GoSell) continue;
            ++selling;
            ASSERT_TRUE(order->GetTradeRoute()) << fleet->GetObject().GetName();
            EXPECT_GT(CountAboard(*fleet, *order->GetTradeRoute()->cargoClass), 0) << fleet->GetObject().GetName() << " goes to sell nothing";
        }
    }
    ASSERT_GT(trading, 3);
    EXPECT_GT(selling, 0);
    EXPECT_LT(selling, trading) << "the load goes to some traders, not all";
}
