/*
 * Exercises how an AI faction turns credits into ships and stations: buying at shipyards, queueing
 * station requests, searching for a sector to claim, and judging where a station may stand. Both
 * fixture names are aliases of one base, AIBuilding for a faction's decisions and StationSites for
 * the validator and the seeder. A test first sets up what a faction owns, knows and can pay, then
 * either calls one step of its AI directly or advances the clock until the simulation takes that
 * step. Much of this rests on remembered state, such as pending orders, cached targets and clear
 * sites, so the order of calls within a test matters.
 */
#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Diagnostics/EngineStats.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/AI/Modules/FactionEmpireExpansionSearch.h"
#include "Engine/Factions/ShipBuilding/FactionShipBuilder.h"
#include "Engine/Factions/StationBuilding/BuildStationValidator.h"
#include "Engine/Factions/StationBuilding/FactionStationBuildRequestProcessor.h"
#include "Engine/Factions/StationBuilding/FactionStationBuilder.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Sectors/Sector.h"
#include "Engine/Settings/PerformanceSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClassDisplayData.h"
#include "Engine/WorldPopulation/FactionSpawner.h"
#include "Engine/WorldPopulation/FactionSpawnerSpawnType.h"
#include "Engine/WorldPopulation/WorldStationSeeder.h"
#include "Platform/Content/Content.h"
#include "Support/FactionTest.h"

using AIBuilding = FactionTest;
using StationSites = FactionTest;

TEST_F(AIBuilding, ALateStarterBuysAShipCrewsItOrdersItAndSurvives) {
    // Retirement is allowed, so the starter does not owe its survival to the setting.
    CurrentWorld().AllowFactionRetire = true;
    Engine().ChangeScenarioElapsedTime(5000);
    Faction& yardOwner = AddFaction(FactionType::StationBuilder);
    Unit& yard = AddStation("Shipyard", home, yardOwner);
    const Ref<Faction> starter = AddAIFaction(FactionType::Trader);
    // The yard belongs to another faction, so the starter has to be told of it before it can buy
    // there.
    starter->Intel->DiscoverUnit(yard);
    AI(*starter).NextUnitSpawnTime = 0;

    ASSERT_TRUE(
        FastForwardUntil([&] { return !starter->GetFleets().empty() && starter->GetFleets()[0]->HasAnyOrders(); }, 60));
    EXPECT_EQ(starter->GetFleets()[0]->FleetStrategy, FactionStrategy::Trade);
    // The price has to leave the buyer and reach the yard's owner: one ends below 100'000 and the
    // other above it.
    EXPECT_LT(starter->GetCredits(), 100'000);
    EXPECT_GT(yardOwner.GetCredits(), 100'000);
}

// A shipyard remembered from the last look round may have been destroyed since: it is priced as a dock that nobody
// owns, and then passed over.
TEST_F(AIBuilding, AShipyardDestroyedSinceTheLastLookRoundIsPassedOver) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    Unit& yard = AddStation("Shipyard", home, traders);
    FactionShipBuilder& builder = AI(traders).GetShipBuilder();
    // With no credits the pass looks the yards over but buys nothing. As the third argument is
    // false, it leaves no order pending either; the next test passes true and does get one.
    traders.SetCredits(0);
    EXPECT_FALSE(builder.BuildShips(1, 4, false, true));
    ASSERT_FALSE(builder.GetNextBuildOrder());

    // The second that follows lets the death take effect before the builder looks at its
    // remembered yard again.
    yard.GetDestructable()->KillAnonymously();
    FastForward(1);
    // The inner check runs inside the outer one, so an exception raised over the dead yard is
    // reported as a failure of this line and the test goes on.
    EXPECT_NO_THROW(EXPECT_FALSE(builder.BuildShips(1, 4, false, true)));
    EXPECT_FALSE(builder.GetNextBuildOrder());
}

TEST_F(AIBuilding, AnOrderAtALostShipyardBlocksBuildingUntilItTimesOut) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    Unit& firstYard = AddStation("Shipyard", home, traders);
    FactionShipBuilder& builder = AI(traders).GetShipBuilder();
    traders.SetCredits(0);
    // The order cannot be paid for, so it stays pending and ties the builder to this yard.
    EXPECT_FALSE(builder.BuildShips(1, 4, true, true));
    ASSERT_TRUE(builder.IsBuilding());
    // A copy rather than a reference, because the builder drops its own order later while the yard
    // and the creation time are still needed for the checks.
    const FactionAIBuildOrder order = *builder.GetNextBuildOrder();

    firstYard.GetDestructable()->KillAnonymously();
    AddStation("Shipyard", home, traders, {2000, 0, 0});
    FastForward(121);
    // With credits and a second yard at hand nothing else stands in the way of a purchase, so the
    // refusal below comes from the pending order alone.
    traders.SetCredits(10'000'000);
    traders.AISettings->FixedShipCount = 2;
    EXPECT_FALSE(builder.BuildShips(1, 4, true, true));
    EXPECT_EQ(builder.GetNextBuildOrder()->ShipyardUnit, order.ShipyardUnit);

    // The timeout runs from the creation of the order, so the jump is reckoned from there and not
    // from the present. The extra second puts the clock past the limit.
    Engine().ChangeScenarioElapsedTime(order.CreationTime + FactionShipBuilder::TimeoutBuildSeconds + 1);
    EXPECT_FALSE(builder.BuildShips(1, 4, true, true));  // the stale order is dropped at the end of this pass
    EXPECT_FALSE(builder.GetNextBuildOrder());
    EXPECT_TRUE(builder.BuildShips(1, 4, true, true));
    // The fixed ship count set above is where buying stops, so a single successful pass fills the
    // fleet to two.
    EXPECT_EQ(traders.GetValidShipCount(), 2);
}

// A refinery opens in reach after the factions first chose what to build. The mining company, which has no traders to
// find it, looks for itself and wants miners; a faction that trades as well leaves that to its traders' searches.
TEST_F(AIBuilding, AMiningCompanyWithNoTradersLooksForARefineryItself) {
    Faction& miners = AddAIFaction(FactionType::Miner);
    Faction& mixed = AddAIFaction(FactionType::Generic);
    for (Faction* faction : {&miners, &mixed}) {
        // Called for its side effect: it makes the faction look for trade targets while there is
        // no refinery, so that an outdated result is in place when one opens.
        AI(*faction).GetShipBuilder().GetNextBuildItemStrategy();
        EXPECT_FALSE(faction->ValidTraderTargetsFoundRefinery()) << faction->Name;
    }
    // With no refinery found the miners fall back on escorts. The same call answers Mine once they
    // know of one.
    EXPECT_EQ(AI(miners).GetShipBuilder().GetNextBuildItemStrategy(), FactionStrategy::Escort);

    Unit& refinery = AddStation("Refinery", home, AddFaction(FactionType::Miner), {0, 0, 3000});
    for (Faction* faction : {&miners, &mixed}) faction->Intel->DiscoverUnit(refinery);
    // The cached targets are kept until they reach this age, so the clock has to pass it before
    // the miners look again.
    FastForward(Settings().performanceSettings->FactionTraderTargetCacheMaxAge + 1);
    EXPECT_EQ(AI(miners).GetShipBuilder().GetNextBuildItemStrategy(), FactionStrategy::Mine);
    // Asking the mixed faction must not refresh its targets. The explicit recache that follows
    // finds the refinery, which shows that the false in between came from not looking and not from
    // distance.
    AI(mixed).GetShipBuilder().GetNextBuildItemStrategy();
    EXPECT_FALSE(mixed.ValidTraderTargetsFoundRefinery());
    mixed.RecacheValidTraderTargets();
    EXPECT_TRUE(mixed.ValidTraderTargetsFoundRefinery()) << "the refinery is in the mixed faction's reach";
}

