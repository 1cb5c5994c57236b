/*
 * Plays out hiring and crime between factions: a mercenary fleet that is hired, guards, fights and
 * is released, and outlaws that choose whom to raid, hate or rob. Most tests first fix money,
 * virtue, knowledge or chance so that one question remains open, then either ask the AI directly
 * or let time run until it acts. The mercenary tests share one faction with one fleet, and the
 * state of its hire is read from the AI's hire info, which is empty when nobody employs it.
 */
#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/AI/Types/FactionAIMercenary.h"
#include "Engine/Factions/AI/Types/FactionAIOutlaw.h"
#include "Engine/Factions/AI/Types/OutlawRaidTargetsSearch.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Factions/FactionRetirer.h"
#include "Engine/Fleets/CargoOwnership.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/AI/PirateRaidSettings.h"
#include "Engine/Settings/MercenarySettings.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

// The members depend on their order: the faction must exist before its AI can be fetched and
// before the fleet can be added to it.
class Mercenaries : public FactionTest {
protected:
    Faction& mercenaries = AddAIFaction(FactionType::Mercenary, "Vane");
    FactionAIMercenary& ai = *mercenaries.GetFactionAI().As<FactionAIMercenary>();
    Fleet& fleet = AddAIFleet(mercenaries, {"RangerA"}, home, FactionStrategy::War, {400, 0, 0});
};

