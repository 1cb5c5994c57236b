/*
 * Exercises how an AI faction puts its ships to work: the strategy a fleet gets, the order that
 * follows from it, and the handling of pilots, surplus ships, repairs, rearming and derelicts.
 * Some tests call the AI directly and read the result without letting time pass. Others build a
 * scene, then run the simulation until a condition holds or its time limit is reached, so a
 * failure there can also mean "too slow". The rearming tests share a fixture that places a
 * faction's credits relative to two prices, so that the ability to pay is what separates their
 * cases.
 */
#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/FactionAIStrategyModule.h"
#include "Engine/Factions/AI/Modules/FactionAIRearmer.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Factions/Npc/BorderPatrolRouteCreator.h"
#include "Engine/Factions/Npc/PatrolRouteCreator.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/PatrolOrders.h"
#include "Engine/Fleets/RearmHelper.h"
#include "Engine/Settings/AI/RearmSettings.h"
#include "Engine/Settings/GameSettings.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

using AIFleets = FactionTest;

TEST_F(AIFleets, EveryFactionTypeGetsItsAIAndHasShipsForEachOfItsStrategies) {
    for (const Ref<FactionTypeInfo> type : Engine().GetFactionTypes()) {
        if (type->factionType == FactionType::Player) continue;
        FactionAIBase& ai = AI(AddAIFaction(type->factionType));
        EXPECT_EQ(ai.GetAIType(), type->factionAIType);
        EXPECT_GT(Engine().GetFactionTypeShipCap(*type), 0);

        // Flags from each ship the AI accepts are or-ed together, so one ship may cover several
        // strategies. The check fails if even one flag of the faction's own strategy is left
        // without a ship.
        FactionStrategy covered = FactionStrategy::Unspecified;
        for (const Ref<UnitClass> ship : Engine().GetFactionAIBuildableShips())
            if (ai.IsShipUnitClassValidForBuilding(*ship)) covered |= Engine().GetUnitClassShipStrategyFlags(*ship);
        EXPECT_TRUE(HasAll(covered, ai.GetStrategy()->GetStrategyFlags())) << EnumName(type->factionType);
    }
}

TEST_F(AIFleets, AFleetTakesTheWorkThatSuitsBothItsShipsAndItsFaction) {
    // Each call makes a new faction and a fleet with an unspecified strategy, so neither an
    // earlier case nor a preset strategy can decide the answer. The cases vary one side at a time:
    // PioneerA trades for a Trader but scavenges for a Scavenger, while the Empire mines with
    // HaulerM and fights with its warships.
    const auto choose = [&](FactionType type, const std::vector<std::string>& ships) {
        Faction& faction = AddAIFaction(type);
        return FactionAIStrategyModule::GetBestStrategyForFleet(
            AddAIFleet(faction, ships, home, FactionStrategy::Unspecified), AI(faction));
    };
    EXPECT_EQ(choose(FactionType::Trader, {"PioneerA"}), FactionStrategy::Trade);
    EXPECT_EQ(choose(FactionType::Scavenger, {"PioneerA"}), FactionStrategy::Scavenge);
    EXPECT_EQ(choose(FactionType::Empire, {"HaulerM"}), FactionStrategy::Mine);
    EXPECT_EQ(choose(FactionType::Empire, {"HornetA", "OverlordA"}), FactionStrategy::War);
}

TEST_F(AIFleets, EachStrategyLeadsToItsOwnKindOfOrder) {
    using enum FactionStrategy;
    Faction& faction = AddAIFaction(FactionType::Generic);
    // Mine is paired with Explore because no asteroid has been placed here. In the miner test
    // further down, where one is known, the same ship class and strategy start with a Mine order.
    const std::pair<FactionStrategy, FleetOrderType> cases[] = {
        {Trade, FleetOrderType::AutonomousTrade}, {Escort, FleetOrderType::Protect},
        {Scout, FleetOrderType::MoveTo},          {Scavenge, FleetOrderType::Scavenge},
        {Mine, FleetOrderType::Explore},          {BountyHunt, FleetOrderType::AutonomousBountyHunterObjective},
        {DealEquipment, FleetOrderType::Patrol},  {PassengerTransport, FleetOrderType::AutonomousTransportPassengers}};
    for (const auto& [strategy, orderType] : cases) {
        Fleet& fleet = AddAIFleet(faction, {"VentureA"}, home, strategy);
        AI(faction).AssignOrdersToIdleFleet(fleet);
        EXPECT_EQ(CurrentOrderType(fleet), orderType) << EnumName(strategy);
        // Once it has its order the fleet no longer counts as free to be ordered, which keeps a
        // later AI round from replacing the order.
        EXPECT_FALSE(FactionAIBase::CanOrderFleet(fleet));
    }

    // A War fleet carrying ore shows that selling cargo comes before the work its strategy would
    // give it.
    Fleet& laden = AddAIFleet(faction, {"PioneerA"}, home, War);
    Unit& ship = *laden.GetLeaderUnit();
    ship.GetCargoBayComponent()->AddToCargo(
        CargoClassNamed("IronOre"), ship.GetCargoBayComponent()->GetFreeSpaceFor(CargoClassNamed("IronOre")) / 2);
    // The ore went straight into the ship's bay, so the fleet's own usage figures have to be
    // reckoned anew before the AI judges how laden it is.
    laden.InvalidateCargoUsageStats();
    AI(faction).AssignOrdersToIdleFleet(laden);
    EXPECT_EQ(CurrentOrderType(laden), FleetOrderType::SellCargo);
}