TEST_F(AIBuilding, RequisitionPointsLimitTheFleet) {
    Faction& navy = AddAIFaction(FactionType::Empire);
    AddStation("Shipyard", home, navy);
    // Far more than the fleet can cost, so that requisition points and not money end the buying.
    // The low multiplier below keeps that fleet small.
    navy.SetCredits(1'000'000'000);
    navy.RequisitionPointMultiplier = 0.2f;
    // Holding a sector elsewhere gives the navy borders, and its yard in the home sector lies
    // outside them. That is enough to stop the first attempt despite the credits.
    AddSector().ChangeControllingFaction(navy, false);
    EXPECT_FALSE(AI(navy).GetShipBuilder().BuildShips(1, 4, true, true)) << "an empire builds only within its borders";

    // Now the yard is within the borders. The loop buys until a pass returns false, so it depends
    // on the points running out to end.
    home.ChangeControllingFaction(navy, false);
    while (AI(navy).GetShipBuilder().BuildShips(1, 4, true, true)) continue;
    EXPECT_GT(navy.GetValidShipCount(), 0);
    // No ship was added by hand, so the statistic and the fleet must agree.
    EXPECT_EQ(Engine().Stats->GetShipsBuiltByAI(), navy.GetValidShipCount());
    EXPECT_GE(AI(navy).GetAvailableRequisitionPoints(), 0);
    // The order left pending shows why the buying stopped: it costs more points than remain.
    // Checking only that the points are not negative would not tell this from some other refusal.
    EXPECT_GT(AI(navy).GetShipBuilder().GetNextBuildOrder().value().RpCost, AI(navy).GetAvailableRequisitionPoints());
}

// The traders are at war with the owner of three yards, which bears them no grudge; a fourth yard's owner is at peace
// with them. An order at a yard of their enemy would be refused from the start and stay pending, with nothing built,
// until it timed out: they buy at the yard of peace only.
TEST_F(AIBuilding, AFactionBuysNoShipsFromAFactionItIsAtWarWith) {
    Faction& foes = AddFaction(FactionType::StationBuilder, "Foes");
    Faction& friends = AddFaction(FactionType::StationBuilder, "Friends");
    Faction& traders = AddAIFaction(FactionType::Trader);
    // Hostility is set from one side only. The two asserts pin that down, because a check made
    // from the yard owner's side would find no quarrel and let the purchase through.
    traders.SetNeutralityWith(foes, Neutrality::Hostile);
    ASSERT_TRUE(traders.IsHostileTo(foes));
    ASSERT_FALSE(foes.IsHostileToOrAlwaysHostileTo(traders));
    for (const Vector3 at : {Vector3{3000, 0, 0}, Vector3{-3000, 0, 0}, Vector3{0, 0, 3000}})
        traders.Intel->DiscoverUnit(AddStation("Shipyard", home, foes, at));
    traders.Intel->DiscoverUnit(AddStation("Shipyard", home, friends, {0, 0, -3000}));
    traders.SetCredits(10'000'000);
    const int64_t foesCredits = foes.GetCredits(), friendsCredits = friends.GetCredits();

    EXPECT_TRUE(AI(traders).GetShipBuilder().BuildShips(1, 4, true, true));
    EXPECT_GT(traders.GetValidShipCount(), 0);
    EXPECT_GT(friends.GetCredits(), friendsCredits);
    EXPECT_EQ(foes.GetCredits(), foesCredits);
    const auto& pending = AI(traders).GetShipBuilder().GetNextBuildOrder();
    // An order may still be pending after the purchases, but then it must be at the friendly yard.
    // The empty case is tested first, as the yard is read through the order.
    EXPECT_TRUE(!pending || pending->ShipyardUnit->GetFaction() == friends);
}

// An empire that arose during play holds no sector, and needs ships to claim one.
TEST_F(AIBuilding, AnEmpireThatHoldsNoSectorBuysItsFirstShipsAtAFriendlyYard) {
    Faction& yardOwner = AddFaction(FactionType::StationBuilder);
    Unit& yard = AddStation("Shipyard", home, yardOwner);
    Faction& newcomer = AddAIFaction(FactionType::Empire);
    newcomer.Intel->DiscoverUnit(yard);
    newcomer.SetCredits(10'000'000);

    // The same purchase is refused to an empire that holds a sector elsewhere, so having no
    // territory is what opens the foreign yard here.
    EXPECT_TRUE(AI(newcomer).GetShipBuilder().BuildShips(1, 4, true, true));
    EXPECT_GT(newcomer.GetValidShipCount(), 0);
    EXPECT_GT(yardOwner.GetCredits(), 0);
}

// Once it holds a sector, an empire buys within its borders only, even where no yard there serves it: it may build a
// yard of its own.
TEST_F(AIBuilding, AnEmpireThatHoldsASectorBuysNoShipsOutsideItsBorders) {
    Faction& yardOwner = AddFaction(FactionType::StationBuilder);
    Unit& yard = AddStation("Shipyard", home, yardOwner);
    Faction& realm = AddAIFaction(FactionType::Empire);
    realm.Intel->DiscoverUnit(yard);
    realm.SetCredits(10'000'000);
    Sector& remnant = AddSector();
    remnant.ChangeControllingFaction(realm, false);
    Faction& hostile = AddFaction(FactionType::Bandit);
    realm.SetNeutralityWith(hostile, Neutrality::Hostile);
    AddStation("Shipyard", remnant, hostile);  // a yard within its borders that will not serve it

    EXPECT_FALSE(AI(realm).CanBuildShipsInSector(home));
    EXPECT_TRUE(AI(realm).CanBuildShipsInSector(remnant));
    // Neither yard will do: the one at home would serve the realm but lies outside its borders,
    // and the one inside them is hostile. Credits are ample, so money is not the reason.
    EXPECT_FALSE(AI(realm).GetShipBuilder().BuildShips(1, 4, true, true));
    EXPECT_EQ(realm.GetValidShipCount(), 0);
}

TEST_F(AIBuilding, AFleetFliesToTheSiteAndBuildsAStation) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    traders.SetCredits(800'000);
    AddAIFleet(traders, {"RangerX"}, home, FactionStrategy::Escort);
    // Calls the building step directly instead of waiting for its turn. The request still has to
    // be handed to a fleet, which the short wait below allows for.
    AI(traders).OnBuildStations();
    ASSERT_TRUE(FastForwardUntil([&] { return AI(traders).AnyFleetBuildingStations(); }, 5));
    // Read as soon as a fleet has the order, because the station is paid for at that point. The
    // balance is already short by SaleCost, and it must not change again when the station is
    // finished.
    const int creditsLeft = traders.GetCredits();

    ASSERT_TRUE(FastForwardUntil([&] { return traders.GetValidStationCount() == 1; }, 600));
    const UnitClass& built = *traders.GetUnitsByType(UnitType::Station)[0]->GetUnitClass();
    EXPECT_EQ(built.stationPurpose, StationPurpose::Factory);
    EXPECT_EQ(creditsLeft, 800'000 - built.SaleCost);
    EXPECT_EQ(traders.GetCredits(), creditsLeft);
}

// The faction keeps a short list of its fleets that build; this is the count over all of them that it must agree with.
int CountFleetsBuilding(const Faction& faction, StationPurpose purpose) {
    // Works the count out afresh from the running orders. Empty fleet references, idle fleets,
    // orders of another kind and orders without a class all drop out; the cast gives null for a
    // wait order, so it does not count.
    return static_cast<int>(std::ranges::count_if(faction.GetFleets(), [&](Ref<Fleet> fleet) {
        const Ref<ActiveFleetOrder> running = fleet ? fleet->GetActiveOrder() : nullptr;
        const Ref<BuildStationOrder> order = running ? running->GetFleetOrder().As<BuildStationOrder>() : nullptr;
        return order && order->unitClass && order->unitClass->stationPurpose == purpose;
    }));
}

TEST_F(AIBuilding, TheCountOfFleetsBuildingAStationFollowsTheirOrders) {
    Faction& builders = AddAIFaction(FactionType::Trader);
    Faction& rivals = AddAIFaction(FactionType::Trader, "Rivals");
    Fleet& first = AddAIFleet(builders, {"RangerX"}, home, FactionStrategy::Escort);
    Fleet& second = AddAIFleet(builders, {"RangerX"}, home, FactionStrategy::Escort, {500, 0, 0});
    // This third fleet gets no order at any step, so it must not appear in a count.
    AddAIFleet(builders, {"RangerX"}, home, FactionStrategy::Escort, {-500, 0, 0});
    UnitClass& yard = UnitClassNamed("Stations/Shipyard");
    const StationPurpose purpose = yard.stationPurpose;
    // Hands back the order itself, so that a later step can alter or destroy it while the fleet is
    // carrying it out.
    const auto build = [&](Fleet& fleet, Ref<UnitClass> unitClass) -> BuildStationOrder& {
        BuildStationOrder& order = FleetCommands::NewOrder<BuildStationOrder>();
        order.unitClass = unitClass;
        order.sector = home;
        order.SectorPosition = {2000, 0, 0};
        // Comes last, so the order is complete when the fleet receives it. Changing an order that
        // already runs is a case of its own in the table.
        FleetCommands::Replace(fleet, order);
        return order;
    };
    const auto wait = []() -> WaitOrder& { return FleetCommands::NewOrder<WaitOrder>(); };
    // Declared outside the table because one step fills a handle and a later one uses it; the
    // lambdas capture both by reference.
    Ref<BuildStationOrder> firstOrder, secondOrder;
    struct Change {
        const char* name;
        std::function<void()> make;
        int builders, rivals;  // fleets of each building a shipyard after the change
    };
    // The steps build on each other, so moving or inserting one changes the numbers of those after
    // it. For instance, the order with no class leaves only the first fleet counted, and setting
    // the class on that same running order brings the count from 1 to 2.
    const std::vector<Change> changes = {
        {"ordered", [&] { firstOrder = build(first, yard); }, 1, 0},
        {"another ordered", [&] { secondOrder = build(second, yard); }, 2, 0},
        {"given another order", [&] { FleetCommands::Replace(second, wait()); }, 1, 0},
        {"ordered a station of another kind", [&] { build(second, UnitClassNamed("Stations/Refinery")); }, 1, 0},
        {"ordered with no class", [&] { secondOrder = build(second, nullptr); }, 1, 0},
        {"given the class as it runs", [&] { secondOrder->unitClass = yard; }, 2, 0},
        {"interrupted", [&] { FleetCommands::Interrupt(first, wait()); }, 1, 0},
        {"running the interruption",
         [&] {
             // Clearing the active order and asking for the next moves the fleet on by one order
             // without waiting for it to finish. The wait comes up here, so the count stays at 1.
             first.SetActiveOrder({});
             first.AssignNextOrder();
         },
         1, 0},
        {"taking it up again",
         [&] {
             // The wait is dropped in the same way and the interrupted station order returns, so
             // both fleets count again.
             first.SetActiveOrder({});
             first.AssignNextOrder();
         },
         2, 0},
        {"changed hands", [&] { first.SetFaction(rivals); }, 1, 1},
        {"came back", [&] { first.SetFaction(builders); }, 2, 0},
        {"its running form lost the order", [&] { first.GetActiveOrder()->SetFleetOrder({}); }, 1, 0},
        {"and found it again", [&] { first.GetActiveOrder()->SetFleetOrder(firstOrder); }, 2, 0},
        {"its order destroyed", [&] { DestroyImmediate(secondOrder->GetObject()); }, 1, 0},
        {"ordered once more", [&] { build(second, yard); }, 2, 0},
        {"destroyed", [&] { DestroyImmediate(second.GetObject()); }, 1, 0},
        {"the last one destroyed", [&] { DestroyImmediate(first.GetObject()); }, 0, 0},
    };
    // Each change is checked against the faction's own count and against the full walk over its
    // fleets. If only the first disagrees, the short list has gone stale; if both do, the step did
    // not do what the table says.
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(builders.GetCountOfFleetsBuildingStationOfPurpose(purpose), change.builders) << change.name;
        EXPECT_EQ(rivals.GetCountOfFleetsBuildingStationOfPurpose(purpose), change.rivals) << change.name;
        EXPECT_EQ(CountFleetsBuilding(builders, purpose), change.builders) << change.name;
        EXPECT_EQ(CountFleetsBuilding(rivals, purpose), change.rivals) << change.name;
    }
}

TEST_F(AIBuilding, RequestsAreOnePerPurposeAndLapseWithoutAStrongEnoughFleet) {
    Faction& faction = AddAIFaction(FactionType::Generic);
    faction.SetCredits(10'000'000);
    // Two fleets give the faction room for two requests, and shuttles are too weak to be sent out,
    // so whatever is accepted stays waiting.
    for (int count = 0; count < 2; ++count) AddAIFleet(faction, {"ShuttleA"}, home, FactionStrategy::Scout);
    const auto request = [&](const std::string& station) {
        return AI(faction).RequestToBuildNewStation(UnitClassNamed("Stations/" + station), home, {2000, 0, 0});
    };
    EXPECT_TRUE(request("Farm"));
    // Refused because the farm already stands for the same purpose. The refinery below has a
    // purpose of its own and is refused because the farm and the shipyard have taken both places.
    EXPECT_FALSE(request("Brewery"));
    EXPECT_TRUE(request("Shipyard"));
    EXPECT_FALSE(request("Refinery"));

    FastForward(62);
    EXPECT_EQ(DebugCounters().NumFactionAIRequestsToBuildStationsTimedOut, 2);
    // Both requests lapsed without a fleet being sent, so nothing may have been charged for them.
    EXPECT_EQ(faction.GetCredits(), 10'000'000);
}

TEST_F(AIBuilding, AnEmpireBuildsAHeadquartersInTheBestSectorNextDoor) {
    // Both sectors border on home and differ only in the planets set below, so the planets alone
    // decide which one is better.
    Sector &barren = AddSector(), &fertile = AddSector();
    Connect(home, barren);
    Connect(home, fertile);
    fertile.SetHasPlanets(true);
    Faction& empire = AddAIFaction(FactionType::Empire);
    empire.AISettings->SectorControlLikelihood = 1;
    empire.Greed = 1;
    empire.SetCredits(10'000'000);
    empire.Intel->DiscoverEverything();
    home.ChangeControllingFaction(empire, false);
    AddAIFleet(empire, {"ThunderA"}, home, FactionStrategy::War);
    // The strongest fleet is a remembered value, so it is measured now that the fleet exists.
    // Without this the empire would go by what it knew before.
    AI(empire).CacheMostPowerfulFleet();
    Engine().ChangeScenarioElapsedTime(1000);

    EXPECT_TRUE(FastForwardUntil([&] { return fertile.GetControllingFaction() == empire; }, 1500));
    // The worse neighbour must not have been claimed on the way to the better one.
    EXPECT_FALSE(barren.GetControllingFaction());
}

// Its strongest fleet was measured when it had none; nobody travels to measure it again.
TEST_F(AIBuilding, AnEmpireThatAroseWithoutAFleetClaimsItsHomeOnceItHasOne) {
    Faction& empire = AddAIFaction(FactionType::Empire);
    empire.AISettings->SectorControlLikelihood = 1;
    empire.SetCredits(10'000'000);
    empire.Intel->DiscoverEverything();
    Engine().ChangeScenarioElapsedTime(1000);
    // Gives the empire time to run while it has no fleet, so that its remembered strength is that
    // of having none when the fleet appears.
    FastForward(30);
    AddAIFleet(empire, {"ThunderA"}, home, FactionStrategy::War);

    EXPECT_TRUE(FastForwardUntil([&] { return home.GetControllingFaction() == empire; }, 1500));
}

// An empire grows from the sectors it holds and from its own home while nobody holds it. One that holds no sector,
// and whose home another has settled, has nothing to search: not even the free sector next door. Once its home is
// free again, the home is what it finds.
TEST_F(AIBuilding, AnEmpireWhoseHomeAnotherHoldsHasNoSectorToSearch) {
    Sector& nextDoor = AddSector("Next door");
    Connect(home, nextDoor);
    Faction& settler = AddFaction(FactionType::Empire, "Settlers");
    home.ChangeControllingFaction(settler, false);
    Faction& empire = AddAIFaction(FactionType::Empire);
    empire.Intel->DiscoverEverything();
    const auto search = [&] {
        // A new search for each call, so nothing found the first time can carry over to the
        // second. It is run to its end at once instead of over several frames.
        FactionEmpireExpansionSearch found;
        found.Initialise(AI(empire));
        found.ProcessUntilCompletion();
        return found.GetBestSector();
    };
    EXPECT_FALSE(search());

    // An empty reference takes the sector away from the settlers and leaves it free.
    home.ChangeControllingFaction({}, false);
    EXPECT_EQ(search(), home);
}

// A realm's secure, planetary heartland outscores free space on security and scenery alone; an empire that arose there
// could claim nothing. The free sector on the border wins, and deep space beyond it does not.
TEST_F(AIBuilding, AnEmpireThatArisesSettlesInFreeSpaceOnTheBorderNotInARealmsHeartland) {
    Sector &border = AddSector("Border"), &wilds = AddSector("Wilds");
    Connect(home, border);
    Connect(border, wilds);
    home.SecurityLevel = 1;
    // With planets everywhere, Border and Wilds are equal in scenery and differ in position:
    // Border touches the realm and Wilds lies one gate further out.
    for (Sector* sector : {&home, &border, &wilds}) sector->SetHasPlanets(true);
    home.ChangeControllingFaction(AddFaction(FactionType::Empire, "Realm"), false);
    const auto& empires = *Content::Require<FactionSpawnerSpawnType>("Prefabs/WorldData/SpawnTypes/Empire");

    // Asked twenty times, because a choice that involves chance could hit the border once by luck.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(FactionSpawner::GetBestHomeSectorForNewFactionType(*empires.TypeInfo, true), border);
}

// A band that no shipyard will serve could never buy a ship. It arises with its first ones, paid for, in its home.
TEST_F(AIBuilding, ABandThatNoShipyardServesArisesWithItsFirstShips) {
    Faction& guild = AddAIFaction(FactionType::Trader, "Guild");
    // Closes the only yard to everyone but the guild, which leaves a new band with nowhere to buy.
    guild.AISettings->AllowForeignFactionToUseDocks = false;
    AddStation("Shipyard", home, guild, {3000, 0, 0});
    auto& raiders = *Content::Require<FactionSpawnerSpawnType>("Prefabs/WorldData/SpawnTypes/BanditRaiders");
    const size_t before = Engine().GetFactions().size();
    ASSERT_TRUE(Engine().factionSpawner->TrySpawnFromType(raiders));
    ASSERT_EQ(Engine().GetFactions().size(), before + 1);
    // A new faction is added at the end of the list, and the size check above has shown that just
    // one was added.
    Faction& band = *Engine().GetFactions().back();

    const auto ships = band.GetUnitsByType(UnitType::Ship);
    ASSERT_EQ(static_cast<int>(ships.size()), raiders.MinShipsInGroup);
    // The spawn credits are drawn before the ships are paid for, so the balance alone may lie
    // under the minimum. If 50'000 were drawn and two ships cost 10'000 each, 30'000 remain and
    // 30'000 + 20'000 gives back the sum to be checked.
    int64_t paid = 0;
    for (const Ref<Unit>& ship : ships) {
        EXPECT_EQ(ship->GetSector(), home);
        EXPECT_FALSE(ship->IsDocked());
        paid += ship->GetUnitClass()->SaleCost;
    }
    EXPECT_GE(band.GetCredits() + paid, raiders.MinSpawnCredits);
    EXPECT_LE(band.GetCredits() + paid, raiders.MaxSpawnCredits);
    EXPECT_TRUE(FastForwardUntil([&] { return !band.GetFleets().empty(); }, 60));
}

// Bandits come in from the dark beyond the gate ring, out of reach of the stations' guns, as the bands of a new
// universe lurk, rather than among the traffic of the sector they arise in.
TEST_F(AIBuilding, ABandArisesBeyondTheGatesClearOfTheStations) {
    Faction& guild = AddAIFaction(FactionType::Trader, "Guild");
    guild.AISettings->AllowForeignFactionToUseDocks = false;
    std::vector<Unit*> stations;
    for (const Vector3 at : {Vector3{3000, 0, 0}, Vector3{-2000, 0, 1500}, Vector3{0, 0, -2500}})
        stations.push_back(&AddStation("Shipyard", home, guild, at));
    auto& raiders = *Content::Require<FactionSpawnerSpawnType>("Prefabs/WorldData/SpawnTypes/BanditRaiders");
    constexpr float Spread = 150;  // the ships gather round their point
    // Several bands are raised one after the other, so that a single lucky position does not pass
    // for the rule.
    for (int band = 0; band < 4; ++band) {
        ASSERT_TRUE(Engine().factionSpawner->TrySpawnFromType(raiders));
        const auto ships = Engine().GetFactions().back()->GetUnitsByType(UnitType::Ship);
        ASSERT_FALSE(ships.empty()) << band;
        for (const Ref<Unit>& ship : ships) {
            const Vector3 at = ship->GetSectorPosition();
            // The limits apply to the point the band gathers round, so the spread is taken off
            // both. A ship may stand up to 150 nearer than that point, which leaves 1500 - 150 =
            // 1350 as its least distance from a station.
            EXPECT_GT(Length(at), 1.1f * home.GetActualGateDistance() - Spread);
            for (const Unit* station : stations) EXPECT_GT(Distance(at, station->GetSectorPosition()), 1500 - Spread);
        }
        for (const Ref<Unit>& ship : ships) ship->GetDestructable()->KillAnonymously();  // room under the ship cap
        FastForward(1);
    }
}

// Where it can buy, or once it owns a ship, it buys at a shipyard like everyone else.
TEST_F(AIBuilding, OnlyAFactionWithNothingAndNowhereToBuyBringsShipsAlong) {
    Faction& yardOwner = AddFaction(FactionType::StationBuilder);
    Unit& yard = AddStation("Shipyard", home, yardOwner, {3000, 0, 0});
    Faction& served = AddAIFaction(FactionType::Trader, "Served");
    served.Intel->DiscoverUnit(yard);
    Faction& armed = AddAIFaction(FactionType::Bandit, "Armed");
    AddShip("ShuttleA", home, armed);
    // Each faction lacks one of the two conditions: Served owns nothing but can buy at a yard it
    // knows, and Armed knows no yard but has a ship. Either is enough to get no ships, and the
    // unchanged credits show that none were charged for.
    for (Faction* faction : {&served, &armed}) {
        faction->SetCredits(10'000'000);
        EXPECT_EQ(AI(*faction).GetShipBuilder().ArriveWithFirstShips(), 0) << faction->Name;
        EXPECT_EQ(faction->GetCredits(), 10'000'000) << faction->Name;
    }
}

TEST_F(AIBuilding, OnlyAnAmbitiousFactionResentsTheHolderOfASectorItWants) {
    Faction& holder = AddFaction(FactionType::Empire);
    home.ChangeControllingFaction(holder, false);
    // The two values lie on either side of 0.75 while all else stays the same, so ambition alone
    // decides: 0.8 must leave a grudge and 0.5 must not. A new rival each time keeps the first
    // result out of the second.
    for (const float likelihood : {0.5f, 0.8f}) {
        Faction& rival = AddAIFaction(FactionType::Empire);
        rival.Cooperation = 0.1f;
        rival.AISettings->SectorControlLikelihood = likelihood;
        AI(rival).OnExpansionSearchFoundBestSector(home);
        EXPECT_EQ(rival.GetRecentDamageFrom(holder) > 0, likelihood > 0.75f);
    }
}

// The realm's best neighbour is held by another, and free space lies beside it. Only an ambitious realm acts on the
// held sector, and none turns to the free one instead: it waits for its next search.
TEST_F(AIBuilding, ARealmWhoseBestSectorIsHeldActsOnItOnlyIfAmbitiousAndClaimsNothingElse) {
    for (const float likelihood : {0.5f, 0.8f}) {
        SCOPED_TRACE(testing::Message() << "likelihood " << likelihood);
        // Each pass makes its own factions and sectors, so the holder cannot already be resented
        // from the pass before.
        Faction& holder = AddFaction(FactionType::Empire);
        Faction& realm = AddAIFaction(FactionType::Empire);
        Sector& own = AddSector("Own");
        Sector& held = AddSector("Held");
        Sector& free = AddSector("Free");
        own.ChangeControllingFaction(realm, false);
        held.ChangeControllingFaction(holder, false);
        // The realm has been through these two gates only, instead of knowing the whole universe,
        // which keeps its choice to Held and Free.
        for (Sector* next : {&held, &free})
            realm.Intel->EnteredWormholeIds.insert(Connect(own, *next).GetUnit()->GetUniqueId());
        // That comes to 5 x 0.6 = 3 for the held sector. With an aggression of 0.5 the term would
        // be 0, the free sector would win and the test would no longer reach the case it is about.
        realm.Aggression = 0.8f;  // the held sector outscores the free one: 5 x (2 x 0.8 - 1) against 1
        realm.Cooperation = 0.1f;
        realm.Greed = 0.5f;
        realm.AISettings->SectorControlLikelihood = likelihood;
        realm.SetCredits(1'000'000'000);
        AddAIFleet(realm, {"ThunderA"}, own, FactionStrategy::War);
        // Asked beforehand so that the same question at the end means something: with one fleet
        // there is room for one request, so a headquarters ordered in between would turn the
        // answer to false.
        ASSERT_TRUE(AI(realm).CanRequestToBuildNewStations());

        // The loop stands in for the frames over which the search normally spreads, and runs until
        // the result has been acted on.
        AI(realm).StartExpansionSearch();
        while (AI(realm).IsSearchingForExpansion()) AI(realm).UpdateExpansionSearch();
        EXPECT_EQ(realm.GetRecentDamageFrom(holder) > 0, likelihood > 0.75f) << "the holder is resented";
        // The grudge is kept as recent damage, so the opinion itself must still be at zero.
        EXPECT_EQ(realm.GetOpinion(holder), 0);
        EXPECT_TRUE(AI(realm).CanRequestToBuildNewStations()) << "no sector HQ is requested in the free sector";
    }
}

// The search runs over several frames, and a headquarters that the realm sent for earlier may start construction in
// the sector it is weighing. Whether that happens before or after the sector is scored, it is reported as the realm's
// own and nothing more is asked for it.
TEST_F(AIBuilding, ASectorTheRealmTakesWhileItsSearchRunsIsNotAskedForAgain) {
    for (const bool takenBeforeScoring : {false, true}) {
        SCOPED_TRACE(testing::Message() << "taken before scoring " << takenBeforeScoring);
        Faction& realm = AddAIFaction(FactionType::Empire);
        Sector& own = AddSector("Own");
        Sector& border = AddSector("Border");
        border.SetHasPlanets(true);
        own.ChangeControllingFaction(realm, false);
        realm.ChangeHomeSector(own);
        realm.Intel->EnteredWormholeIds.insert(Connect(own, border).GetUnit()->GetUniqueId());
        realm.SetCredits(1'000'000'000);
        AddAIFleet(realm, {"ThunderA"}, own, FactionStrategy::War);
        const auto takeBorder = [&] {
            // The station is added and its start announced by hand. The assert on the controlling
            // faction further down confirms that this hands the sector to the realm.
            Engine().NotifyNewStationConstructionStarted(AddStation("SectorHQ", border, realm), true);
        };

        AI(realm).StartExpansionSearch();
        // The search has already begun, so it scores a sector that has just become the realm's
        // own.
        if (takenBeforeScoring) takeBorder();
        AI(realm).UpdateExpansionSearch();  // scores the one candidate
        ASSERT_TRUE(AI(realm).IsSearchingForExpansion()) << "the search acts in the frame after its last item";
        // Here the sector was scored while it was free, and the score is out of date by the time
        // the search acts on it.
        if (!takenBeforeScoring) takeBorder();
        ASSERT_EQ(border.GetControllingFaction(), realm);
        {
            // The braces end the expectation right after this one update, so the error has to come
            // from the step that acts on the result.
            const ExpectedError report("Expansion search thinks we should expand into our own controlled sector");
            AI(realm).UpdateExpansionSearch();
        }
        EXPECT_FALSE(AI(realm).IsSearchingForExpansion());
        EXPECT_TRUE(AI(realm).CanRequestToBuildNewStations()) << "no second headquarters is requested";
    }
}

TEST_F(StationSites, TheValidatorSaysWhyNot) {
    const auto objection = [&](const std::string& station, Vector3 site) {
        // Starts out filled, to show that the validator clears the message when it agrees. A text
        // left untouched would break the rule that a site is allowed exactly when the message is
        // empty.
        std::string message = "stale";
        const bool canBuild =
            BuildStationValidator::CanBuild(UnitClassNamed("Stations/" + station), home, site, message);
        EXPECT_EQ(canBuild, message.empty());
        return message;
    };
    EXPECT_EQ(objection("TradeStation", {}), "Trade station can only be built in a Planet sector");
    EXPECT_EQ(objection("Farm", {0, 0, 20'000}), "Build position is out of sector bounds");
    EXPECT_EQ(objection("SectorHQ", {}), "");

    home.ChangeControllingFaction(AddFaction(FactionType::Empire, "Concord"), false);
    EXPECT_EQ(objection("SectorHQ", {}),
              "Sector HQ cannot be constructed because the sector is already controlled by \"Concord\"");
    const UnitClassDisplayData& size =
        *AddStation("SectorHQ", home, home.GetControllingFaction()).GetUnitClass()->DisplayData;
    // The sector is now both controlled and in possession of a headquarters, and the message names
    // the headquarters. That fixes the order of the two checks: the existing station is looked for
    // before the owner.
    EXPECT_EQ(objection("SectorHQ", {3000, 0, 0}),
              "Sector HQ cannot be constructed because the sector already contains a Sector HQ");

    // The distance at which turrets are set round a station, its radius times the multiplier. The
    // same spot is too close for a farm and right for a turret, so the spacing depends on what is
    // being built.
    const Vector3 turretRing{size.Radius * Settings().TurretBuildDistanceRadiusMultiplier, 0, 0};
    EXPECT_TRUE(objection("Farm", turretRing).starts_with("Cannot build - too close to \""));
    EXPECT_EQ(objection("LaserIII", turretRing), "");
}

// A request that comes round again may skip the walk over the sector's blockers only while nothing there has come,
// moved or docked: each change below must make the site blocked again for a caller that keeps the last answer.
TEST_F(StationSites, ASiteFoundClearIsLookedAtAgainAfterEveryChangeThatCanBlockIt) {
    struct Case {
        std::string change;
        std::string station;
        // Receives what the loop below makes anew for each case. A change that does not need one
        // of these leaves it unnamed.
        std::function<void(Sector& there, Sector& away, Vector3 site, Unit& neighbour, Unit& rock)> apply;
    };
    const std::vector<Case> cases = {
        {"a station begun on the site", "Farm",
         [&](Sector& there, Sector&, Vector3 site, Unit&, Unit&) {
             FactionStationBuilder::BuildStation(UnitClassNamed("Stations/Farm"), there, site,
                                                 AddFaction(FactionType::Trader, "Builders"), false, true);
         }},
        {"an asteroid pushed onto the site", "Farm",
         [&](Sector&, Sector&, Vector3 site, Unit&, Unit& rock) { rock.GetObject().SetLocalPosition(site); }},
        {"a station towed onto the site under another object, keeping its place", "Farm",
         [&](Sector& there, Sector&, Vector3 site, Unit& neighbour, Unit&) {
             // The tow stands at (-4000, 0, 0) - (500, 0, -300) = (-4500, 0, 300). The neighbour
             // keeps its world place, so its position under the tow becomes (500, 0, -300), which
             // is the site. Nothing sets a position on the unit itself: the change of parent alone
             // has to be noticed.
             const Ref<SceneObject> tow = SceneObject::Create("Tow", &there.GetObject());
             tow->SetLocalPosition(Vector3{-4000, 0, 0} - site);
             neighbour.GetObject().SetParent(tow, Keep::WorldPose);
         }},
        {"an asteroid brought in from another sector", "Farm",
         [&](Sector& there, Sector& away, Vector3 site, Unit&, Unit&) {
             // Created in the other sector at the same coordinates and then moved across, so it
             // arrives on the site without its position changing.
             AddUnit("Space/AsteroidTypeA", away, {}, site).SetSector(there, false);
         }},
        {"a gate opened on the site", "Farm",
         [&](Sector& there, Sector&, Vector3 site, Unit&, Unit&) { AddUnit("Space/Wormhole", there, {}, site); }},
        {"a headquarters built far from the site", "SectorHQ",
         [&](Sector& there, Sector&, Vector3, Unit&, Unit&) {
             // Too far off to be in the way. It blocks the site because a sector takes one
             // headquarters only, so a memory that watched the surroundings of the site alone
             // would miss it.
             AddStation("SectorHQ", there, {}, {5000, 0, 5000});
         }},
        {"the sector taken by a realm", "SectorHQ",
         [&](Sector& there, Sector&, Vector3, Unit&, Unit&) {
             there.ChangeControllingFaction(AddFaction(FactionType::Empire, "Concord"), false);
         }},
        {"the planets' flag dropped", "TradeStation",
         [&](Sector& there, Sector&, Vector3, Unit&, Unit&) { there.SetHasPlanets(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Sector& there = AddSector("There");
        Sector& away = AddSector("Away");
        there.SetHasPlanets(true);
        // The farm and the asteroid start well clear of the site, as the first question below has
        // to be answered with yes.
        Unit& neighbour = AddStation("Farm", there, {}, {-4000, 0, 0});
        Unit& rock = AddUnit("Space/AsteroidTypeA", there, {}, {0, 0, 4000});
        const UnitClass& planned = UnitClassNamed("Stations/" + c.station);
        const Vector3 site{500, 0, -300};

        BuildStationValidator::ClearSite clearSite;
        // The first call walks the sector and fills clearSite; the repeat after it may answer from
        // that memory.
        ASSERT_TRUE(BuildStationValidator::CanBuildAgain(planned, there, site, clearSite));
        ASSERT_EQ(clearSite.sector, &there) << "the clear site is remembered";
        ASSERT_TRUE(BuildStationValidator::CanBuildAgain(planned, there, site, clearSite));

        c.apply(there, away, site, neighbour, rock);
        // CanBuild keeps no memory, so it proves that the change does block the site. Only then
        // does a yes from CanBuildAgain mean that an old answer was kept too long.
        ASSERT_FALSE(BuildStationValidator::CanBuild(planned, there, site));
        EXPECT_FALSE(BuildStationValidator::CanBuildAgain(planned, there, site, clearSite));
    }
}

TEST_F(StationSites, WhatIsRememberedOfASiteServesThatSiteAlone) {
    AddStation("Farm", home, {}, {3000, 0, 0});
    const UnitClass& farm = UnitClassNamed("Stations/Farm");
    Sector& crowded = AddSector("Crowded");
    AddStation("Farm", crowded, {}, {});

    BuildStationValidator::ClearSite clearSite;
    ASSERT_TRUE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite));
    EXPECT_FALSE(BuildStationValidator::CanBuildAgain(farm, home, {3000, 0, 0}, clearSite)) << "another place";
    // Asked again before each variation, so that the memory holds the clear site at home whenever
    // a different question is put. After a refusal there might be nothing remembered to be misled
    // by.
    ASSERT_TRUE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite));
    // Refused because home has no planets, which a trade station needs. The place is the same, so
    // a memory that compared only sector and position would say yes.
    EXPECT_FALSE(BuildStationValidator::CanBuildAgain(UnitClassNamed("Stations/TradeStation"), home, {}, clearSite))
        << "another class";
    ASSERT_TRUE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite));
    // The class and the coordinates match the remembered site, but in this sector a farm stands on
    // that very spot.
    EXPECT_FALSE(BuildStationValidator::CanBuildAgain(farm, crowded, {}, clearSite)) << "another sector";
}

// Only a clear site is remembered: one that was blocked is looked at afresh, and what leaves the sector, even
// destroyed where it stands without leaving the sector's lists, makes room.
TEST_F(StationSites, ASiteBlockedByWhatIsGoneIsClearAgain) {
    const UnitClass& farm = UnitClassNamed("Stations/Farm");
    Unit& moved = AddStation("Farm", home, {}, {});
    Unit& destroyed = AddUnit("Space/AsteroidTypeA", home, {}, {});
    AddStation("Farm", home, {}, {-4000, 0, 0});

    BuildStationValidator::ClearSite clearSite;
    EXPECT_FALSE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite));
    // The two blockers go one at a time and by different ways: the farm moves to another sector,
    // while the asteroid is destroyed in place. The refusal in between shows that one of them is
    // enough to block.
    moved.SetSector(AddSector("Elsewhere"));
    EXPECT_FALSE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite)) << "the asteroid still blocks";
    DestroyImmediate(destroyed.GetObject());
    EXPECT_TRUE(BuildStationValidator::CanBuildAgain(farm, home, {}, clearSite));
    EXPECT_TRUE(BuildStationValidator::CanBuild(farm, home, {}));
}

