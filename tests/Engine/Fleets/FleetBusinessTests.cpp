#include "Common/Fleets/InsufficientCreditsMode.h"
#include "Engine/Asteroids/Asteroid.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Economy/CargoTrader.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"
#include "Engine/Fleets/ActiveOrders/ActiveAutonomousTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveCargoOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveRearmOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveRepairOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTradeOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveTransportPassengersOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/FleetOrders/CargoOrders.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/Searches/TimeSlicedSearch.h"
#include "Engine/Fleets/Searches/TradeSearchOperation.h"
#include "Engine/Fleets/Searches/UnitSearchOperation.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Support/ExpectedError.h"
#include "Support/FleetTest.h"

namespace {

void Damage(Unit& ship) { ship.GetDestructable()->SetHealthNormalized(0.4f); }

}  // namespace

using FleetBusiness = WatchedOrNotTest;
RUN_WATCHED_AND_NOT(FleetBusiness);

TEST_P(FleetBusiness, ATraderBuysCheapWaitsAndSellsDear) {
    Settings().AIDockPreferredCoolDownTime = 20;
    Faction& millers = AddFaction();
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Unit& farm = AddStation("Farm", home, them, {0, 0, 800});
    Unit& factory = AddStation("RationsFactory", home, millers, {1200, 0, 0});
    Hold(farm).SetCount(grain, farm.GetCargoTrader()->GetStockLevelsForCargo(grain)->HighStockMax);
    const int stock = Hold(farm).GetCountOf(grain);
    Fleet& fleet = Launch({"PioneerA"});
    RevealAll(us);
    Enqueue<AutonomousTradeOrder>(fleet);
    const ActiveTradeOrder& run = Start<ActiveTradeOrder>(fleet);
    const auto reaches = [&](ActiveTradeOrderState state) {
        return RunUntil([&] { return run.GetCurrentState() == state; }, 150);
    };

    ASSERT_TRUE(reaches(ActiveTradeOrderState::GoBuy));
    EXPECT_TRUE(Status(fleet).starts_with("Buy " + grain.GetShortNameIfAssigned() + " at [")) << Status(fleet);
    ASSERT_TRUE(reaches(ActiveTradeOrderState::PostBuy));
    const int bought = fleet.GetCargoCount(grain);
    EXPECT_GT(bought, 0);
    EXPECT_EQ(Hold(farm).GetCountOf(grain), stock - bought);
    EXPECT_GT(them.GetCredits(), 100'000);
    FastForward(15);
    EXPECT_TRUE(fleet.AllUnitsAtDock(farm));

    ASSERT_TRUE(reaches(ActiveTradeOrderState::PostSell));
    EXPECT_EQ(Hold(factory).GetCountOf(grain), bought);
    EXPECT_LT(millers.GetCredits(), 100'000);
    EXPECT_GT(us.GetCredits(), 100'000);
}

TEST_P(FleetBusiness, AMinerFillsItsHoldSellsTheOreAndStartsAgain) {
    Settings().AIDockPreferredCoolDownTime = 5;
    AddUnit("Space/AsteroidTypeH", home, {}, {0, 0, 400});
    AddUnit("Space/AsteroidTypeH", home, {}, {-400, 0, 300});
    AddStation("Refinery", home, them, {1000, 0, 0});
    Fleet& fleet = Launch({"HaulerM"});
    fleet.GetLeaderUnit()->GetComponents()->CargoCapacity = 40;
    RevealAll(us);
    Enqueue<MineOrder>(fleet).SetCompletionMode(FleetOrderCompletionMode::Requeue);
    Enqueue<SellCargoOrder>(fleet).SetCompletionMode(FleetOrderCompletionMode::Requeue);

    ASSERT_TRUE(RunUntil([&] { return Status(fleet).starts_with("Mining "); }, 90)) << Status(fleet);
    ASSERT_TRUE(RunUntil([&] { return fleet.GetActiveOrder().Is<ActiveSellCargoOrder>(); }, 400))
        << fleet.CalculateCargoUsage();
    EXPECT_LT(fleet.GetFreeCargoSpace01(), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return fleet.GetActiveOrder().Is<ActiveMineOrder>(); }, 200)) << Status(fleet);
    EXPECT_GT(us.GetCredits(), 100'000);
    ASSERT_TRUE(RunUntil([&] { return Status(fleet).starts_with("Mining "); }, 120)) << Status(fleet);
    EXPECT_TRUE(fleet.GetLastOrder().Is<SellCargoOrder>());
}

// A fleet reaches an open point within its own radius of it, which for two ships is more than the gap between a
// mining position and its rock: one whose rock lies between it and its position must still stop outside the rock,
// since lasers that start inside it never strike it.
TEST_P(FleetBusiness, TwoMinersSentToMineFromAcrossTheirRockStopOutsideItAndMine) {
    Unit& rock = AddUnit("Space/AsteroidTypeH", home, {}, {0, 0, 300});
    Fleet& fleet = Launch({"HaulerM", "HaulerM"}, {-35, 0, 0});
    RevealAll(us);
    Enqueue<MineOrder>(fleet).ManualMineTarget = rock.GetAsteroid();
    ActiveMineOrder& run = Start<ActiveMineOrder>(fleet);
    ASSERT_TRUE(RunUntil([&] { return run.GetState() == ActiveMineOrderState::MoveToTarget; }, 5));
    // The nearest mining position beyond the rock, as the order may draw it on reaching the rock from this side.
    ASSERT_GT(DirectionFromYaw(0).z, 0.99f);
    run.SetAngleFromAsteroid(0);
    run.SetDistanceFromAsteroid(70);
    run.SetState(ActiveMineOrderState::Mining);
    run.ResetTargetPosition();

    // The lasers reach the rock from here already: what counts is where the fleet comes to rest, in frames as long as
    // a fast clock gives, and the ore it mines there.
    FastForward(60);
    const float rockRadius = rock.GetUnitClass()->GetShieldRingRadius();  // its collider fills its ring
    const auto fromRock = [&](const Vector3& at) { return Distance(at, rock.GetSectorPosition()); };
    EXPECT_GT(fromRock(fleet.GetSectorPosition()), rockRadius);
    for (const auto& ship : fleet.GetShips()) EXPECT_GT(fromRock(ship->GetUnit()->GetSectorPosition()), rockRadius);
    const float mined = fleet.CalculateCargoUsage();
    EXPECT_TRUE(RunUntil([&] { return fleet.CalculateCargoUsage() > mined; }, 60));
}

TEST_P(FleetBusiness, AScavengerFetchesTheBestContainerFirstAndRoamsOn) {
    const Ref<Unit> poor = AddContainer(home, "FoodGrains", 2, {900, 0, 0});
    const Ref<Unit> rich = AddContainer(home, "Diamond", 40, {-1200, 0, 0});
    Fleet& fleet = Launch({"HaulerA"});
    RevealAll(us);
    Enqueue<ScavengeOrder>(fleet);

    ASSERT_TRUE(RunUntil([&] { return !rich; }, 200));
    EXPECT_TRUE(poor);
    EXPECT_EQ(fleet.GetCargoCount(CargoClassNamed("Diamond")), 40);
    ASSERT_TRUE(RunUntil([&] { return !poor; }, 300));
    EXPECT_TRUE(RunUntil(
        [&] { return fleet.GetActiveOrder().Is<ActiveScavengeOrder>() && fleet.GetNavTarget().IsActive; }, 20));

    Hold(*fleet.GetLeaderUnit())
        .AddToCargo(CargoClassNamed("Ice"), Hold(*fleet.GetLeaderUnit()).GetFreeSpaceFor(CargoClassNamed("Ice")));
    Enqueue<DisposeCargoOrder>(fleet);
    ASSERT_TRUE(RunOrders(fleet, 20));
    EXPECT_EQ(fleet.CalculateCargoUsage(), 0);
}

// A container of nothing, which a damaged save leaves where its cargo class is one the game lacks, is passed over by
// the scavenger's search and by its pilot's own look round, and the container of goods beside it is taken.
TEST_P(FleetBusiness, AContainerOfNothingIsPassedOverByTheSearchAndThePilot) {
    Unit& nothing = AddContainer(home, "Diamond", 40, {-1200, 0, 0});
    nothing.CargoComponent->SetCargoClass({});
    const Ref<Unit> goods = AddContainer(home, "Diamond", 10, {-1200, 0, 60});
    Fleet& fleet = Launch({"HaulerA"});
    fleet.Settings->CargoCollectionPreference = FleetCargoCollectionPreference::TradableCargo;
    RevealAll(us);
    Enqueue<ScavengeOrder>(fleet);

    ASSERT_TRUE(RunUntil([&] { return !goods; }, 200));
    EXPECT_EQ(fleet.GetCargoCount(CargoClassNamed("Diamond")), 10);
    FastForward(30);
    EXPECT_TRUE(nothing.IsValidAndNotDestroyed());
}

// Each search after the first takes several frames among several containers, stepped by the order's own update.
TEST_P(FleetBusiness, AScavengerSearchesAgainAmongManyContainersOnceItHasTheBest) {
    const Ref<Unit> rich = AddContainer(home, "Diamond", 40, {-1200, 0, 0});
    std::vector<Ref<Unit>> poor;
    for (int i = 0; i < 4; ++i) poor.push_back(AddContainer(home, "FoodGrains", 2, {900.f + 150 * i, 0, 0}));
    Fleet& fleet = Launch({"HaulerA"});
    RevealAll(us);
    Enqueue<ScavengeOrder>(fleet);

    ASSERT_TRUE(RunUntil([&] { return !rich; }, 200));
    EXPECT_TRUE(RunUntil(
        [&] { return std::ranges::any_of(poor, [](const Ref<Unit>& container) { return !container; }); }, 300));
}

// A fleet halts farther from its goal the more ships it has, and its pilots tractor from their slots.
TEST_P(FleetBusiness, ASmallFleetReachesTheContainerItIsSentFor) {
    for (const int ships : {2, 3, 4}) {
        const Ref<Unit> container = AddContainer(home, "Diamond", 10, {ships * 400.f, 0, 1500});
        Fleet& fleet = Launch(std::vector<std::string>(ships, "HaulerA"), {ships * 400.f, 0, 0});
        RevealAll(us);
        Enqueue<CollectCargoOrder>(fleet).TargetUnit = container;
        EXPECT_TRUE(RunOrders(fleet, 180)) << ships << " ships: " << Status(fleet);
        EXPECT_EQ(fleet.GetCargoCount(CargoClassNamed("Diamond")), 10) << ships << " ships";
    }
}

TEST_P(FleetBusiness, AWornFleetRepairsAndRearmsFromItsBudgetAndReturnsTheRest) {
    AddStation("RepairShop", home, them, {0, 0, 900});
    AddStation("TradeStation", home, them, {1000, 0, 900});
    Fleet& fleet = Launch({"RaptorX", "HornetX"});
    for (const Ref<Unit>& ship : fleet.GetUnits()) {
        Damage(*ship);
        Hold(*ship).RemoveAllCargo();
    }
    RevealAll(us);
    us.SetCredits(0);
    Enqueue<RepairAtNearestStationOrder>(fleet).SetCreditsAndSetAsRestrictedSpend(fleet, 50'000);

    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Repair In progress"; }, 150)) << Status(fleet);
    ASSERT_TRUE(RunOrders(fleet, 20));
    EXPECT_EQ(fleet.GetActualHealth(), fleet.GetActualMaxHealth());
    const int refund = us.GetCredits();
    EXPECT_GT(refund, 0);
    EXPECT_LT(refund, 50'000);

    Enqueue<RearmAtNearestOrder>(fleet).SetCreditsAndSetAsRestrictedSpend(fleet, 50'000);
    ASSERT_TRUE(RunOrders(fleet, 200)) << Status(fleet);
    for (const Ref<Unit>& ship : fleet.GetUnits()) EXPECT_NEAR(Hold(*ship).GetEquipmentLoad01(), 0.5f, 0.1f);
    EXPECT_GT(us.GetCredits(), refund);
    EXPECT_LT(us.GetCredits(), refund + 50'000);
}

TEST_P(FleetBusiness, ACarrierDeliversPassengersToAnotherSectorForTheFare) {
    Settings().AIDockPreferredCoolDownTime = 10;
    Sector& next = AddSector("Next");
    const Wormhole& gate = Connect(home, next);
    const Vector3 nearGate = gate.GetUnit()->GetSectorPosition() * 0.7f;
    Unit& source = AddStation("Farm", home, them, nearGate);
    Unit& destination = AddStation("Farm", next, them, gate.GetTargetSectorPosition() * 0.7f);
    Engine().passengerManager->SetEnabled(false);
    PassengerManager::CreatePassengerGroup(source, destination, false);
    const Ref<PassengerGroup> group = source.GetComponents()->GetPassengerGroups().at(0);
    const int fare = group->GetCachedRevenueOrCalculate().value();
    Fleet& fleet = Launch({"HaulerP"}, nearGate * 0.7f);
    RevealAll(us);
    Enqueue<AutonomousTransportPassengersOrder>(fleet);

    ASSERT_TRUE(RunUntil([&] { return Status(fleet).starts_with("Picking up "); }, 20)) << Status(fleet);
    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Embarking"; }, 120)) << Status(fleet);
    EXPECT_EQ(group->GetCurrentUnit(), fleet.GetLeaderUnit());
    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Disembarking"; }, 400)) << Status(fleet);
    EXPECT_TRUE(fleet.AllUnitsAtDock(destination));
    EXPECT_EQ(us.GetCredits(), 100'000 + fare);
    EXPECT_TRUE(RunOrders(fleet, 220));  // nobody else is waiting
}

TEST_P(FleetBusiness, ABuilderWaitsForTheMoneyAndPaysOnce) {
    Fleet& fleet = Launch({"HaulerA"});
    BuildStationOrder& order = Enqueue<BuildStationOrder>(fleet);
    order.unitClass = Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Stations/Farm");
    order.sector = home;
    order.SectorPosition = {0, 0, 900};
    const int price = order.unitClass->SaleCost;
    us.SetCredits(price - 1);
    EXPECT_FALSE(RunOrders(fleet, 70));

    us.SetCredits(price * 3);
    ASSERT_TRUE(RunOrders(fleet, 30));
    ASSERT_EQ(us.GetUnitsByType(UnitType::Station).size(), 1u);
    EXPECT_TRUE(us.GetUnitsByType(UnitType::Station).front()->IsUnderConstruction());
    EXPECT_EQ(us.GetCredits(), price * 2);
}

TEST_P(FleetBusiness, AnAbandonedShipIsClaimed) {
    Unit& derelict = AddShip("RaptorA", home, {}, {0, 0, 900});
    Fleet& fleet = Launch({"HornetA"});
    us.Intel->DiscoverUnit(derelict);
    Enqueue<ClaimUnitOrder>(fleet).TargetUnit = derelict;
    ASSERT_TRUE(RunOrders(fleet, 90));
    EXPECT_EQ(derelict.GetFaction(), us);
}

using FleetDealings = FleetTest;

TEST_F(FleetDealings, AManualRouteRepeatsUntilAStationIsLost) {
    Settings().AIDockPreferredCoolDownTime = 5;
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Unit& farm = AddStation("Farm", home, them, {0, 0, 600});
    Unit& factory = AddStation("RationsFactory", home, them, {800, 0, 0});
    Hold(farm).SetCount(grain, 500);
    Fleet& fleet = Launch({"ShuttleA"});
    const auto route =
        std::make_shared<AITradeRoute>(AITradeRoute{farm.GetCargoTrader(), 0, grain, factory.GetCargoTrader()});
    Enqueue<ManualTradeOrder>(fleet).CustomTradeRoute = route;

    ASSERT_TRUE(RunUntil([&] { return Hold(farm).GetCountOf(grain) < 500; }, 90));
    const int load = fleet.GetCargoCount(grain);
    ASSERT_TRUE(RunUntil([&] { return Hold(farm).GetCountOf(grain) == 500 - 2 * load; }, 300));
    factory.GetDestructable()->KillAnonymously();
    EXPECT_TRUE(RunOrders(fleet, 30));
}

TEST_F(FleetDealings, AFactionsTradersDoNotCountOnTheSameGoods) {
    us.SetTradeNetwork(std::make_shared<FactionTradeNetwork>());
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Hold(AddStation("Farm", home, them, {0, 0, 3000})).SetCount(grain, 50);
    AddStation("RationsFactory", home, them, {800, 0, 3000});
    RevealAll(us);
    std::vector<Ref<ActiveAutonomousTradeOrder>> traders;
    for (int i = 0; i < 2; ++i) {
        Fleet& fleet = Launch({"PioneerA"});
        Enqueue<AutonomousTradeOrder>(fleet);
        traders.push_back(Start<ActiveAutonomousTradeOrder>(fleet));
    }

    // A search that must finish at once cannot wait for one that holds the lock.
    traders[1]->StartSearchForBestTradeRoute();
    traders[1]->GetSearchOperation().Process(0);
    traders[0]->FindImmediateTradeRoute();
    EXPECT_TRUE(traders[0]->GetTradeRoute());
    EXPECT_FALSE(traders[1]->SearchForBestTradeRouteImmediate());
    traders[0]->GetFleet()->ClearOrders();
    EXPECT_TRUE(traders[1]->SearchForBestTradeRouteImmediate());
}

// A buyer scores the route's cost and what the goods seem worth at its price, worth more to a station of the seller's
// own faction or to one running short of them.
TEST_F(FleetDealings, ABuyersScoreCountsTheRouteAndTheGoodsWorthMoreToItsOwnersAndWhenShort) {
    const EngineEconomySettings& economy = *Engine().EconomySettings;
    CargoClass& grain = CargoClassNamed("FoodGrains");
    const float shortBy = economy.AITradeSearchLowStockLevelCostDiscount;
    struct Case {
        const char* name;
        Faction& owner;
        float stock;  // of the most it keeps
        float appeal;
    };
    const std::vector<Case> cases{
        {"empty", them, 0, 1 + shortBy},
        {"short", them, shortBy / 2, 1 + shortBy / 2},
        {"well stocked", them, 0.8f, 1},
        {"ours", us, 0.8f, 1 + economy.OwnStationTradeScorePercentage},
    };
    for (const Case& buyerCase : cases) {
        SCOPED_TRACE(buyerCase.name);
        Unit& factory = AddStation("RationsFactory", home, buyerCase.owner, {0, 0, 1000});
        const int most = factory.GetCargoTrader()->GetStockLevelsForCargo(grain)->HighStockMax;
        Hold(factory).SetCount(grain, RoundToInt(static_cast<float>(most) * buyerCase.stock));
        RevealAll(us);
        us.InvalidateTraderTargets();
        SellLocationQuery query;
        query.faction = us;
        query.HomeSector = query.CurrentSector = home;
        query.DistanceScorePerMetre = -0.5f;
        query.cargoClass = grain;
        query.Quantity = 10;

        const std::optional<SellLocationOffer> offer = TradeSearchOperation::GetBestSellLocation(query);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->Trader, factory.GetCargoTrader());
        const float worth = TradeSearchOperation::GetObscuredPrice(economy, grain, us.TradeEfficiency) *
                            offer->PriceMultiplier * static_cast<float>(offer->MaxBuyable);
        const float expected = -500 + worth * grain.AITradeSearchProfitabilityFudge * buyerCase.appeal;
        EXPECT_NEAR(offer->Score, expected, std::abs(expected) * 1e-3f);
        DestroyImmediate(factory.GetObject());
    }
}

// The most a market would buy comes with the price it gives for buying just that many, as asked for on its own.
TEST_F(FleetDealings, TheMostAMarketWouldBuyComesWithItsBuyPriceForThatMany) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    CargoTrader& market = *AddStation("RationsFactory", home, them).GetCargoTrader();
    const int most = market.GetStockLevelsForCargo(grain)->HighStockMax;
    for (const float held : {0.f, 0.2f, 0.5f, 0.8f, 0.98f}) {
        SCOPED_TRACE(held);
        Hold(*market.GetUnit()).SetCount(grain, RoundToInt(static_cast<float>(most) * held));
        const auto [quantity, multiplier] = market.GetMaxBuyableAndPriceMultiplier(most / 10, us, grain);
        ASSERT_GE(quantity, 1);
        ASSERT_TRUE(multiplier);
        EXPECT_EQ(*multiplier, market.GetBuyPriceMultiplier(grain, us, quantity));
    }
}

// Buyers beyond a gate share the way as far as the gate's exit, and no further.
TEST_F(FleetDealings, OfTwoLikeBuyersBeyondAGateTheNearerToItsExitWins) {
    Sector& beyond = AddSector("Beyond");
    const Wormhole& gate = Connect(home, beyond);
    CargoClass& grain = CargoClassNamed("FoodGrains");
    const Vector3 exit = gate.TargetGate->GetUnit()->GetSectorPosition();
    Unit& far = AddStation("RationsFactory", beyond, them, exit * -1.5f);
    Unit& near = AddStation("RationsFactory", beyond, them, exit * 0.4f);
    RevealAll(us);
    SellLocationQuery query;
    query.faction = us;
    query.HomeSector = query.CurrentSector = home;
    query.DistanceScorePerMetre = -0.5f;
    query.cargoClass = grain;
    query.Quantity = 10;

    const std::optional<SellLocationOffer> offer = TradeSearchOperation::GetBestSellLocation(query);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Trader, near.GetCargoTrader()) << "not " << far.ToString();
}

// Searching on with nothing to buy anywhere is making no progress: the order times out, and its faction can give the
// fleet something else to do. Goods that turn up before the time-out put the trader back to work.
TEST_F(FleetDealings, ATraderThatFindsNoRouteTimesOutUnlessGoodsTurnUpFirst) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Unit& farm = AddStation("Farm", home, them, {0, 0, 600});
    AddStation("RationsFactory", home, them, {800, 0, 0});
    RevealAll(us);
    Fleet& fleet = Launch({"PioneerA"});
    Enqueue<AutonomousTradeOrder>(fleet).TimeoutTime = 60;
    const Ref<ActiveAutonomousTradeOrder> waiting = &Start<ActiveAutonomousTradeOrder>(fleet);
    ASSERT_TRUE(RunUntil([&] { return waiting->IsIdle(); }, 20));
    Hold(farm).SetCount(grain, 500);
    ASSERT_TRUE(RunUntil([&] { return waiting->GetCurrentState() == ActiveTradeOrderState::GoBuy; }, 20));
    EXPECT_FALSE(waiting->IsIdle());

    Hold(farm).SetCount(grain, 0);
    fleet.ClearOrders();
    Enqueue<AutonomousTradeOrder>(fleet).TimeoutTime = 60;
    const Ref<ActiveAutonomousTradeOrder> idle = &Start<ActiveAutonomousTradeOrder>(fleet);
    EXPECT_TRUE(RunUntil([&] { return !idle; }, 90)) << Status(fleet);
    EXPECT_FALSE(fleet.GetActiveOrder());
}

TEST_F(FleetDealings, GoodsWithoutAQuoteAreNeverChargedForAndThePlayerKeepsThem) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {3000, 0, 0}));
    CurrentWorld().AITradePurchaseRequiresCredits = false;
    CargoClass& unwanted = CargoClassNamed("Diamond");
    Unit& farm = AddStation("Farm", home, them);
    for (Faction* seller : {&us, &PlayerFaction()}) {
        Fleet& fleet = Launch({"HaulerA"}, {500, 0, 0}, seller);
        Hold(*fleet.GetLeaderUnit()).AddToCargo(unwanted, 10);
        const int creditsBefore = seller->GetCredits();
        ActiveTradeOrder::SellFleetCargo(fleet, unwanted, 0, farm, *seller);
        EXPECT_EQ(seller->GetCredits(), creditsBefore);
        EXPECT_EQ(fleet.GetCargoCount(unwanted), seller->IsPlayerFaction() ? 10 : 0);
    }
}

