/*
 * Exercises a faction as owner, trader, named body and observer, from the units it lists to its
 * retirement. The suite names are aliases of one fixture and serve to group the tests. Many checks
 * compare a value the faction keeps, such as a reserve, a station count, cached trade targets or a
 * headquarters list, with what the world holds after a change. Cached trade targets must be
 * invalidated by hand before a change shows, and tests of AI behaviour fast-forward the engine
 * until it has acted.
 */
#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Cargo/Cargo.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/AI/FleetCommands.h"
#include "Engine/Factions/FactionFleetComposition.h"
#include "Engine/Factions/FactionHomeScenePicker.h"
#include "Engine/Factions/FactionNaming/FactionNames.h"
#include "Engine/Factions/FactionRetirer.h"
#include "Engine/Factions/FactionTypeInfo.h"
#include "Engine/Factions/Intel/FactionIntelScanner.h"
#include "Engine/Factions/TradeNetwork/FactionAICargoBuySellCheck.h"
#include "Engine/Factions/TradeNetwork/FactionTradeNetwork.h"
#include "Engine/Fleets/Fleet.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Sectors/Wormhole.h"
#include "Engine/Settings/EngineEconomySettings.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitClass.h"
#include "Platform/Scene/Time.h"
#include "Support/ExpectedError.h"
#include "Support/FactionTest.h"

using FactionProperty = FactionTest;
using FactionMoney = FactionTest;
using FactionNaming = FactionTest;
using FactionLeadership = FactionTest;
using FactionSightings = FactionTest;

TEST_F(FactionProperty, ListsAndReserveFollowAUnitBetweenOwners) {
    Faction& first = AddFaction();
    Faction& second = AddFaction();
    Unit& ship = AddShip("HaulerA", home);
    // Read from the unit class rather than written as a number, so the test holds when the game
    // data changes.
    const int reserve = ship.GetUnitClass()->AICreditsReserve;

    first.AddUnit(ship);
    // Adding the same ship twice must neither list it twice nor count its reserve twice.
    first.AddUnit(ship);
    EXPECT_EQ(ship.GetFaction(), first);
    EXPECT_EQ(first.GetUnits().size(), 1u);
    EXPECT_EQ(first.GetCreditsReserve(), reserve);
    // The hauler is the only ship, so trade makes up the whole fleet. When it leaves, the share
    // must be 0 and not the result of a division by zero.
    EXPECT_FLOAT_EQ(first.GetFleetComposition().GetPercentageOf(FactionStrategy::Trade), 1);

    ship.SetFaction(second);
    // The ship already belongs to the second faction. Removing it from the first again must not
    // clear its new owner or lower the first one's reserve below zero.
    first.RemoveUnit(ship);
    EXPECT_EQ(ship.GetFaction(), second);
    EXPECT_EQ(first.GetValidShipCount(), 0);
    EXPECT_EQ(first.GetCreditsReserve(), 0);
    EXPECT_EQ(first.GetFleetComposition().GetPercentageOf(FactionStrategy::Trade), 0);
    EXPECT_EQ(second.GetCreditsReserve(), reserve);
}

// The faction keeps its count of living stations by purpose; its list is what the count must agree with.
int CountLivingStations(const Faction& faction, StationPurpose purpose) {
    return static_cast<int>(std::ranges::count_if(faction.GetUnitsByType(UnitType::Station), [&](Ref<Unit> station) {
        return station && station->IsValidAndNotDestroyed() && station->GetUnitClass()->stationPurpose == purpose;
    }));
}