TEST_F(Mercenaries, AHirelingFollowsFightsAndLeavesWhenTheTimeIsUp) {
    Unit& playerShip = AddPlayerShip("HaulerA", {-1000, 0, 0});
    Faction& enemy = AddAIFaction(FactionType::Outlaw);
    PlayerFaction().SetAsHostileToTwoWay(enemy);
    PlayerFaction().SetCredits(100'000);
    Person& player = *Engine().GetLocalPerson();

    ASSERT_TRUE(FactionAIMercenary::CanFleetBeHiredAsMercenaryByPerson(ai, fleet, player));
    // The rate is read before the hire, while the two factions are not yet allied, and four hours
    // at that rate must be exactly what the player pays.
    const int rate = ai.GetHourlyRate(fleet, PlayerFaction());
    ASSERT_TRUE(ai.TryAssignFleetToProtectHiringPerson(fleet, player));
    ai.OnHired(fleet, 4, PlayerFaction());
    EXPECT_EQ(PlayerFaction().GetCredits(), 100'000 - 4 * rate);
    EXPECT_TRUE(PlayerFaction().IsAlliedTo(mercenaries));
    EXPECT_TRUE(FastForwardUntil(
        [&] { return Distance(fleet.GetLeaderUnit()->GetSectorPosition(), playerShip.GetSectorPosition()) < 500; },
        90));

    // Appears 600 from the player's ship, where the hireling should be by now, and belongs to the
    // player's enemy, not to one the mercenaries had themselves.
    const Ref<Unit> raider =
        AddAIFleet(enemy, {"ShuttleA"}, home, FactionStrategy::War, {-1000, 0, 600}).GetLeaderUnit();
    EXPECT_TRUE(FastForwardUntil([&] { return enemy.GetRecentDamageFrom(mercenaries) > 0; }, 90));
    // Ends the fight if the raider survived it, so that no combat is left when the contract runs
    // out.
    if (IsAlive(raider)) raider->GetDestructable()->KillAnonymously();

    // Jumps the clock to the end of the contract instead of playing four hours. The hire is then
    // cleared by the AI in its own time, and the alliance and the borrowed hostility must go with
    // it.
    Engine().ChangeScenarioElapsedTime(ai.mercenaryHireInfo->HireTimeExpiry);
    ASSERT_TRUE(FastForwardUntil([&] { return !ai.mercenaryHireInfo; }, 60));
    EXPECT_TRUE(FindMessage("Hired mercenary moving on"));
    EXPECT_FALSE(PlayerFaction().IsAlliedTo(mercenaries));
    EXPECT_FALSE(Faction::IsEitherFactionHostileTo(mercenaries, enemy));
    EXPECT_NE(CurrentOrderType(fleet), FleetOrderType::Protect);
}

TEST_F(Mercenaries, APassingTraderHiresAnIdleMercenary) {
    Faction& traders = AddAIFaction(FactionType::Trader);
    traders.SetCredits(500'000);
    // Keeps the traders' AI from giving the freighter orders, while the faction can still hire
    // protection for it.
    AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade, {500, 0, 0}).ExcludeFromFactionAI = true;
    ASSERT_TRUE(FastForwardUntil([&] { return ai.mercenaryHireInfo.has_value(); }, 300));
    EXPECT_EQ(ai.mercenaryHireInfo->HiringFaction, traders);
    EXPECT_LT(traders.GetCredits(), 500'000);

    // A hire must not outlive its hirer: once the traders are retired, the mercenaries are free
    // again within seconds.
    FactionRetirer::RetireFaction(traders);
    EXPECT_TRUE(FastForwardUntil([&] { return !ai.mercenaryHireInfo; }, 5));
}

// The hirer's leader keeps office at a station beyond a gate that the mercenaries have never flown through.
TEST_F(Mercenaries, AHirelingGuardsAShipOfTheHirersThatItCanReachAndNotALeaderThatItCannot) {
    Sector& market = AddSector("Market");
    Connect(home, market);
    Faction& traders = AddAIFaction(FactionType::Trader);
    traders.SetCredits(500'000);
    AddStation("TradeStation", market, traders);
    Fleet& freighter = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade, {-1500, 0, 800});
    freighter.ExcludeFromFactionAI = true;
    ASSERT_TRUE(FastForwardUntil(
        [&] { return traders.GetLeaderPerson() && traders.GetLeaderPerson()->GetSector() == market; }, 10));
    // Confirms the premise: the gate exists, but the mercenaries do not know it, so the leader in
    // the market is out of their reach.
    ASSERT_FALSE(mercenaries.Intel->AreSectorsConnected(home, market));
    Engine().SetActiveSector(home);
    mercenaries.Intel->DiscoverUnit(freighter.GetLeaderUnit());

    ai.OnHired(fleet, 4, traders);
    // Gives null while the fleet has another order or a protect order without a target, so it can
    // be polled from the moment of hiring.
    const auto guarded = [&]() -> Ref<Unit> {
        const Ref<ProtectOrder> order = fleet.GetCurrentOrNextOrder().As<ProtectOrder>();
        return order && order->Target ? order->Target->TargetUnit : nullptr;
    };
    ASSERT_TRUE(FastForwardUntil([&] { return static_cast<bool>(guarded()); }, 60));
    EXPECT_EQ(guarded(), freighter.GetLeaderUnit());
    EXPECT_TRUE(FastForwardUntil(
        [&] { return Distance(fleet.GetLeaderUnit()->GetSectorPosition(), freighter.GetSectorPosition()) < 500; },
        90));
}

TEST_F(Mercenaries, NobodyHiresAFleetThatIsWorthNothing) {
    // A conversion of zero makes the fleet's hourly rate zero. The request must then be refused
    // and the hours come out as 0, although the price would be no obstacle.
    Settings().mercenarySettings->CombatRatingToHourRateConversion = 0;
    Faction& traders = AddAIFaction(FactionType::Trader);
    Fleet& freighter = AddAIFleet(traders, {"HaulerA"}, home, FactionStrategy::Trade);
    EXPECT_FALSE(AI(traders).RequestHireMercenary(fleet, freighter, ai));
    EXPECT_EQ(AI(traders).GetHiredMercenaryHours(fleet, ai), 0);
}

using Criminals = FactionTest;

TEST_F(Criminals, OutlawsLeaveAnEmptyHoldAloneAndRaidAFullOne) {
    Unit& playerShip = AddPlayerShip("HaulerA");
    Faction& outlaws = AddAIFaction(FactionType::Outlaw);
    Loiter(AddAIFleet(outlaws, {"RangerA", "RangerA"}, home, FactionStrategy::War, {700, 0, 0}));
    // Takes chance out of it: the outlaws consider a raid whenever the question comes up, so
    // holding back can only be due to the empty hold.
    Settings().pirateRaidSettings->ChanceOfConsideringRaid = 1;

    FastForward(20);
    EXPECT_FALSE(outlaws.IsHostileTo(PlayerFaction()));

    CargoClass& gold = CargoClassNamed("GoldOre");
    playerShip.GetCargoBayComponent()->AddToCargo(gold, playerShip.GetCargoBayComponent()->GetFreeSpaceFor(gold));
    ASSERT_TRUE(FastForwardUntil([&] { return outlaws.IsHostileTo(PlayerFaction()); }, 20));
    EXPECT_TRUE(FastForwardUntil([&] { return PlayerFaction().GetRecentDamageFrom(outlaws) > 0; }, 60));
}

// A fleet that loses its last pilot leaves its faction in that frame and is gone only after it: a raid search that
// weighs a victim for it in between weighs it with the outlaws' daring and finds that a fleet without ships dares none.
TEST_F(Criminals, ARaidSearchOutlivesTheFleetItWasLookingFor) {
    Unit& playerShip = AddPlayerShip("HaulerA");
    CargoClass& gold = CargoClassNamed("GoldOre");
    playerShip.GetCargoBayComponent()->AddToCargo(gold, playerShip.GetCargoBayComponent()->GetFreeSpaceFor(gold));
    Faction& outlaws = AddAIFaction(FactionType::Outlaw);
    FactionAIOutlaw& ai = *outlaws.GetFactionAI().As<FactionAIOutlaw>();
    Fleet& raiders = AddAIFleet(outlaws, {"RangerA", "RangerA"}, home, FactionStrategy::War, {700, 0, 0});
    outlaws.Intel->DiscoverUnit(playerShip);
    Settings().pirateRaidSettings->ChanceOfConsideringRaid = 1;
    Settings().pirateRaidSettings->ScoreFudge = 10;  // so that the only question left is whether the fleet dares

    const auto search = [&](bool disbandFirst) {
        // The search is begun while the fleet still has its ships and disbanded only afterwards,
        // which places the loss in the middle of a running search.
        OutlawRaidTargetsSearch search(ai, raiders);
        EXPECT_TRUE(search.IsSearching());
        if (disbandFirst) raiders.SafeDestroy();
        while (search.IsSearching()) search.ProcessSearch();
        return search.GetBestTarget();
    };
    // The intact fleet goes first and must find the player, which proves that the empty result
    // below comes from disbanding. The order cannot be swapped, since the second call destroys the
    // raiders.
    EXPECT_EQ(search(false), playerShip);
    EXPECT_FALSE(search(true));
    EXPECT_TRUE(Ref<Fleet>(raiders));  // still there until the frame ends
}

TEST_F(Criminals, BanditsFightTheVirtuousButSpareTheirOwnKindAndTheBars) {
    Faction& bandits = AddAIFaction(FactionType::Bandit);
    bandits.Virtue = 0.2f;
    const auto fights = [&](FactionType type, float virtue) {
        Faction& other = AddFaction(type);
        other.Virtue = virtue;
        return bandits.IsAlwaysHostileToFaction(other);
    };
    // With the bandits at 0.2, a trader at 0.6 is fought and one at 0.55 is not, so the limit lies
    // between the two. Bars and other bandits are spared even at a virtue of 1.
    EXPECT_TRUE(fights(FactionType::Trader, 0.6f));
    EXPECT_FALSE(fights(FactionType::Trader, 0.55f));
    EXPECT_FALSE(fights(FactionType::Bar, 1));
    EXPECT_FALSE(fights(FactionType::Bandit, 1));
}

TEST_F(Criminals, OnlyCriminalsResentAScanAndOnlyTheUnscrupulousSteal) {
    Unit& scanner = AddShip("HornetA", home, AddFaction());
    for (const FactionType type : {FactionType::Trader, FactionType::Outlaw}) {
        const bool isCriminal = type == FactionType::Outlaw;
        Faction& faction = AddAIFaction(type);
        faction.Virtue = isCriminal ? 0.2f : 0.5f;
        Unit& scanned = *AddAIFleet(faction, {"HornetA"}, home, FactionStrategy::War).GetLeaderUnit();
        scanned.GetComponents()->GetPilotPerson()->Aggression = 1;
        faction.Intel->DiscoverUnit(scanner);
        // Starts from a neutral opinion, so an old grudge cannot explain the reaction to the scan.
        faction.SetOpinionWith(scanner.GetFaction(), 0);

        Engine().OnUnitScanned(scanned, scanner);
        // No shot is fired: for the outlaw the scan itself is entered as recent damage from the
        // scanner's faction, while the trader records nothing.
        EXPECT_EQ(faction.GetRecentDamageFrom(scanner.GetFaction()) > 0, isCriminal);
        EXPECT_EQ(AI(faction).RequestStealCargo(scanner.GetFaction(), CargoOwnership::OwnedByOther), isCriminal);
    }
}