// A buyer that will not take the goods leaves the sale idle until its time-out; an order that may not time out, as
// the player's are, looks for a buyer again rather than sit docked for good.
TEST_F(FleetDealings, ASaleTheBuyerRefusesWaitsForTheTimeOutOrLooksAgain) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {3000, 0, 0}));
    CargoClass& unwanted = CargoClassNamed("Diamond");
    Unit& farm = AddStation("Farm", home, them);
    for (const bool mayTimeOut : {true, false}) {
        Fleet& fleet = Launch({"HaulerA"}, {500, 0, 0}, PlayerFaction());
        Hold(*fleet.GetLeaderUnit()).AddToCargo(unwanted, 10);
        SellCargoOrder& order = Enqueue<SellCargoOrder>(fleet);
        order.ManualBuyer = farm.GetCargoTrader();
        order.AllowTimeout = mayTimeOut;
        const Ref<ActiveSellCargoOrder> sale = &Start<ActiveSellCargoOrder>(fleet);
        ASSERT_TRUE(RunUntil([&] { return sale->GetState() == ActiveSellCargoOrderState::Selling; }, 120))
            << Status(fleet);
        const bool leftTheDock =
            RunUntil([&] { return !sale || sale->GetState() != ActiveSellCargoOrderState::Selling; }, 60);
        EXPECT_EQ(leftTheDock, !mayTimeOut) << Status(fleet);
        EXPECT_EQ(fleet.GetCargoCount(unwanted), 10);
        fleet.ClearOrders();
    }
}