TEST_F(FactionProperty, TheCountOfLivingStationsFollowsEveryChangeOfAStation) {
    Faction& first = AddFaction();
    Faction& second = AddFaction();
    Sector& away = AddSector();
    Unit& yard = AddStation("Shipyard", home, first);
    Unit& other = AddStation("Shipyard", home, first, {3000, 0, 0});
    AddStation("Refinery", home, first, {-3000, 0, 0});
    // Taken while the yard exists; the last steps of the table destroy it, and the checks still
    // need the purpose.
    const StationPurpose purpose = yard.GetUnitClass()->stationPurpose;
    struct Change {
        const char* name;
        std::function<void()> make;
        int first, second;  // living shipyards of each after the change
    };
    // The steps run in order on the same two shipyards, so each starts from the state the one
    // before left. After "destroyed", for example, the first faction has only the other yard;
    // handing over the wreck changes the list but leaves the counts at 1 and 0, and the respawn
    // then raises the new owner's count to 1. Inserting or moving a step changes the numbers of
    // those after it.
    const std::vector<Change> changes = {
        {"built", [] {}, 2, 0},
        {"begun", [&] { yard.GetComponents()->SetConstructionState(ConstructionState::Constructing); }, 2, 0},
        {"finished", [&] { yard.GetComponents()->SetConstructionState(ConstructionState::Constructed); }, 2, 0},
        {"changed hands", [&] { yard.SetFaction(second); }, 1, 1},
        {"captured", [&] { first.CaptureUnit(yard, true); }, 2, 0},
        {"destroyed", [&] { yard.GetDestructable()->KillAnonymously(); }, 1, 0},
        {"changed hands dead", [&] { yard.SetFaction(second); }, 1, 0},
        {"came back to life", [&] { yard.GetDestructable()->Respawn(); }, 1, 1},
        {"taken back", [&] { yard.SetFaction(first); }, 2, 0},
        {"left its sector", [&] { yard.SetSector({}); }, 1, 0},
        {"came into another", [&] { yard.SetSector(away); }, 2, 0},
        {"taken off the list", [&] { first.RemoveUnit(yard); }, 1, 0},
        {"put on another", [&] { second.AddUnit(yard); }, 1, 1},
        {"taken out of the world", [&] { yard.SafeDestroy(); }, 1, 0},
        {"destroyed where it stands", [&] { DestroyImmediate(other.GetObject()); }, 0, 0},
    };
    for (const Change& change : changes) {
        change.make();
        EXPECT_EQ(first.GetValidStationPurposeCount(purpose), change.first) << change.name;
        EXPECT_EQ(second.GetValidStationPurposeCount(purpose), change.second) << change.name;
        EXPECT_EQ(CountLivingStations(first, purpose), change.first) << change.name;
        EXPECT_EQ(CountLivingStations(second, purpose), change.second) << change.name;
        // The refinery is never touched, so its count must stay at 1 whatever happens to the
        // yards.
        EXPECT_EQ(first.GetValidStationPurposeCount(StationPurpose::Refinery), 1) << change.name;
    }
}

TEST_F(FactionProperty, CaptureKillsOnlyAnEnemyCrewAndPatchesAWreck) {
    // New factions and a new ship are made on each turn, so the war of the second turn has no
    // bearing on the first.
    for (const bool atWar : {false, true}) {
        Faction& captor = AddFaction();
        Faction& owner = AddFaction();
        Unit& prize = AddShip("HaulerA", home, owner);
        AddPilot(prize);
        prize.GetDestructable()->SetHealthNormalized(0.25f);
        // Hostility is declared by the captor alone, and that is enough for the crew to be lost.
        if (atWar) captor.SetAsHostileTo(owner);

        captor.CaptureUnit(prize, true);
        EXPECT_EQ(prize.GetFaction(), captor);
        // The pilot's seat is empty after either capture. In peace the crew is still aboard, just
        // no longer flying the ship.
        EXPECT_FALSE(prize.GetComponents()->GetPilotPerson());
        EXPECT_EQ(prize.GetComponents()->GetCrew().empty(), atWar);
        // Capture also repairs: a hull at 0.25 ends at 0.45.
        EXPECT_NEAR(prize.GetDestructable()->GetHealthNormalized(), 0.45f, 1e-4);
    }
}

TEST_F(FactionProperty, HomeIsWhereItsBestStationsAre) {
    Sector& other = AddSector();
    Faction& miners = AddFaction(FactionType::Miner);
    AddStation("Farm", home, miners);
    AddStation("Refinery", other, miners);
    // Picks a home only while there is none. For miners the refinery outweighs the farm, so the
    // other sector wins.
    miners.FindAndPickHomeSectorIfNull();
    EXPECT_EQ(miners.GetHomeSector(), other);
    EXPECT_EQ(other.GetFactionsHeadquartered().size(), 1u);

    // Moving must also take the faction off the old sector's headquarters list, or that sector
    // would go on counting it.
    miners.ChangeHomeSector(home);
    EXPECT_TRUE(other.GetFactionsHeadquartered().empty());
}