TEST_F(AIBuilding, AFactionQueuesAStationRequestForEachFleetUpToThreeAndAFreelancerOneWhateverItsFleets) {
    struct Case {
        bool freelancer;
        int fleets, accepted;
    };
    // The four stations offered below differ in purpose, so the rule of one request per purpose
    // refuses none of them and only the length of the queue counts: four fleets still get three.
    for (const Case& test : {Case{false, 0, 0}, Case{false, 1, 1}, Case{false, 2, 2}, Case{false, 4, 3},
                             Case{true, 0, 1}, Case{true, 2, 1}}) {
        Faction& faction = AddAIFaction(FactionType::Generic, "Queue " + std::to_string(test.fleets));
        // A fixed ship count is what makes the faction a freelancer in this test.
        if (test.freelancer) faction.AISettings->FixedShipCount = 1;
        for (int count = 0; count < test.fleets; ++count)
            AddAIFleet(faction, {"ShuttleA"}, home, FactionStrategy::Scout, {500.0f * count, 0, 0});
        // A queue of its own, separate from the one the faction's AI runs, so it starts empty and
        // nothing is taken from it between the requests.
        FactionStationBuildRequestProcessor queue(AI(faction));
        int accepted = 0;
        for (const char* station : {"Farm", "Shipyard", "Refinery", "RepairShop"})
            accepted +=
                queue.RequestToBuildNewStation(UnitClassNamed("Stations/" + std::string(station)), home, {2000, 0, 0});
        EXPECT_EQ(accepted, test.accepted) << test.freelancer << " with " << test.fleets << " fleets";
    }
}