// A docked ship that cannot leave while its goods are being handed over still takes up a fight with a hostile
// nearby, and the fight wakes the order each time it ends; a sale the buyer refuses is no nearer for that, and the
// order ends at its idle time-out rather than start the wait over after every fight.
TEST_F(FleetDealings, ARefusedSaleTimesOutAtTheDockThoughFightsWakeTheOrder) {
    CargoClass& unwanted = CargoClassNamed("Diamond");
    Unit& farm = AddStation("Farm", home, them);
    Fleet& fleet = Launch({"HaulerA"}, {500, 0, 0});
    Hold(*fleet.GetLeaderUnit()).AddToCargo(unwanted, 10);
    SellCargoOrder& order = Enqueue<SellCargoOrder>(fleet);
    order.ManualBuyer = farm.GetCargoTrader();
    order.CustomSellCargoTime = 5;
    order.TimeoutTime = 60;
    order.MaxDuration = 1800;
    const Ref<ActiveSellCargoOrder> sale = &Start<ActiveSellCargoOrder>(fleet);
    ASSERT_TRUE(RunUntil([&] { return sale->GetState() == ActiveSellCargoOrderState::Selling && sale->IsIdle(); }, 120))
        << Status(fleet);

    bool ended = false;
    for (int fight = 0; fight < 4 && !ended; ++fight) {
        ended = RunOrders(fleet, 40);
        if (!ended) fleet.GetActiveOrder()->OnReturningFromCombatState();
    }
    EXPECT_TRUE(ended) << Status(fleet);
    EXPECT_EQ(fleet.GetCargoCount(unwanted), 10);
}