// A major faction shuns a sector where others of its own kind already live, by how much it depends on its kind;
// empires and the rest do not mind one another. Neither a minor faction nor the faction itself counts.
TEST_F(FactionProperty, AHomeCostsAMajorFactionPerRivalOfItsKindAlreadyThere) {
    const struct {
        FactionType type;
        // Score lost for one rival of the same kind; the test settles two, so the expected loss is
        // twice this.
        float penaltyPerRival;
    } cases[] = {{FactionType::Trader, 30},        {FactionType::Miner, 30},
                 {FactionType::Scavenger, 10},     {FactionType::PassengerTransport, 5},
                 {FactionType::Outlaw, 10},        {FactionType::Bar, 20},
                 {FactionType::Bandit, 40},        {FactionType::Empire, 0},
                 {FactionType::StationBuilder, 0}, {FactionType::Mercenary, 0}};
    for (const auto& [type, penaltyPerRival] : cases) {
        SCOPED_TRACE(EnumName(type));
        // A new sector on each turn keeps the factions settled for earlier types out of this
        // score.
        Sector& sector = AddSector();
        FactionTypeInfo& typeInfo = *SceneObject::Create("Type")->AddComponent<FactionTypeInfo>();
        typeInfo.factionType = type;
        Faction& self = AddFaction(type);
        // The faction settles before the first score is taken, so the difference measured later
        // comes from the newcomers alone.
        self.ChangeHomeSector(sector);
        const float alone = FactionHomeScenePicker::GetHomeSectorScore(sector, typeInfo, true, self);
        const float aloneAsMinor = FactionHomeScenePicker::GetHomeSectorScore(sector, typeInfo, false, self);

        for (int rival = 0; rival < 2; ++rival) AddFaction(type).ChangeHomeSector(sector);
        // A faction of another kind, added to show that it costs nothing.
        AddFaction(FactionType::Generic).ChangeHomeSector(sector);
        // Bandits also like a sector less for each band there, major or not.
        const float sharedDislike = type == FactionType::Bandit ? 2 * 10 : 0;
        // For bandits the loss is 2 x 10 shared plus 2 x 40 for rivals, 100 in all; for traders it
        // is 2 x 30 = 60. Scored as a minor faction, the bandits lose only the 20 and the traders
        // nothing.
        EXPECT_FLOAT_EQ(FactionHomeScenePicker::GetHomeSectorScore(sector, typeInfo, true, self),
                        alone - sharedDislike - 2 * penaltyPerRival);
        EXPECT_FLOAT_EQ(FactionHomeScenePicker::GetHomeSectorScore(sector, typeInfo, false, self),
                        aloneAsMinor - sharedDislike);
    }
}