// Destroyed where it stands, a station stays in its sector's list as a reference to nothing.
TEST_F(StationSites, AStationGoneFromTheWorldNoLongerCountsInItsSectorAndAWreckStillDoes) {
    Unit& gone = AddStation("Farm", home, {}, {4000, 0, 0});
    Unit& wreck = AddStation("Farm", home, {}, {-4000, 0, 0});
    const StationPurpose purpose = gone.GetUnitClass()->stationPurpose;
    // Killing the unit leaves its object in the sector as a wreck, while DestroyImmediate below
    // removes the object itself.
    wreck.GetDestructable()->KillAnonymously();
    DestroyImmediate(gone.GetObject());
    // Both entries are still listed, so a count of one can only come from passing over the empty
    // reference and not from a shorter list.
    ASSERT_EQ(home.GetUnitsByType(UnitType::Station).size(), 2u);
    EXPECT_EQ(home.GetCountOfStationPurpose(purpose), 1);
}

TEST_F(AIBuilding, ARequestWaitingForAFleetIsDroppedOnceItsSiteIsTaken) {
    Faction& faction = AddAIFaction(FactionType::Generic);
    faction.SetCredits(10'000'000);
    AddAIFleet(faction, {"ShuttleA"}, home, FactionStrategy::Scout);
    const Vector3 site{2000, 0, 0};
    ASSERT_TRUE(AI(faction).RequestToBuildNewStation(UnitClassNamed("Stations/Farm"), home, site));
    FastForward(10);
    ASSERT_EQ(DebugCounters().NumFactionAIRequestsToBuildStationsInvalidated, 0) << "waiting for a strong fleet";

    // Placed away from the site and then pushed onto it, so the request has to notice a move and
    // not just a newcomer.
    AddUnit("Space/AsteroidTypeA", home, {}, {5000, 0, 0}).GetObject().SetLocalPosition(site);
    FastForward(2);
    EXPECT_EQ(DebugCounters().NumFactionAIRequestsToBuildStationsInvalidated, 1);
    // The request would be 10 + 2 + 60 = 72 seconds old by now, and 62 are enough for one to time
    // out. A count of zero shows that it was dropped and not left to lapse.
    FastForward(60);
    EXPECT_EQ(DebugCounters().NumFactionAIRequestsToBuildStationsTimedOut, 0);
}

