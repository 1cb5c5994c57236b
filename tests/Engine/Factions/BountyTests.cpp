/*
 * Runs bounties through their whole life in a small world: they are placed on a board, counted by
 * the engine against a person, then collected, lifted, paid off or seeded. The fixture supplies an
 * empire that controls the home sector and owns the board, plus an outlaw faction whose pilots are
 * the targets. Two records have to agree throughout, the board's items and the engine's count per
 * person, and the credits of placer, target and killer show who paid. Factions here start with
 * 100'000 credits, which the expected balances build on.
 */
#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountySeeder.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

class Bounties : public FactionTest {
protected:
    Bounties() { home.ChangeControllingFaction(controller, false); }

    // Puts a new pilot in a new outlaw ship on each call, so two calls give two separate targets
    // of the same faction.
    Person& AddWantedPilot() { return *AddPilot(AddShip("HornetA", home, crooks, {800, 0, 0})).GetPerson(); }

    // Members are initialized in the order they are declared and before the constructor body runs.
    // The board is made from the controller, so the controller has to stay above it.
    Faction& controller = AddAIFaction(FactionType::Empire, "Concord");
    FactionBountyBoard& board = controller.FindOrCreateBountyBoard();
    Faction& crooks = AddFaction(FactionType::Outlaw, "Crooks");
};