// A band keeps away from rich bands: each sector within three jumps costs it 30 for every pair of a band and a rich
// band that live there, less with each jump, nothing at three.
TEST_F(FactionProperty, ABandKeepsClearOfRichBandsNearby) {
    Sector& next = AddSector("Next");
    Sector& far = AddSector("Far");
    Sector& beyond = AddSector("Beyond");
    Connect(home, next);
    Connect(next, far);
    Connect(far, beyond);
    FactionTypeInfo& bandits = *SceneObject::Create("Bandits")->AddComponent<FactionTypeInfo>();
    bandits.factionType = FactionType::Bandit;
    // The score before any band has settled, used as the base for both checks below.
    const float before = FactionHomeScenePicker::GetHomeSectorScore(home, bandits, true);

    const auto settle = [](Sector& sector, int64_t credits) {
        Faction& band = AddFaction(FactionType::Bandit);
        band.SetCredits(credits);
        // Net worth is brought up to date by hand after the credits are set, as no time passes in
        // this test that could do it.
        band.UpdateNetWorth();
        band.ChangeHomeSector(sector);
    };
    settle(next, 2'000'000);  // one band, rich: 1 x 1 x 30 x 2/3
    settle(far, 2'000'000);   // two bands, one rich: 2 x 1 x 30 x 1/3
    settle(far, 10'000);
    settle(beyond, 2'000'000);  // three jumps: nothing
    // The nearer sector costs 20 and the farther one also 20, because its second band makes up for
    // the greater distance. The comparison allows a small error, since the thirds are not exact in
    // floating point.
    EXPECT_NEAR(FactionHomeScenePicker::GetHomeSectorScore(home, bandits, true), before - 20 - 20, 1e-4);
    // Scored as a minor faction, the band does not mind its rich neighbours at all.
    EXPECT_FLOAT_EQ(FactionHomeScenePicker::GetHomeSectorScore(home, bandits, false), before);
}

TEST_F(FactionMoney, APurchasePaysTheSellerAndTaxesForTheController) {
    AddPlayerShip();
    Faction& seller = AddFaction(FactionType::Trader);
    Faction& controller = AddFaction(FactionType::Empire);
    home.ChangeControllingFaction(controller, false);
    Unit& market = AddStation("TradeStation", home, seller, {1000, 0, 0});
    PlayerFaction().SetCredits(5000);

    // The value is seen from the player, so a purchase is negative. The seller receives the full
    // 1000, and the controller's 100 comes on top without being taken from either side.
    Engine().RegisterPlayerTrade(market, -1000, FactionTransactionType::Trade, CargoClassNamed("IronOre"), {}, 10);
    EXPECT_EQ(PlayerFaction().GetCredits(), 4000);
    EXPECT_EQ(seller.GetCredits(), 101'000);
    EXPECT_EQ(controller.GetCredits(), 100'100);
    EXPECT_GT(seller.GetOpinion(PlayerFaction()), 0);
    // The newest entry is at index 0. Its balance is the one after the purchase, not before.
    const FactionTransaction& logged = PlayerFaction().GetRecentTransactions().at(0);
    EXPECT_EQ(logged.Value, -1000);
    EXPECT_EQ(logged.CurrentBalance, 4000);
    EXPECT_EQ(logged.OtherFaction, seller);

    // Without a controller the yard keeps the tax, and nothing else.
    home.ChangeControllingFaction({}, false);
    // The former controller is now the buyer. The seller goes from 101'000 to 103'000, so only
    // 2000 of the 80'000 reaches it through this call; the price itself is not moved here.
    controller.RegisterTaxedTradeWithFaction(market, seller, -80'000, FactionTransactionType::ShipPurchase);
    EXPECT_EQ(seller.GetCredits(), 103'000);
    EXPECT_TRUE(controller.GetRecentTransactions().empty());
}

TEST_F(FactionMoney, CreditsSaturateAndTheStatementKeepsTheNewest) {
    AddPlayerShip();
    Faction& player = PlayerFaction();
    player.SetCredits(1'900'000'000);
    // The plain sum of 3.8 billion does not fit a 32-bit int, so the addition must not wrap round
    // before the cap is applied.
    player.ApplyTransaction(1'900'000'000, FactionTransactionType::Gift);
    EXPECT_EQ(player.GetCredits(), 1'999'999'999);
    // The most negative int has no positive counterpart in the same type, which makes it the
    // hardest withdrawal to handle. The balance has to stop at 0.
    player.ApplyTransaction(MinInt, FactionTransactionType::Gift);
    EXPECT_EQ(player.GetCredits(), 0);

    for (int gift = 1; gift <= 40; ++gift) player.ApplyTransaction(gift, FactionTransactionType::Gift);
    // Of 40 gifts the newest 30 stay, those of 11 to 40, with the last one in front. The two large
    // transactions made before the loop have dropped out as well.
    ASSERT_EQ(player.GetRecentTransactions().size(), 30u);
    EXPECT_EQ(player.GetRecentTransactions().front().Value, 40);
}

TEST_F(FactionMoney, PricesImproveWithOpinion) {
    // Lower and upper markup are set equal, so there is no spread left and the prices can be
    // checked exactly.
    Engine().EconomySettings->TraderMarkupLower = Engine().EconomySettings->TraderMarkupUpper = 0.2f;
    Engine().EconomySettings->CargoGoodOpinionMultiplier = 0.2f;
    Faction& trader = AddFaction();
    Faction& customer = AddFaction();
    // The margin is the same on both sides of the base price of 1000: 200 at a neutral opinion,
    // 150 at 0.5 and 400 at -1. A disliked customer therefore pays more and is also offered less.
    for (const auto& [opinion, asks, offers] : {std::tuple{0.f, 1200, 800}, {0.5f, 1150, 850}, {-1.f, 1400, 600}}) {
        trader.SetOpinionWith(customer, opinion);
        EXPECT_EQ(trader.GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 1000, customer), asks);
        EXPECT_EQ(trader.GetMarkedUpPriceAfterOpinionChange(TradeType::Buy, 1000, customer), offers);
    }
    // The opinion is still -1 from the last turn of the loop. With 0.1 as the extra argument the
    // offer comes out as 0, not as a negative price.
    EXPECT_EQ(trader.GetMarkedUpPriceAfterOpinionChange(TradeType::Buy, 1000, customer, 0.1f), 0);
    // A faction that deals with itself gets the plain base price, whatever the extra argument.
    EXPECT_EQ(trader.GetMarkedUpPriceAfterOpinionChange(TradeType::Sell, 1000, trader, 1.5f), 1000);
}

TEST_F(FactionMoney, TradersUseTheirOwnAndStrangersMarketsButNotAnEnemys) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    Faction& strangers = AddFaction(FactionType::Miner);
    AddStation("Farm", home, traders);
    // The strangers' station is entered into the traders' intel by hand, while their own farm
    // needs no such step.
    traders.Intel->DiscoverUnit(AddStation("Refinery", home, strangers, {2000, 0, 0}));
    EXPECT_EQ(traders.GetValidTraderTargets().size(), 2u);
    EXPECT_TRUE(traders.ValidTraderTargetsFoundRefinery());

    // The strangers declare the hostility, not the traders; one side is enough to close the
    // market.
    strangers.SetAsHostileTo(traders);
    // The list of targets is cached, so without this call it would still hold the refinery.
    traders.InvalidateTraderTargets();
    EXPECT_EQ(traders.GetValidTraderTargets().size(), 1u);
}

TEST_F(FactionMoney, FleetsSeeOnlyEachOthersPlannedPurchases) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    Fleet& first = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade);
    Fleet& second = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade);
    Unit& farm = AddStation("Farm", home, traders);
    CargoClass& ore = CargoClassNamed("IronOre");

    FactionTradeNetwork network;
    network.RegisterBuyingCargo(first, farm, ore, 40);
    network.RegisterBuyingCargo(second, farm, ore, 60);
    // Without a fleet to leave out, the plans add up: 40 + 60. Asked on behalf of the first fleet,
    // its own 40 are left out and 60 remain.
    EXPECT_EQ(network.GetQuantityOfCargoClassBeingBoughtAt({}, farm, ore), 100);
    EXPECT_EQ(network.GetQuantityOfCargoClassBeingBoughtAt(first, farm, ore), 60);
    // A fleet has one planned purchase at a time. Registering the second fleet at the refinery
    // replaces its plan for the farm, so nothing but the first fleet's own plan is left there.
    network.RegisterBuyingCargo(second, AddStation("Refinery", home, traders), ore, 60);
    EXPECT_EQ(network.GetQuantityOfCargoClassBeingBoughtAt(first, farm, ore), 0);
}

TEST_F(FactionMoney, ShipsDealOnlyInTheirOwnLineOfGoods) {
    Faction& miners = AddAIFaction(FactionType::Miner);
    Unit& miner = *AddAIFleet(miners, {"HaulerM"}, home, FactionStrategy::Mine).GetLeaderUnit();
    Faction& customer = AddFaction();
    CargoClass& ore = CargoClassNamed("IronOre");
    EXPECT_TRUE(FactionAICargoBuySellCheck::FactionWillSellItem(AI(miners), miner, ore, customer));
    // Scrap metal is not a miner's line of goods, so it is refused although the ship and the
    // customer are the same as above.
    EXPECT_FALSE(
        FactionAICargoBuySellCheck::FactionWillSellItem(AI(miners), miner, CargoClassNamed("ScrapMetal"), customer));

    EXPECT_FALSE(FactionAICargoBuySellCheck::FactionWillBuyItem(AI(miners), miner, ore, 10, customer))
        << "nowhere to sell it on";
    // With a refinery to sell the ore to, the same purchase becomes acceptable. The cached targets
    // have to be dropped first, or the new station would not be seen.
    AddStation("Refinery", home, miners, {1000, 0, 0});
    miners.InvalidateTraderTargets();
    EXPECT_TRUE(FactionAICargoBuySellCheck::FactionWillBuyItem(AI(miners), miner, ore, 10, customer));
}

TEST(FactionNameTable, ReadsLenientlyAndReportsBrokenLines) {
    const ExpectedError badId("Could not read faction name at line 2");
    const ExpectedError tooShort("Could not read faction name at line 3");
    // The text mixes both kinds of line ending and puts spaces round Alpha, which must be trimmed.
    // The row with id 9 is long enough but has no name, and it adds nothing to the result.
    const auto names = ParseFactionNames(
        "header\r\n7, Alpha ,yes,0.2,0.9,1,0,0,0,0,0,0,0,0,2\r\n\r\nx,Beta,,,,,,,,,,,,,\n8,Gamma\n9,,,,,,,,,,,,,,\n");
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].Value, "Alpha");
    // Alpha's range runs from 0.2 to 0.9 with the upper end included, so 0.9 matches and 0.1 does
    // not.
    EXPECT_TRUE(names[0].Matches(FactionType::Trader, 0.9f));
    EXPECT_FALSE(names[0].Matches(FactionType::Trader, 0.1f));
    // When several types are asked for at once, the name must suit all of them; being right for
    // traders alone is not enough.
    EXPECT_FALSE(names[0].Matches(FactionType::Trader | FactionType::Generic, 0.5f));
}

TEST_F(FactionNaming, EveryNamedTypeGetsAUniqueNameAtAnyVirtue) {
    using enum FactionType;
    // Ten types at five virtues make 50 factions. They all stay alive until the end, so no name
    // becomes free again in between.
    std::set<std::string> taken;
    for (const FactionType type : {Trader, Scavenger, Miner, BountyHunter, StationBuilder, Empire, Bandit,
                                   PassengerTransport, Explorer, Generic}) {
        for (const float virtue : {0.f, 0.3f, 0.5f, 0.7f, 1.f}) {
            Faction& faction = AddFaction(type);
            faction.Virtue = virtue;
            ASSERT_TRUE(Engine().factionNames->TryGenerateAndAssignName(faction, type)) << EnumName(type) << virtue;
            EXPECT_TRUE(faction.Name.starts_with(faction.ShortName + ' '));
            // Inserting into the set reports false when the name is already there, which turns a
            // repeated short name into a failure.
            EXPECT_TRUE(taken.insert(faction.ShortName).second) << faction.Name;
        }
    }
}

TEST_F(FactionNaming, ADeadFactionsNameIsNextInLine) {
    Faction& first = AddFaction(FactionType::Trader);
    Engine().factionNames->TryGenerateAndAssignName(first, FactionType::Trader);
    // A copy, since the faction that holds the name is destroyed on the next line.
    const std::string name = first.ShortName;
    first.SafeDestroy();

    Faction& heir = AddFaction(FactionType::Trader);
    Engine().factionNames->TryGenerateAndAssignName(heir, FactionType::Trader);
    EXPECT_EQ(heir.ShortName, name);
}

TEST_F(FactionLeadership, TheLeaderLivesAtTheBestStation) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    AddStation("Farm", home, traders);
    Unit& seat = AddStation("TradeStation", home, traders, {2000, 0, 0});
    // The leader is not there at once; the faction's AI needs a little time to create and place
    // him.
    FastForward(4);
    ASSERT_TRUE(traders.GetLeaderPerson());
    EXPECT_EQ(traders.GetLeaderPerson()->GetCurrentUnit(), seat);
}