TEST_F(StationSites, EveryStationThatTheAIPlacesBesideAnotherPassesValidation) {
    home.SetHasPlanets(true);
    for (const Ref<UnitClass> neighbour : Engine().GetUnitClasses()) {
        // Passes over the classes that the seeder would not build and the minor stations, so each
        // remaining class serves once as the neighbour.
        if (!WorldStationSeeder::CanBuildStation({}, *neighbour) || neighbour->IsMinorStation()) continue;
        Faction& faction = AddAIFaction(FactionType::Generic);
        const Ref<Unit> existing = FactionStationBuilder::BuildStation(*neighbour, home, {}, faction, false, false);
        for (const char* name : {"Stations/Farm", "Stations/LaserIII", "Stations/LaserV"}) {
            const auto site = WorldStationSeeder::GetNewStationSectorPosition(UnitClassNamed(name), home, faction);
            // Finding no site at all also counts as a failure, and it is checked first because the
            // position is read through the result.
            EXPECT_TRUE(site && BuildStationValidator::CanBuild(UnitClassNamed(name), home, *site))
                << name << " beside " << neighbour->GetDebugName();
        }
        // The next neighbour goes to the same spot at the centre, so this one has to be gone
        // first. The frame lets the removal take effect.
        existing->SafeDestroy();
        StepFrames();
    }
}