TEST_F(FleetDealings, RearmingNeverOverfillsAHoldThatCarriesOtherEquipment) {
    Unit& dealer = AddStation("TradeStation", home, them, {0, 0, 400});
    Fleet& fleet = Launch({"HornetX"});
    CargoBayComponent& hold = Hold(*fleet.GetLeaderUnit());
    hold.RemoveAllCargo();
    CargoClass& useless = CargoClassNamed("AchillesMissile");
    hold.AddToCargo(useless, hold.GetFreeSpaceFor(useless) * 9 / 10);
    ManualRearmOrder& order = Enqueue<ManualRearmOrder>(fleet);
    order.SpecificRearmLocation = dealer;
    order.EquipmentUsage = 1;

    ASSERT_TRUE(RunOrders(fleet, 90));
    EXPECT_GT(hold.GetUsagePercent(), 0.95f);
    EXPECT_FALSE(hold.IsOverloaded());
}

TEST_F(FleetDealings, ARepairThatCannotBePaidForWaitsOrAborts) {
    Unit& yard = AddStation("RepairShop", home, them, {0, 0, 400});
    Fleet& fleet = Launch({"RaptorX"});
    Damage(*fleet.GetLeaderUnit());
    us.SetCredits(0);
    ManualRepairFleetOrder& order = Enqueue<ManualRepairFleetOrder>(fleet);
    order.SpecificRepairLocation = yard;

    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Insufficient credits"; }, 60));
    EXPECT_FALSE(RunOrders(fleet, 20));
    order.insufficientCreditsMode = InsufficientCreditsMode::Abort;
    EXPECT_TRUE(RunOrders(fleet, 10));
    EXPECT_LT(fleet.GetActualHealth(), fleet.GetActualMaxHealth());
}