TEST_F(FactionLeadership, ARuinedFactionRetiresWithNewsAndLeavesItsRemainsOwnerless) {
    Unit& playerShip = AddPlayerShip();
    // Retirement is a setting of the world, switched on here so that the faction can go.
    CurrentWorld().AllowFactionRetire = true;
    // Held as a Ref because it turns null when the faction is destroyed, and the test waits for
    // exactly that.
    const Ref<Faction> ruined = AddAIFaction(FactionType::Trader, "Kestrel");
    ruined->SetHighestEverNetWorth(5'000'000);
    Unit& satellite = AddStation("SmallSatellite", home, ruined, {1000, 0, 0});
    Unit& lastShip = *AddAIFleet(*ruined, {"PioneerA"}, home, FactionStrategy::Trade, {0, 0, 1000}).GetLeaderUnit();
    Engine().ChangeScenarioElapsedTime(Engine().ScenarioElapsedTime + 3600);
    FastForward(5);
    // Age and past wealth alone must not end the faction: as long as it has its last ship, it is
    // still there after the wait.
    ASSERT_TRUE(ruined);

    Kill(lastShip, playerShip);
    // With the ship gone only the satellite remains, and that does not keep the faction alive.
    ASSERT_TRUE(FastForwardUntil([&] { return !ruined; }, 30));
    FastForward(15);
    EXPECT_TRUE(FindMessage("News: Kestrel"));
    // The satellite outlives its owner and has no faction, and neither the player's relations nor
    // the sector's headquarters list may keep an entry for the dead faction.
    EXPECT_FALSE(satellite.GetFaction());
    EXPECT_TRUE(PlayerFaction().GetRelations().empty());
    EXPECT_TRUE(home.GetFactionsHeadquartered().empty());
}