TEST_F(StationSites, EssentialsComeFirstAndOnlyWhereTheyMakeSense) {
    Faction& miners = AddAIFaction(FactionType::Miner);
    const auto next = [&] { return AI(miners).GetStationBuilder().GetNextStationBuild({}, false); };
    EXPECT_FALSE(next()) << "no ore, and nothing to defend";

    // Nothing else changes between the two questions, so the ore alone turns the answer from
    // nothing to a refinery.
    home.SetHasAsteroidClusters(true);
    const auto refinery = next();
    ASSERT_TRUE(refinery);
    EXPECT_EQ(refinery->unitClass->stationPurpose, StationPurpose::Refinery);
    FactionStationBuilder::BuildStation(*refinery, false, false);
    EXPECT_FALSE(WorldStationSeeder::CanFactionHaveStation(miners, *refinery->unitClass, {}, true))
        << "too few ships for a second";
}

TEST_F(StationSites, AnotherStationWaitsForEnoughShipsToServeThoseThereAre) {
    Faction& traders = AddAIFaction(FactionType::Generic);
    const UnitClass& farm = UnitClassNamed("Stations/Farm");
    const auto wantsOneMore = [&] { return WorldStationSeeder::CanFactionHaveStation(traders, farm, {}, true); };
    EXPECT_TRUE(wantsOneMore()) << "a faction without stations may build at once";

    AddStation("Refinery", home, traders, {-4000, 0, 0});
    AddStation("Shipyard", home, traders, {4000, 0, 0});
    // Tops the fleet up to the given number and never takes ships away, so the calls have to come
    // in rising order. Each ship stands 300 beyond the one before it.
    const auto fleetOf = [&](int ships) {
        while (traders.GetCountOfUnitType(UnitType::Ship) < ships)
            AddShip("HornetA", home, traders,
                    {0, 0, 300.f * static_cast<float>(traders.GetCountOfUnitType(UnitType::Ship))});
    };
    EXPECT_FALSE(wantsOneMore());
    traders.AISettings->PreferenceToBuildStations = 1;  // half a ship for each station
    fleetOf(1);
    // Two stations at half a ship each ask for one ship, and one is not yet enough: the fleet has
    // to exceed the need.
    EXPECT_FALSE(wantsOneMore());
    fleetOf(2);
    EXPECT_TRUE(wantsOneMore());

    traders.AISettings->PreferenceToBuildStations = 0.5f;  // 10.25 ships for each station
    fleetOf(20);
    // 2 x 10.25 = 20.5, so 20 ships fall short and 21 are enough.
    EXPECT_FALSE(wantsOneMore());
    fleetOf(21);
    EXPECT_TRUE(wantsOneMore());
    // An empty value leaves money out of the question. When credits are given they have to cover
    // the price and the reserve together, so one credit less than that sum is refused.
    EXPECT_TRUE(WorldStationSeeder::CanFactionHaveStation(traders, farm, {}, false));
    EXPECT_FALSE(
        WorldStationSeeder::CanFactionHaveStation(traders, farm, farm.SaleCost + farm.AICreditsReserve - 1, false));
}