// Ships mend themselves, so a fleet with no money for a yard does not wait for ever.
TEST_F(FleetDealings, WaitingForRepairsEndsWhenTheHullAndShieldsAreBack) {
    Fleet& fleet = Launch({"HornetA", "HaulerA"});
    for (const Ref<Unit>& ship : fleet.GetUnits()) {
        Damage(*ship);
        ship->GetComponents()->shieldComponent->DepleteAllShields();
    }
    Enqueue<WaitForAutoRepairOrder>(fleet);
    EXPECT_FALSE(RunOrders(fleet, 10));
    EXPECT_TRUE(RunOrders(fleet, 1200));
    for (const Ref<Unit>& ship : fleet.GetUnits()) EXPECT_GE(ship->GetDestructable()->GetHealthNormalized(), 0.95f);
}

TEST_F(FleetDealings, PlainOrdersRunWithWhatTheyAreGiven) {
    Unit& yard = AddStation("Shipyard", home, them, {0, 0, 500});
    Fleet& fleet = Launch({"RaptorX"});
    Damage(*fleet.GetLeaderUnit());
    Enqueue<RepairFleetOrder>(fleet);
    Start<ActiveRepairFleetOrder>(fleet).SetCurrentRepairLocation(yard);
    ASSERT_TRUE(RunOrders(fleet, 90));
    EXPECT_EQ(fleet.GetActualHealth(), fleet.GetActualMaxHealth());

    Hold(*fleet.GetLeaderUnit()).RemoveAllCargo();
    Enqueue<RearmOrder>(fleet);
    Start<ActiveRearmOrder>(fleet).SetCurrentRearmLocation(yard);
    ASSERT_TRUE(RunOrders(fleet, 60));
    EXPECT_GT(fleet.GetEquipmentCargo().CompatibleLoad, 0);

    Enqueue<TradeOrder>(fleet).MaxDuration = 10;
    Start<ActiveTradeOrder>(fleet);
    EXPECT_EQ(Status(fleet), "Finding trade route");
    EXPECT_TRUE(RunOrders(fleet, 20));
}

// A container of nothing, as a damaged save leaves one whose class the game lacks, cannot be ordered collected, and an
// order for it that the save already held names no cargo and ends at once, as for an empty container.
TEST_F(FleetDealings, AContainerOfNothingIsNoTargetToCollectAndAnOrderForItEnds) {
    const Ref<Unit> nothing = AddContainer(home, "Diamond", 40, {0, 0, 600});
    nothing->CargoComponent->SetCargoClass({});
    const Ref<Unit> goods = AddContainer(home, "Diamond", 10, {0, 0, -600});
    Fleet& fleet = Launch({"HaulerA"});
    RevealAll(us);
    const Ref<Unit> hauler = fleet.GetLeaderUnit();
    EXPECT_TRUE(OrdersHelper::CanOrderCollectTarget(hauler, goods));
    EXPECT_FALSE(OrdersHelper::CanOrderCollectTarget(hauler, nothing));

    CollectCargoOrder& order = Enqueue<CollectCargoOrder>(fleet);
    order.TargetUnit = nothing;
    EXPECT_EQ(order.GetDescription(), "Collect cargo");
    EXPECT_TRUE(RunOrders(fleet, 5)) << Status(fleet);
    EXPECT_TRUE(nothing->IsValidAndNotDestroyed());

    CollectCargoOrder& fetch = Enqueue<CollectCargoOrder>(fleet);
    fetch.TargetUnit = goods;
    EXPECT_EQ(fetch.GetDescription(), "Collect 10x Diamond in " + home.Name);
}