TEST_F(FactionLeadership, RetiringAFactionInFullFlightLeavesNothingRunning) {
    AddPlayerShip();
    Faction& empire = AddAIFaction(FactionType::Empire);
    AddStation("SectorHQ", home, empire, {1500, 0, 0});
    home.ChangeControllingFaction(empire, false);
    const Ref<Fleet> fleet = AddAIFleet(empire, {"HornetA", "HornetA"}, home, FactionStrategy::War, {0, 0, 800});
    // Gives the fleet something to do, so the faction is retired with orders under way and not at
    // rest.
    AI(empire).AssignOrdersToIdleFleet(*fleet);
    FastForward(2);

    FactionRetirer::RetireFaction(empire);
    // Time has to pass after the retirement, so that anything still running for the dead faction
    // would show itself.
    FastForward(10);
    EXPECT_FALSE(fleet);
    EXPECT_EQ(Engine().GetControlledSectorCount(), 0);
}

// A faction of an AI kind that has lost its AI cannot answer a sighting: the error names the faction and its id.
TEST_F(FactionSightings, AnAIKindWithoutItsAINamesItselfInTheErrorAndDropsTheSighting) {
    Faction& lost = AddFaction(FactionType::None, "Lost Souls");
    // The faction is created with no type and so gets no AI; changing the type afterwards gives
    // the state under test, which the two assertions below confirm.
    lost.factionType = FactionType::Trader;
    ASSERT_TRUE(lost.IsAIFactionType());
    ASSERT_FALSE(lost.GetFactionAI());
    Unit& scanner = AddShip("HornetA", home, lost);
    Unit& scanned = AddShip("HaulerA", home, AddFaction(), {500, 0, 0});

    // The expected text is built from the faction's own id, as the number is not known beforehand.
    const ExpectedError error(Format("Expecting faction AI component: Lost Souls (faction {0})", lost.UniqueId));
    FactionIntelScanner::OnNewUnitScanned(lost, scanner, scanned, DiscoverUnitResult::New);
}