TEST_F(StationSites, TurretsGoFirstToTheStationMostWorthDefending) {
    Faction& owners = AddAIFaction(FactionType::Generic);
    Unit& headquarters = AddStation("SectorHQ", home, owners);
    Unit& market = AddStation("TradeStation", home, owners, {6000, 0, 0});
    AddStation("LaserIII", home, owners, {6350, 0, 0});
    EXPECT_EQ(WorldStationSeeder::GetDefensiveTurretCountAroundUnit(market), 1);
    // Each turret near a station takes 3 from its worth. The market starts at 7 and has one
    // turret, which leaves 4, so the undefended headquarters at 10 comes first.
    EXPECT_EQ(WorldStationSeeder::GetBestStationToDefend(owners), headquarters) << "10 against 7 - 3";

    // Sets turrets at 350 on both sides of the headquarters and, for x = 0, at 350 along the other
    // axis. Three of them bring it down to 10 - 9 = 1, below the market's 4.
    for (const float x : {350.f, -350.f, 0.f}) AddStation("LaserIII", home, owners, {x, 0, x == 0 ? 350.f : 0.f});
    EXPECT_EQ(WorldStationSeeder::GetDefensiveTurretCountAroundUnit(headquarters), 3);
    EXPECT_EQ(WorldStationSeeder::GetBestStationToDefend(owners), market) << "10 - 9 against 4";
    EXPECT_EQ(WorldStationSeeder::GetBestStationToDefendInSector(owners, home), market);
}

