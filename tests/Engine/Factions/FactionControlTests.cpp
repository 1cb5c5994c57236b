/*
 * Moves the local player between factions and checks both sides of the handover: the faction taken
 * over loses its AI and its AI habits, and the one left behind becomes a generic faction run by an
 * AI. The ship the player flies changes owner with him, so the old faction has to be noted before
 * the call.
 */
#include "Engine/Factions/FactionControlUtil.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

using FactionControl = FactionTest;

TEST_F(FactionControl, SwitchingFactionHandsItToThePlayer) {
    Unit& own = AddPlayerShip();
    Faction& target = AddAIFaction(FactionType::Trader);
    Fleet& fleet = AddAIFleet(target, {"HaulerA"}, home, FactionStrategy::Trade);
    // Read before the switch, because afterwards the ship's faction is the target.
    const Ref<Faction> old = own.GetFaction();

    // A repeating order with a time limit of 600 is put straight into the queue, so the switch has
    // something to reset: it should end as a one-off without timeout.
    FleetOrder& queued = *fleet.OrderQueue.emplace_back(fleet.GetObject().AddComponent<FleetOrder>());
    queued.SetCompletionMode(FleetOrderCompletionMode::Repeat);
    queued.MaxDuration = 600;

    FactionControlUtil::SwitchLocalPlayerFactionToAndAutomateExisting(target);
    EXPECT_EQ(Engine().GetLocalFaction(), target);
    EXPECT_EQ(target.factionType, FactionType::Player);
    EXPECT_FALSE(target.GetFactionAI());
    EXPECT_FLOAT_EQ(target.Greed, 0.5f);
    EXPECT_TRUE(target.TradeIllegalGoods);
    EXPECT_EQ(target.GetLeaderPerson(), Engine().GetLocalPerson());
    EXPECT_EQ(queued.GetCompletionMode(), FleetOrderCompletionMode::Destroy);
    EXPECT_FALSE(queued.AllowTimeout);
    EXPECT_EQ(queued.MaxDuration, 0);
    EXPECT_EQ(own.GetFaction(), target);  // the ship the player flies goes along

    ASSERT_TRUE(old);
    EXPECT_EQ(old->factionType, FactionType::Generic);
    EXPECT_TRUE(old->GetFactionAI());
}

TEST_F(FactionControl, LeavingGivesAFreshFaction) {
    Unit& own = AddPlayerShip();
    const Ref<Faction> before = own.GetFaction();
    // Both are filled in by the call: the faction left behind and the new one.
    Ref<Faction> oldFaction, newFaction;
    FactionControlUtil::LeaveCurrentPlayerFactionAndAutomate(oldFaction, newFaction);
    ASSERT_TRUE(newFaction);
    EXPECT_EQ(oldFaction, before);
    EXPECT_NE(newFaction, before);
    EXPECT_GE(newFaction->UniqueId, 0);
    EXPECT_EQ(newFaction->GetCredits(), 30000);
    EXPECT_EQ(Engine().GetLocalFaction(), newFaction);
    EXPECT_EQ(own.GetFaction(), newFaction);
    EXPECT_EQ(before->factionType, FactionType::Generic);
}