TEST_F(Bounties, TheKillerCollectsAllButItsOwnWhichIsRefunded) {
    Unit& playerShip = AddPlayerShip();
    PlayerFaction().SetCredits(10'000);
    Person& wanted = AddWantedPilot();
    BountyHelper::PlaceBountyWithNotifications(controller, board, wanted, 5000);
    BountyHelper::PlaceBountyWithNotifications(controller, board, wanted, 3000);
    BountyHelper::PlaceBountyWithNotifications(PlayerFaction(), board, wanted, 6000);
    // Three placements give two items: the controller's 5000 and 3000 on the same person merge
    // into one of 8000, and the player's 6000 stays separate.
    EXPECT_EQ(board.GetBountyItems().size(), 2u);
    EXPECT_EQ(BountyHelper::GetTotalBountyPlacedOnFaction(crooks), 14'000);

    Kill(*wanted.GetCurrentUnit(), playerShip);
    // Placing 6000 left the player 4000 of 10'000. The kill brings the controller's 8000 and the
    // player's own 6000 back: 4000 + 8000 + 6000 = 18'000.
    EXPECT_EQ(PlayerFaction().GetCredits(), 18'000);
    // The controller paid when placing, 100'000 - 8000, and is not charged again when the bounty
    // is collected.
    EXPECT_EQ(controller.GetCredits(), 92'000);
    EXPECT_TRUE(FindMessage("Bounty Received"));
    EXPECT_FALSE(board.HasAnyBounty());
    EXPECT_EQ(Engine().GetTotalBountyPersonTargets(), 0);
}

TEST_F(Bounties, APersonIsListedForBountiesExactlyWhileTheEngineHoldsAnyOnHim) {
    Person &wanted = AddWantedPilot(), &bystander = AddWantedPilot();
    // Checks the person's own flag against the engine's count, so a path that updates one and
    // forgets the other fails here.
    const auto listed = [&](Person& person, bool expected, int count) {
        EXPECT_EQ(person.IsListedForBounties(), expected);
        EXPECT_EQ(Engine().GetBountyCountOnPilot(person), count);
        EXPECT_EQ(Engine().HasPersonGotBounty(person), count > 0);
    };
    listed(wanted, false, 0);
    const auto first = BountyHelper::AddBounty(controller, board, wanted, 5000, 0, false);
    BountyHelper::AddBounty(PlayerFaction(), board, wanted, 3000, 0, false);
    listed(wanted, true, 2);
    listed(bystander, false, 0);

    // Lifted one by one, whichever way.
    BountyHelper::RemoveBountiesPlacedByFaction(PlayerFaction());
    listed(wanted, true, 1);
    listed(bystander, false, 0);
    Engine().RemoveBounty(first);
    listed(wanted, false, 0);
    EXPECT_EQ(Engine().GetTotalBountyPersonTargets(), 0);

    // The bystander's bounty is placed by his own faction, so the release on the other pilot below
    // can be seen to leave it alone.
    BountyHelper::AddBounty(crooks, board, bystander, 2000, 0, false);
    BountyHelper::AddBounty(controller, board, wanted, 2000, 0, false);
    listed(wanted, true, 1);
    BountyHelper::ReleaseBountiesOnPerson(wanted);
    listed(wanted, false, 0);
    listed(bystander, true, 1);
    BountyHelper::PayOffBountyPlacedByFactionOnPerson(bystander, crooks);
    listed(bystander, false, 0);
}

TEST_F(Bounties, PayingOffMovesTheValueToThePlacerOnce) {
    // 5499 is rounded to 5000, so the two bounties total 12'000. This call does not charge the
    // placer, which is why the controller ends above its starting 100'000 once the crooks pay.
    BountyHelper::AddBountyWithRounding(controller, board, AddWantedPilot(), 5499, 0, true);
    BountyHelper::AddBountyWithRounding(controller, board, AddWantedPilot(), 7000, 0, true);
    BountyHelper::PayOffBountyPlacedByFactionOnFaction(crooks, controller);
    EXPECT_EQ(crooks.GetCredits(), 88'000);
    EXPECT_EQ(controller.GetCredits(), 112'000);
    EXPECT_FALSE(board.HasAnyBounty());
    EXPECT_EQ(Engine().GetTotalBountyPersonTargets(), 0);
}

TEST_F(Bounties, AFailedPlacementCostsNothing) {
    // Declared before the call because the error is reported during it. The empty board makes the
    // placement fail, and the credits must not be taken first.
    const ExpectedError noBoard("No bounty board specified");
    BountyHelper::PlaceBountyWithNotifications(controller, {}, AddWantedPilot(), 5000);
    EXPECT_EQ(controller.GetCredits(), 100'000);
}

TEST_F(Bounties, AnEnemyAvengesALostShipOnTheNearestBoard) {
    Unit& playerShip = AddPlayerShip();
    Sector& frontier = AddSector();
    Connect(home, frontier);
    Faction& enemy = AddAIFaction(FactionType::Trader);
    // The enemy lives one jump from the only board, so the bounty has to be placed in a sector
    // other than its home.
    enemy.ChangeHomeSector(frontier);
    enemy.AISettings->PreferenceToPlaceBounty = 1;
    enemy.SetCredits(500'000);
    AddStation("Farm", frontier, enemy);
    enemy.SetAsHostileToTwoWay(PlayerFaction());

    Kill(AddShip("HaulerX", home, enemy, {800, 0, 0}), playerShip);
    ASSERT_TRUE(FastForwardUntil([&] { return board.HasAnyBounty(); }, 7));
    EXPECT_EQ(board.GetBountyItems()[0]->person, Engine().GetLocalPerson());
    EXPECT_EQ(board.GetBountyItems()[0]->Bounty, 25'000);
}

TEST_F(Bounties, SeedingTargetsOnlyTheDislikedAndIsFree) {
    for (int pilot = 0; pilot < 6; ++pilot) AddWantedPilot();
    // A mild dislike of -0.2 is not enough to be seeded as a target; at -1 all six pilots are
    // listed.
    controller.SetOpinionWith(crooks, -0.2f);
    FactionBountySeeder::Seed(controller, 100);
    EXPECT_FALSE(board.HasAnyBounty());

    controller.SetOpinionWith(crooks, -1);
    FactionBountySeeder::Seed(controller, 100);
    EXPECT_EQ(board.GetBountyItems().size(), 6u);
    // A seeded sighting is dated before time zero, so it reads as older than the scenario.
    EXPECT_LT(board.GetBountyItems()[0]->TimeOfLastSighting, 0);
    EXPECT_EQ(controller.GetCredits(), 100'000);
}

TEST_F(Bounties, AHunterForgivesOneStolenKillButNotTwo) {
    AddPlayerShip();
    Faction& hunters = AddAIFaction(FactionType::BountyHunter);
    hunters.Virtue = 0.2f;
    hunters.SetOpinionWith(PlayerFaction(), 0.5f);
    Fleet& fleet = AddAIFleet(hunters, {"RaptorA"}, home, FactionStrategy::BountyHunt, {900, 0, 0});
    // Both turns use the same factions and fleet, so the second stolen kill adds to the first. The
    // order false, true is therefore part of the test.
    for (const bool turnsHostile : {false, true}) {
        AI(hunters).HandleBountyHunterTargetDestroyedByOtherFaction(fleet, PlayerFaction());
        EXPECT_EQ(hunters.IsHostileTo(PlayerFaction()), turnsHostile);
    }
}