TEST_F(StationSites, RefineriesNeedOreAndTradeStationsAPlanetOfTheirOwn) {
    Faction& builders = AddAIFaction(FactionType::Generic);
    const UnitClass& refinery = UnitClassNamed("Stations/Refinery");
    const UnitClass& market = UnitClassNamed("Stations/TradeStation");
    const auto allowed = [&](const UnitClass& station, Sector& sector) {
        return WorldStationSeeder::CanBuildStationInSector(station, builders, sector);
    };
    Sector& mine = AddSector("Mine");
    Sector& colony = AddSector("Colony");
    // Mine lies between Home and Colony, so both have ore next door and only Colony has planets.
    // That leaves the planets as the one difference between the two answers for a refinery.
    Connect(home, mine);
    Connect(colony, mine);
    mine.SetHasAsteroidClusters(true);
    colony.SetHasPlanets(true);

    EXPECT_FALSE(allowed(refinery, AddSector("Void"))) << "no ore here or next door";
    EXPECT_TRUE(allowed(refinery, home)) << "ore next door, and no planets";
    EXPECT_FALSE(allowed(refinery, colony)) << "ore next door, but planets";
    for (int i = 0; i < 4; ++i) {
        // Asked before each refinery is added, so it must be yes with none, one, two and three in
        // place. Every refinery has a different owner, which shows that the limit counts the
        // sector's stations and not one faction's.
        EXPECT_TRUE(allowed(refinery, mine)) << i;
        AddStation("Refinery", mine, AddFaction(), {3000.f * static_cast<float>(i), 0, 0});
    }
    EXPECT_FALSE(allowed(refinery, mine)) << "four are enough";

    EXPECT_FALSE(allowed(market, home));
    EXPECT_TRUE(allowed(market, colony));
    AddStation("TradeStation", colony, AddFaction());
    EXPECT_FALSE(allowed(market, colony)) << "one to a sector, whoever owns it";
}