TEST_F(FleetDealings, ATractorDoesNotReachIntoASectorThatOverlapsItsOwn) {
    Sector& other = AddSector("Other");
    other.GetObject().SetPosition(home.GetObject().GetPosition());
    const Ref<Unit> theirs = AddContainer(other, "Diamond", 40, {40, 0, 0});
    const Ref<Unit> ours = AddContainer(home, "Diamond", 20, {-40, 0, 0});
    Launch({"HaulerA"}).Settings->CargoCollectionPreference = FleetCargoCollectionPreference::TradableCargo;
    FastForward(60);
    EXPECT_FALSE(ours);
    EXPECT_TRUE(theirs);
}

// A pilot that looked and found nothing passes its collector by until the next look, and that look still comes:
// a container dropped beside it meanwhile is taken.
TEST_F(FleetDealings, APilotThatFoundNoCargoTakesWhatIsDroppedBesideItAtItsNextLook) {
    Launch({"HaulerA"}).Settings->CargoCollectionPreference = FleetCargoCollectionPreference::TradableCargo;
    FastForward(20);
    const Ref<Unit> dropped = AddContainer(home, "Diamond", 20, {-40, 0, 0});
    FastForward(60);
    EXPECT_FALSE(dropped);
}

// In view the ore that mining lasers break off floats as containers, and lies there for good while it stays in view:
// a pilot choosing among a heap of them under time compression has to be as quick in play as at normal speed, or the
// heap outgrows what it can collect.
TEST_F(FleetDealings, APilotClearsAHeapOfContainersBesideItAsFastUnderTimeCompression) {
    Watch(home);
    struct Restore {
        ~Restore() { Time::SetScale(1); }
    } restore;
    for (const float scale : {1.f, 30.f}) {
        Time::SetScale(scale);
        std::vector<Ref<Unit>> heap;
        for (int i = 0; i < 40; ++i) {
            const float angle = static_cast<float>(i) * 0.7f;
            const float distance = 80 + 3.f * static_cast<float>(i);
            heap.push_back(AddContainer(home, "Ice", 50, {distance * std::sin(angle), 0, distance * std::cos(angle)}));
        }
        Fleet& fleet = Launch({"HaulerA"});
        fleet.GetLeaderUnit()->GetComponents()->CargoCapacity = 5000;
        fleet.Settings->CargoCollectionPreference = FleetCargoCollectionPreference::TradableCargo;
        const auto left = [&] {
            return std::ranges::count_if(heap, [](const Ref<Unit>& container) { return !!container; });
        };

        EXPECT_TRUE(RunUntil([&] { return left() == 0; }, 400))
            << "at time scale " << scale << ", " << left() << " left";
        for (const Ref<Unit>& container : heap)
            if (container) container->GetDestructable()->KillAnonymously();
        fleet.GetLeaderUnit()->GetDestructable()->KillAnonymously();
        FastForward(1);
    }
}

// In view the ore that mining lasers break off floats as containers, and lies there for good while it stays in view:
// miners there have to reel their ore in as fast as their lasers break it off, one container at each look for cargo,
// or the heap round their rock grows for as long as they mine; and the pilots of a fleet, who weigh the same
// containers in the same order, must not all reach for the same one. Flown at the player's frame rate, with the rock
// at a row of distances, since where the pilots stop about it changes how far each container has to be drawn.
TEST_F(FleetDealings, MinersInViewReelInTheirOreAsFastAsTheyBreakItOff) {
    Watch(home);
    const auto looseContainers = [&] { return home.GetUnitsByType(UnitType::Cargo).size(); };
    for (const auto& [ships, mostLeft] : {std::pair{1, 6u}, std::pair{4, 20u}}) {
        for (const float rockDistance : {250.f, 280.f, 310.f, 340.f}) {
            const std::string where = Format("{0} ships, rock at {1} m", ships, rockDistance);
            Unit& rock = AddUnit("Space/AsteroidTypeH", home, {}, {0, 0, rockDistance});
            rock.GetAsteroid()->RemainingYield = 100'000;
            Fleet& fleet = Launch(std::vector<std::string>(ships, "HaulerM"));
            for (const auto& ship : fleet.GetShips()) ship->CargoCapacity = 100'000;
            RevealAll(us);
            Enqueue<MineOrder>(fleet).ManualMineTarget = rock.GetAsteroid();
            ActiveMineOrder& run = Start<ActiveMineOrder>(fleet);
            ASSERT_TRUE(RunUntil([&] { return run.GetState() == ActiveMineOrderState::Mining; }, 120)) << where;

            // A heap that stays bounded still swings by ten or more from one look to the next as pieces come off
            // and are drawn in, so whether it grows is told by its mean over each five minutes.
            const float before = fleet.CalculateCargoUsage();
            float firstHalf = 0, secondHalf = 0;
            for (int look = 0; look < 60; ++look) {
                StepSeconds(10);
                (look < 30 ? firstHalf : secondHalf) += static_cast<float>(looseContainers()) / 30;
            }
            EXPECT_EQ(run.GetState(), ActiveMineOrderState::Mining) << where;
            EXPECT_GT(fleet.CalculateCargoUsage() - before, 300 * ships) << where << ": mined too little to tell";
            EXPECT_LE(looseContainers(), mostLeft) << where;
            EXPECT_LE(secondHalf, firstHalf + 5) << where << ": the heap still grows after five minutes";

            for (const Ref<Unit>& container : home.GetUnitsByType(UnitType::Cargo))
                container->GetDestructable()->KillAnonymously();
            for (const auto& ship : fleet.GetShips()) ship->GetUnit()->GetDestructable()->KillAnonymously();
            rock.GetDestructable()->KillAnonymously();
            FastForward(1);
        }
    }
}