// A sighting that is news of loose cargo sets a scavenging fleet to collect it; the same sighting of a ship, of a
// gate, which has no cargo and may not be claimed, or of the container when it is no news, asks nothing of the fleet.
// A gate and a container each say that they may be one, a ship that it is neither.
TEST_F(FactionSightings, NewsOfLooseCargoSendsAScavengerToCollectItWhereAShipOrOldNewsDoesNot) {
    Faction& scavengers = AddAIFaction(FactionType::Scavenger);
    Fleet& fleet = AddAIFleet(scavengers, {"HaulerA"}, home, FactionStrategy::Scavenge);
    Unit& scanner = *fleet.GetShips().front()->GetUnit();
    Unit& ship = AddShip("HaulerA", home, AddFaction(), {500, 0, 0});
    Unit& container = *Unit::CreateCargoItem(CargoClassNamed("Diamond"), *Engine().CargoContainerPrefab, 10, home,
                                             {0, 0, 500})
                           ->GetUnit();
    Unit& gate = *Connect(home, AddSector()).GetUnit();
    EXPECT_FALSE(ship.MayBeGateOrContainer());
    EXPECT_TRUE(container.MayBeGateOrContainer());
    EXPECT_TRUE(gate.MayBeGateOrContainer());

    // The three sightings that must be ignored come first. Once the fleet has a collecting order,
    // these checks could no longer tell which sighting caused it.
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, ship, DiscoverUnitResult::New);
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, gate, DiscoverUnitResult::New);
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, container, DiscoverUnitResult::Current);
    EXPECT_NE(CurrentOrderType(fleet), FleetOrderType::CollectCargo);
    EXPECT_NE(CurrentOrderType(fleet), FleetOrderType::ClaimUnit);
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, container, DiscoverUnitResult::New);
    EXPECT_EQ(CurrentOrderType(fleet), FleetOrderType::CollectCargo);
}