TEST_F(AIFleets, AGangCrewsItsStrongestShipsAndAFreelancerScrapsItsSpares) {
    Faction& gang = AddAIFaction(FactionType::Outlaw);
    gang.AISettings->FixedShipCount = 2;
    // This ship is added first, so handing out pilots in order of arrival would crew it and fail
    // the test. With a count of 2 and three ships, the two stronger ones must get the pilots.
    Unit& weakest = AddShip("FlyerA", home, gang);
    AddShip("RangerA", home, gang);
    AddShip("DrakeA", home, gang);
    AI(gang).CreatePilotsAndHandleSurplusShips(true);
    EXPECT_EQ(gang.GetPeople().size(), 2u);
    EXPECT_FALSE(weakest.GetNpcPilot());

    Faction& loner = AddAIFaction(FactionType::Trader);
    loner.AISettings->FixedShipCount = 1;
    // This crewed fleet already fills the fixed count of 1, which makes the shuttle added next a
    // surplus ship, to be dismantled and not crewed.
    AddAIFleet(loner, {"PioneerA"}, home, FactionStrategy::Trade);
    Unit& spare = AddShip("ShuttleA", home, loner);
    AI(loner).CreatePilotsAndHandleSurplusShips(false);
    EXPECT_TRUE(spare.IsUnderConstructionOrDismantling());
}

TEST_F(AIFleets, ANewWarshipJoinsAFleetWithRoom) {
    Faction& navy = AddAIFaction(FactionType::Empire);
    // Three RangerA with room for two in a group must end as 2 + 1: one newcomer joins the
    // existing fleet and the other needs a second fleet.
    navy.AISettings->MaxGroupUnitCount = 2;
    Fleet& fleet = AddAIFleet(navy, {"RangerA"}, home, FactionStrategy::War);
    AddShip("RangerA", home, navy, {600, 0, 0});
    AddShip("RangerA", home, navy, {-600, 0, 0});
    ASSERT_TRUE(FastForwardUntil([&] { return fleet.GetPilotCount() == 2; }, 200));
    // The wait above ends as soon as the first fleet is full. The ship left over gets a little
    // longer to form its own fleet before the fleets are counted.
    FastForward(5);
    EXPECT_EQ(navy.GetFleets().size(), 2u);
}

TEST_F(AIFleets, BorderPatrolsKeepToTheBorder) {
    Sector &marches = AddSector(), &wilds = AddSector();
    Connect(home, marches);
    Connect(marches, wilds);
    Faction& empire = AddAIFaction(FactionType::Empire);
    // With the minimum and maximum nodes both at 2, the node count tells how many sectors a route
    // covers: 2 nodes mean one sector, 4 mean two.
    const PatrolRouteOptions options{.MinSectors = 2, .MaxSectors = 3, .MinNodesInSector = 2, .MaxNodesInSector = 2};
    // The empire controls no sector yet, so there is no border to patrol and the creator returns
    // nothing. The plain creator below still makes a route, staying in one sector although
    // MinSectors is 2.
    EXPECT_FALSE(BorderPatrolRouteCreator::TryCreate(empire, home, options));
    EXPECT_EQ(PatrolRouteCreator::CreatePatrolObjective(empire, home, options).GetNodeCount(), 2)
        << "it knows no way out";

    // Home now touches only marches, which is also the empire's, while marches touches the
    // uncontrolled wilds. Marches is therefore the one border sector, and the route must lie there
    // although the search starts from home.
    home.ChangeControllingFaction(empire, false);
    marches.ChangeControllingFaction(empire, false);
    const Ref<PatrolOrder> patrol = BorderPatrolRouteCreator::TryCreate(empire, home, options);
    ASSERT_EQ(patrol->GetNodeCount(), 2);
    EXPECT_EQ(patrol->Nodes[0].GetSector(), marches);
}