TEST_F(FleetDealings, AStationSearchStopsAtTheFirstSectorWithAResultAndAtTheJumpLimit) {
    Sector& next = AddSector("Next");
    Sector& far = AddSector("Far");
    const Wormhole& gate = Connect(home, next);
    Connect(next, far);
    Unit& distant = AddStation("Farm", home, them, {-3000, 0, 0});
    Unit& besideGate = AddStation("Farm", next, them, gate.GetTargetSectorPosition() * 0.9f);
    Unit& dealer = AddStation("TradeStation", far, them);
    RevealAll(us);
    const auto find = [&](auto search, bool allSectors, int maxJumps) {
        search.SearchAllSectors = allSectors;
        search.InitialiseAndStartSearch(home, home, {}, us, maxJumps);
        search.ProcessUntilCompletion();
        return search.GetResult();
    };
    EXPECT_EQ(find(UnitSearchOperation(), false, 9), distant);
    EXPECT_EQ(find(UnitSearchOperation(), true, 9), besideGate);
    EXPECT_EQ(find(RearmAtNearestSearchOperation(), false, 2), dealer);
    EXPECT_FALSE(find(RearmAtNearestSearchOperation(), false, 1));
    EXPECT_EQ(TimeSlicedSearch::GetBudget(20, 0.1f), 2);
}

TEST_F(FleetDealings, ARouteClaimsTheSellersStockUntilTheGoodsAreAboardAndALostBuyerEndsTheTrip) {
    us.SetTradeNetwork(std::make_shared<FactionTradeNetwork>());
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Unit& farm = AddStation("Farm", home, them, {0, 0, 3000});
    Hold(farm).SetCount(grain, 500);
    Unit& factory = AddStation("RationsFactory", home, them, {800, 0, 3000});
    Fleet& fleet = Launch({"ShuttleA"});
    Enqueue<TradeOrder>(fleet);
    ActiveTradeOrder& order = Start<ActiveTradeOrder>(fleet);
    const auto claimed = [&] { return us.GetTradeNetwork()->GetQuantityOfCargoClassBeingBoughtAt({}, farm, grain); };
    const auto routeFor = [&](int quantity) {
        auto route =
            std::make_shared<AITradeRoute>(AITradeRoute{farm.GetCargoTrader(), 0, grain, factory.GetCargoTrader()});
        route->EstimatedQuantity = quantity;
        return route;
    };

    order.SetTradeRoute(routeFor(40));
    EXPECT_EQ(order.GetCurrentState(), ActiveTradeOrderState::GoBuy);
    EXPECT_EQ(claimed(), 40);
    order.SetTradeRoute({});
    EXPECT_EQ(order.GetCurrentState(), ActiveTradeOrderState::GoBuy) << "dropping the route leaves the state";
    EXPECT_EQ(claimed(), 0);
    order.SetTradeRoute(routeFor(30));
    EXPECT_EQ(claimed(), 30) << "a new route on the way to buy claims again";

    order.SetCurrentState(ActiveTradeOrderState::PostBuy);
    EXPECT_EQ(claimed(), 30);
    EXPECT_DOUBLE_EQ(order.GetEndBuySellTime(), Engine().ScenarioElapsedTime + Settings().AIDockPreferredCoolDownTime);
    factory.GetDestructable()->KillAnonymously();
    order.SetEndBuySellTime(0);
    ASSERT_TRUE(RunUntil([&] { return order.GetCurrentState() == ActiveTradeOrderState::None; }, 5));
    EXPECT_FALSE(order.GetTradeRoute()) << "no sale without a buyer";
    EXPECT_EQ(claimed(), 0);

    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {-3000, 0, 0}));
    EXPECT_EQ(ActiveTradeOrder::GetTradeCompletionDelay(Launch({"ShuttleA"}, {500, 0, 0}, PlayerFaction())),
              Settings().AIDockPlayerOwnedPreferredCoolDownTime);
}

TEST_F(FleetDealings, ACarrierTakesAGroupThatFitsOneShipLeavesItToNoOtherAndFinishesATripAlreadyAboard) {
    Unit& source = AddStation("Farm", home, them, {0, 0, 2500});
    Unit& destination = AddStation("Farm", home, them, {3000, 0, 2500});
    Engine().passengerManager->SetEnabled(false);
    PassengerManager::CreatePassengerGroup(source, destination, false);
    const Ref<PassengerGroup> waiting = source.GetComponents()->GetPassengerGroups().at(0);
    RevealAll(us);
    using TripState = ActiveTransportPassengerOrderState;

    Fleet& pair = Launch({"HaulerP", "HaulerP"});
    const int room = ActiveTransportPassengersOrder::GetUnitWithMostPassengerSpace(pair)->GetFreePassengerSpace();
    waiting->PassengerCount = room + 1;  // the two ships together would have room
    Enqueue<AutonomousTransportPassengersOrder>(pair);
    ActiveTransportPassengersOrder& first = Start<ActiveTransportPassengersOrder>(pair);
    EXPECT_EQ(first.GetCurrentState(), TripState::None);
    waiting->PassengerCount = room;
    first.FindPassengerGroup();
    EXPECT_EQ(first.GetCurrentState(), TripState::GoPickup);
    EXPECT_EQ(first.GetPassengerGroup(), waiting);

    Fleet& rival = Launch({"HaulerP"}, {0, 0, -800});
    Enqueue<AutonomousTransportPassengersOrder>(rival);
    EXPECT_FALSE(Start<ActiveTransportPassengersOrder>(rival).GetPassengerGroup()) << "the group is spoken for";

    Fleet& carrier = Launch({"HaulerP"}, {0, 0, 800});
    PassengerManager::CreatePassengerGroup(source, destination, false);
    const Ref<PassengerGroup> aboard = source.GetComponents()->GetPassengerGroups().back();
    ASSERT_NE(aboard, waiting);
    Engine().passengerManager->PickupPassengers(*aboard, *carrier.GetLeaderUnit());
    Enqueue<AutonomousTransportPassengersOrder>(carrier);
    ActiveTransportPassengersOrder& third = Start<ActiveTransportPassengersOrder>(carrier);
    EXPECT_EQ(third.GetCurrentState(), TripState::Transporting);
    EXPECT_EQ(third.GetPassengerGroup(), aboard);
    EXPECT_TRUE(third.RequestUndock(*carrier.GetLeader()));
    third.SetCurrentState(TripState::Embarking);
    EXPECT_FALSE(third.RequestUndock(*carrier.GetLeader())) << "nobody leaves while passengers board";
}