// A fleet that was given an order a moment ago is not sent after the cargo it sees; once its cooldown has passed, the
// same news sends it.
TEST_F(FactionSightings, NewsOfLooseCargoWaitsForTheFleetsOrderCooldown) {
    Faction& scavengers = AddAIFaction(FactionType::Scavenger);
    Fleet& fleet = AddAIFleet(scavengers, {"HaulerA"}, home, FactionStrategy::Scavenge);
    Unit& scanner = *fleet.GetShips().front()->GetUnit();
    Unit& container = *Unit::CreateCargoItem(CargoClassNamed("Diamond"), *Engine().CargoContainerPrefab, 10, home,
                                             {0, 0, 500})
                           ->GetUnit();

    // Makes it look as if the AI had given an order just now, so the cooldown has only begun.
    fleet.LastAiIssuedOrderTime = Time::Now();
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, container, DiscoverUnitResult::New);
    EXPECT_NE(CurrentOrderType(fleet), FleetOrderType::CollectCargo);
    // Twice the cooldown leaves a clear margin, so the result does not depend on how the exact
    // limit is compared.
    fleet.LastAiIssuedOrderTime = Time::Now() - 2 * Faction::GetFactionSettings().AIOrderCooldownTime;
    FactionIntelScanner::OnNewUnitScanned(scavengers, scanner, container, DiscoverUnitResult::New);
    EXPECT_EQ(CurrentOrderType(fleet), FleetOrderType::CollectCargo);
}

// A fleet of another calling sees cargo as worth at least a little more than an order that it has been given with no
// priority at all, and never as worth as much as running home: only the first is interrupted to collect it.
TEST_F(FactionSightings, NewsOfLooseCargoInterruptsOnlyAnOrderOfLowerPriority) {
    for (const auto& [priority, collects] : {std::pair{0.0f, true}, {OrderPriority::FleeHome, false}}) {
        Faction& traders = AddAIFaction(FactionType::Trader);
        Fleet& fleet = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade);
        Unit& scanner = *fleet.GetShips().front()->GetUnit();
        Unit& container = *Unit::CreateCargoItem(CargoClassNamed("Diamond"), *Engine().CargoContainerPrefab, 10,
                                                 home, {0, 0, 500})
                               ->GetUnit();
        // A plain move order stands for what the fleet is busy with; only its priority differs
        // between the two turns.
        MoveToOrder& order = FleetCommands::NewOrder<MoveToOrder>();
        order.Priority = priority;
        FleetCommands::Queue(fleet, order);
        // The cooldown is put well in the past after queueing. Otherwise it could hold the fleet
        // back, and the second turn would pass for the wrong reason.
        fleet.LastAiIssuedOrderTime = Time::Now() - 2 * Faction::GetFactionSettings().AIOrderCooldownTime;
        // Makes sure that the move order is the one to be interrupted; with an empty queue the
        // priorities would not be compared.
        ASSERT_EQ(fleet.GetCurrentOrNextOrder(), &order);

        FactionIntelScanner::OnNewUnitScanned(traders, scanner, container, DiscoverUnitResult::New);
        // Both outcomes are checked with one comparison: at priority 0 the fleet must switch to
        // collecting, and at the priority of fleeing home it must not.
        EXPECT_EQ(CurrentOrderType(fleet) == FleetOrderType::CollectCargo, collects) << priority;
    }
}
