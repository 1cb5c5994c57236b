/*
 * Checks that AI fleets in a new sandbox start in the middle of their work. Some traders must
 * already be heading to a sale with the goods aboard, and miners must have a target, with ore in
 * the hold when the settings ask for it. Both tests walk all AI factions and their fleets, reading
 * the active order and the cargo bays of the ships the pilots are in.
 */
#include <set>

#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Asteroids/AsteroidClass.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/AITradeRoute.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Scenario/ScenarioInfo.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Units/Unit.h"
#include "Engine/WorldSeeding/WorldSeedSettings.h"
#include "Platform/Content/Content.h"
#include "Support/SeededSandboxTest.h"

class FleetCargoSeedingTest : public SeededSandboxTest {
protected:
    // Adds up one cargo class over the fleet. Pilots without a ship, and ships without a cargo
    // bay, count as nothing.
    static int CountAboard(const Fleet& fleet, CargoClass& cargo) {
        int count = 0;
        for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots())
            if (pilot->GetCurrentUnit() && pilot->GetCurrentUnit()->GetCargoBayComponent())
                count += pilot->GetCurrentUnit()->GetCargoBayComponent()->GetCountOf(cargo);
        return count;
    }
};

TEST_F(FleetCargoSeedingTest, SomeTradersOfANewSandboxAreAlreadyOnTheirWayToSellALoad) {
    StartSandbox(31);
    int trading = 0, selling = 0;
    for (const Ref<Faction>& faction : Engine().GetFactions()) {
        if (!faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            // The cast gives an empty ref for another kind of order, so only trading fleets are
            // counted.
            const Ref<ActiveAutonomousTradeOrder> order = fleet->GetActiveOrder().As<ActiveAutonomousTradeOrder>();
            if (!order) continue;
            ++trading;
            if (order->GetCurrentState() != ActiveTradeOrderState::GoSell) continue;
            ++selling;
            // An assertion, since the next check reads the cargo class from the route.
            ASSERT_TRUE(order->GetTradeRoute()) << fleet->GetObject().GetName();
            EXPECT_GT(CountAboard(*fleet, *order->GetTradeRoute()->cargoClass), 0)
                << fleet->GetObject().GetName() << " goes to sell nothing";
        }
    }
    // With too few traders, the comparison of selling with trading below would mean little.
    ASSERT_GT(trading, 3);
    EXPECT_GT(selling, 0);
    EXPECT_LT(selling, trading) << "the load goes to some traders, not all";
}

namespace {

// Ore aboard the ships of AI fleets, and how many running mine orders have a target.
struct MiningCensus {
    int ore = 0;
    int mining = 0;
    int targeted = 0;
};

// Works in two passes. The first collects each cargo class that some asteroid in the world yields,
// so the test needs no list of ores. The second goes through the AI fleets, counting mine orders
// and those with a target, and adds up the cargo whose class is in that set. Ore in any AI fleet
// counts, not just in mining ones.
MiningCensus TakeMiningCensus(EngineKVO& engine) {
    std::set<const CargoClass*> ores;
    for (const Ref<Sector>& sector : engine.GetSectors())
        for (const Ref<Unit>& unit : sector->GetUnitsByType(UnitType::Asteroid))
            if (unit->GetAsteroid() && unit->GetAsteroid()->asteroidClass)
                for (const AsteroidYieldItem& item : unit->GetAsteroid()->asteroidClass->AsteroidYieldItems)
                    ores.insert(item.cargoClass.Get());
    MiningCensus census;
    for (const Ref<Faction>& faction : engine.GetFactions()) {
        if (!faction->IsAIFactionType()) continue;
        for (const Ref<Fleet>& fleet : faction->GetFleets()) {
            if (const Ref<ActiveMineOrder> order = fleet->GetActiveOrder().As<ActiveMineOrder>()) {
                ++census.mining;
                if (order->GetMineTarget()) ++census.targeted;
            }
            for (const Ref<NpcPilot>& pilot : fleet->GetNpcPilots())
                if (const Ref<Unit> ship = pilot->GetCurrentUnit(); ship && ship->GetCargoBayComponent())
                    for (const CargoBayItem& item : ship->GetCargoBayComponent()->GetCargos())
                        if (ores.contains(item.cargoClass.Get())) census.ore += item.Quantity;
        }
    }
    return census;
}

}  // namespace

TEST_F(FleetCargoSeedingTest, MinersStartWithATargetAndSomeAlreadyFullOfItsOre) {
    // Both runs use seed 33 and differ only in this probability. At 0, miners should get a target
    // but no seeded load.
    StartSandbox(33, "MineOrderSeederSettings: {ProbabilityOfSellingCargo: 0}");
    const MiningCensus targeting = TakeMiningCensus(Engine());
    ASSERT_GT(targeting.mining, 0);
    // Equality means that not one running mine order lacks a target; the assertion above rules out
    // 0 equal to 0.
    EXPECT_EQ(targeting.targeted, targeting.mining) << "every miner should have been given an asteroid";
    StartSandbox(33, "MineOrderSeederSettings: {ProbabilityOfSellingCargo: 1}");
    const MiningCensus loaded = TakeMiningCensus(Engine());
    // The first run may hold some ore already, so the gain is what counts: with 40 units there,
    // this run needs at least 51.
    EXPECT_GT(loaded.ore, targeting.ore + 10);
}