TEST_F(FleetDealings, ACarrierWhoseDestinationIsLostWhileThePassengersBoardGivesTheTripUp) {
    Settings().AIDockPreferredCoolDownTime = 10;
    Unit& source = AddStation("Farm", home, them, {0, 0, 2500});
    Unit& destination = AddStation("Farm", home, them, {3000, 0, 2500});
    Engine().passengerManager->SetEnabled(false);
    PassengerManager::CreatePassengerGroup(source, destination, false);
    const Ref<PassengerGroup> group = source.GetComponents()->GetPassengerGroups().at(0);
    Fleet& fleet = Launch({"HaulerP"});
    RevealAll(us);
    Enqueue<AutonomousTransportPassengersOrder>(fleet);
    ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Embarking"; }, 200)) << Status(fleet);
    EXPECT_EQ(group->GetCurrentUnit(), fleet.GetLeaderUnit());

    destination.GetDestructable()->KillAnonymously();
    {
        ExpectedError lost("AI is attempting to sell but doesn't have a Destination");
        ASSERT_TRUE(RunUntil([&] { return Status(fleet) != "Embarking"; }, 30)) << Status(fleet);
    }
    EXPECT_EQ(Status(fleet), "Finding passengers");
    EXPECT_TRUE(fleet.GetLeaderUnit()->GetComponents()->GetPassengerGroups().empty());
    EXPECT_EQ(us.GetCredits(), 100'000) << "no fare without a destination";
}

// A dock that the fleet cannot pay leaves the order idle there, and it ends at its idle time-out, even when fights
// nearby wake the order in the meantime, more often than it would time out.
TEST_F(FleetDealings, ARearmOrRepairThatCannotBePaidForTimesOutAtTheDock) {
    for (const bool rearm : {true, false}) {
        Unit& dock = AddStation(rearm ? "TradeStation" : "RepairShop", home, them, {0, 0, 400});
        Fleet& fleet = Launch({"RaptorX"});
        us.SetCredits(0);
        FleetOrder* order = nullptr;
        if (rearm) {
            Hold(*fleet.GetLeaderUnit()).RemoveAllCargo();
            ManualRearmOrder& rearmOrder = Enqueue<ManualRearmOrder>(fleet);
            rearmOrder.SpecificRearmLocation = dock;
            order = &rearmOrder;
        } else {
            Damage(*fleet.GetLeaderUnit());
            ManualRepairFleetOrder& repairOrder = Enqueue<ManualRepairFleetOrder>(fleet);
            repairOrder.SpecificRepairLocation = dock;
            order = &repairOrder;
        }
        order->TimeoutTime = 60;
        order->MaxDuration = 1800;

        ASSERT_TRUE(RunUntil([&] { return Status(fleet) == "Insufficient credits"; }, 90)) << Status(fleet);
        bool ended = false;
        for (int fight = 0; fight < 4 && !ended; ++fight) {
            ended = RunOrders(fleet, 40);
            if (!ended) fleet.GetActiveOrder()->OnReturningFromCombatState();
        }
        EXPECT_TRUE(ended) << (rearm ? "rearm: " : "repair: ") << Status(fleet);
        fleet.ClearOrders();
        EXPECT_EQ(us.GetCredits(), 0);
    }
}

// Room for half a unit is no room: a fleet sent for a container that none of its holds can take a unit of gives the
// order up rather than sit beside it.
TEST_F(FleetDealings, AFleetWithNoRoomForAUnitOfTheContainerGivesUpCollectingIt) {
    const Ref<Unit> container = AddContainer(home, "IronOre", 10, {0, 0, 600});
    Fleet& fleet = Launch({"HaulerA"});
    CargoBayComponent& hold = Hold(*fleet.GetLeaderUnit());
    hold.RemoveAllCargo();
    CargoClass& packs = CargoClassNamed("Medipacks");
    hold.AddToCargo(packs, hold.GetFreeSpaceFor(packs) - 1);
    ASSERT_GT(hold.GetFreeSpace(), 0);
    ASSERT_EQ(hold.GetFreeSpaceFor(CargoClassNamed("IronOre")), 0);
    Enqueue<CollectCargoOrder>(fleet).TargetUnit = container;

    EXPECT_TRUE(RunOrders(fleet, 120)) << Status(fleet);
    EXPECT_TRUE(container);
}

// A pilot whose hold has less than a whole unit of room left does not look for cargo at all, so a fleet sent for a
// container of small goods that would still fit gives the order up rather than stand beside it for good: the
// player's as well as an AI faction's, and a fleet whose leftover room adds up to more than one ship would look with.
TEST_F(FleetDealings, AFleetTooFullForItsPilotsToLookForCargoGivesUpCollectingIt) {
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {3000, 0, 0}));
    CargoClass& rockets = CargoClassNamed("SmallRockets");
    CargoClass& scrap = CargoClassNamed("ScrapMetal");
    struct Case {
        Faction* owner;
        std::vector<std::string> ships;
    };
    for (const Case& c :
         {Case{&us, {"FlyerA"}}, Case{&PlayerFaction(), {"RaptorA"}}, Case{&us, {"FlyerA", "FlyerA"}}}) {
        const Ref<Unit> container = AddContainer(home, "SmallRockets", 6, {0, 0, 600});
        Fleet& fleet = Launch(c.ships, {}, c.owner);
        for (const Ref<Unit>& ship : fleet.GetUnits()) {
            CargoBayComponent& hold = Hold(*ship);
            hold.RemoveAllCargo();
            hold.AddToCargo(scrap, static_cast<int>(hold.GetFreeSpace()) - 1);
            hold.AddToCargo(rockets, 4);
            ASSERT_LT(hold.GetFreeSpace(), 1);
            ASSERT_GE(hold.GetFreeSpaceFor(rockets), 6);
        }
        Enqueue<CollectCargoOrder>(fleet).TargetUnit = container;

        EXPECT_TRUE(RunOrders(fleet, 120)) << c.ships.size() << " " << c.ships[0] << ": " << Status(fleet);
        ASSERT_TRUE(container);
        container->GetDestructable()->KillAnonymously();
        for (const Ref<Unit>& ship : fleet.GetUnits()) ship->GetDestructable()->KillAnonymously();
        FastForward(1);
    }
}