TEST_F(AIFleets, ADamagedFleetGoesHomeAndIsRepaired) {
    Faction& faction = AddAIFaction(FactionType::Empire);
    AddStation("RepairShop", home, faction);
    Fleet& fleet = AddAIFleet(faction, {"HornetA"}, home, FactionStrategy::War, {2000, 0, 0});
    DestructableUnit& hull = *fleet.GetLeaderUnit()->GetDestructable();
    hull.SetHealthNormalized(0.3f);

    ASSERT_TRUE(FastForwardUntil([&] { return FactionAIBase::DoesFleetHaveRepairOrder(fleet); }, 30));
    // A return to base is the form the repair order takes, so both checks describe the same order.
    EXPECT_EQ(CurrentOrderType(fleet), FleetOrderType::RTB);
    EXPECT_TRUE(FastForwardUntil([&] { return hull.GetHealthNormalized() == 1; }, 400));
    EXPECT_LT(faction.GetCredits(), 100'000);
}

TEST_F(AIFleets, AFleetWithEmptyLaunchersRearms) {
    Faction& faction = AddAIFaction(FactionType::Empire);
    // The outpost belongs to another faction, so it has to be made known to this one before the AI
    // can choose it as a place to rearm.
    faction.Intel->DiscoverUnit(AddStation("MilitaryOutpost", home, AddFaction()));
    Fleet& fleet = AddAIFleet(faction, {"CreonML"}, home, FactionStrategy::War, {1000, 0, 0});
    CargoBayComponent& hold = *fleet.GetLeaderUnit()->GetCargoBayComponent();
    hold.RemoveAllEquipment();

    ASSERT_TRUE(FastForwardUntil([&] { return FactionAIBase::DoesFleetHaveRearmOrder(fleet); }, 10));
    EXPECT_TRUE(FastForwardUntil([&] { return hold.GetEquipmentLoad01() > 0.3f; }, 400));
}

TEST_F(AIFleets, AbandonedShipsAreClaimedAndFlownWhenBetter) {
    // The faction may crew one ship, so claiming a derelict forces a choice. The pilot moves from
    // the HornetA to the RangerX, but stays put when the find is a ShuttleA; the claim itself
    // happens in both cases.
    for (const auto& [derelictClass, isFlown] : {std::pair{"RangerX", true}, std::pair{"ShuttleA", false}}) {
        Faction& faction = AddAIFaction(FactionType::Mercenary);
        faction.AISettings->FixedShipCount = 1;
        Fleet& fleet = AddAIFleet(faction, {"HornetA"}, home, FactionStrategy::War);
        // Held separately because the fleet's leader may be another ship once the pilot has
        // changed over.
        const Ref<Unit> hornet = fleet.GetLeaderUnit();
        Unit& derelict = AddShip(derelictClass, home, {}, {800, 0, 0});
        ASSERT_TRUE(FastForwardUntil([&] { return derelict.GetFaction() == faction; }, 200)) << derelictClass;
        EXPECT_EQ(static_cast<bool>(derelict.GetNpcPilot()), isFlown) << derelictClass;
        EXPECT_EQ(static_cast<bool>(hornet->GetNpcPilot()), !isFlown) << derelictClass;
        // Removes the first find, so that the next round's faction has only its own derelict to
        // claim.
        derelict.SafeDestroy();
    }
}

// The only rock the miners know lies three jumps from home, one beyond the reach of their mining runs.
TEST_F(AIFleets, AMinerThatFindsNoRockInReachGoesExploringInsteadOfSearchingAgain) {
    Faction& miners = AddAIFaction(FactionType::Generic);
    Sector& near = AddSector("Near");
    Sector& middle = AddSector("Middle");
    Sector& far = AddSector("Far");
    Connect(home, near);
    Connect(near, middle);
    Connect(middle, far);
    // The whole way is known, so distance, and not ignorance of the route, is what keeps the
    // miners from the rock.
    for (Sector* sector : {&home, &near, &middle, &far}) miners.Intel->DiscoverSector(*sector);
    miners.Intel->DiscoverUnit(AddUnit("Space/AsteroidTypeH", far, {}, {0, 0, 400}));
    Fleet& fleet = AddAIFleet(miners, {"VentureA"}, home, FactionStrategy::Mine);
    AI(miners).AssignOrdersToIdleFleet(fleet);
    // Assigning the order does not yet test the reach: a known rock is enough for Mine. The change
    // to Explore comes only as the order runs and its search finds nothing.
    ASSERT_EQ(CurrentOrderType(fleet), FleetOrderType::Mine);

    EXPECT_TRUE(FastForwardUntil([&] { return CurrentOrderType(fleet) == FleetOrderType::Explore; }, 400));
}

// A war fleet of a gang of its own, short of ammunition and known to the dealer, with credits that cover the rearm
// check's estimate of the price; with an extra above the dealer's price for the first lot, or below it when negative.
// The estimate is set below what the dealer asks for this ship's ammunition: the content's estimate, reckoned over
// every kind a dealer sells, covers it.
class AIRearming : public FactionTest {
protected:
    AIRearming() { GameSettings::Current().rearmSettings->EstimatedCostPerCargoUnit = 100; }

    Fleet& ArmGang(int extraCredits) {
        Faction& gang = AddAIFaction(FactionType::Generic);
        gang.DiscoverAllFactions();
        gang.Intel->DiscoverUnit(dealer);
        Fleet& fleet = AddAIFleet(gang, {"AresA"}, home, FactionStrategy::War);
        fleet.SetHomeBaseToUnit(AddStation("StorageLocker", home, gang, {0, 0, -3000}));
        Unit& ship = *fleet.GetLeaderUnit();
        CargoBayComponent& hold = *ship.GetCargoBayComponent();
        // The hold is emptied and the usage figures dropped before the need is reckoned, since old
        // values would distort both the estimate and the price.
        hold.RemoveAllCargo();
        fleet.InvalidateCargoUsageStats();
        const float wanted = FactionAIRearmer::GetFleetEquipmentUsageWhenRearming(fleet) * hold.GetCapacity();
        // Only the first lot is priced, as that is the purchase the poor gang must fail to afford.
        // Taking the front item and reading the price require that the dealer sells something this
        // ship needs.
        const int price =
            *RearmHelper::GetCostToRearmUnit(ship, dealer, RearmHelper::PopulateRearmItems(ship, wanted).front());
        // The estimate never falls below 2,000: at 100 per unit, 15 units come to 1,500 and are
        // raised to 2,000, while 30 units give 3,000.
        const int estimate =
            std::max(ToInt(wanted * GameSettings::Current().rearmSettings->EstimatedCostPerCargoUnit), 2000);
        EXPECT_LT(estimate, price);
        // Whether the reserve is kept depends on the faction's settings; either way the credits fall as meant.
        const int reserve = gang.IsAffordableConsideringReserve(gang.GetCredits()) ? 0 : gang.GetCreditsReserve();
        // With an estimate of 2,000 and a price of 3,000, any negative extra gives 2,500, midway
        // between them, whatever its size; an extra of 1,000 gives 4,000. The reserve is added on
        // top where it is held back.
        gang.SetCredits(reserve + (extraCredits < 0 ? (estimate + price) / 2 : price + extraCredits));
        EXPECT_TRUE(gang.IsAffordableConsideringReserve(estimate));
        EXPECT_EQ(gang.IsAffordableConsideringReserve(price), extraCredits >= 0);
        return fleet;
    }
    static bool IsSentToRearm(const Fleet& fleet) { return CurrentOrderType(fleet) == FleetOrderType::ManualRearm; }

    Unit& dealer = AddStation("TradeStation", home, AddFaction(), {0, 0, 800});
};

// The need is judged on an estimate of the price: a gang that can pay the estimate but not the dealer's price for the
// first lot is sent all the same, as is one that can pay for both.
TEST_F(AIRearming, AFleetIsSentWhenItsFactionCanPayTheEstimate) {
    const Fleet& poor = ArmGang(-1);
    const Fleet& rich = ArmGang(1000);
    // Both fleets must be under the order at the same moment, so one that had already finished
    // would not count.
    ASSERT_TRUE(FastForwardUntil([&] { return IsSentToRearm(rich) && IsSentToRearm(poor); }, 60));
    EXPECT_EQ(poor.GetCurrentOrNextOrder().As<ManualRearmOrder>()->SpecificRearmLocation, dealer);
}

// The poor gang waits at the dealer until its order runs out. Then it goes back to its own work, where the next check,
// a few seconds later, sent it back to wait at the same dealer again, and again, for as long as its credits stood.
TEST_F(AIRearming, AFleetThatWaitedOutARearmItCouldNotPayGoesBackToItsWork) {
    const Fleet& poor = ArmGang(-1);
    ASSERT_TRUE(FastForwardUntil([&] { return IsSentToRearm(poor); }, 60));
    ASSERT_TRUE(FastForwardUntil([&] { return !IsSentToRearm(poor); }, 1000));
    // Read after the waiting has ended, so the comparison below covers just the 30 seconds that
    // follow, time enough for the check to come round several times.
    const int64_t credits = poor.GetFaction()->GetCredits();
    FastForward(30);
    EXPECT_FALSE(IsSentToRearm(poor));
    // Having no order at all would also pass the line above, so this makes sure that the fleet
    // really found other work.
    EXPECT_NE(CurrentOrderType(poor), FleetOrderType::None);
    EXPECT_EQ(poor.GetFaction()->GetCredits(), credits) << "nothing was bought";
}
