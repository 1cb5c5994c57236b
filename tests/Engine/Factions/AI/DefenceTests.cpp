#include <set>

#include "Common/Fleets/FleetOrderType.h"
#include "Engine/Factions/AI/FactionAIBase.h"
#include "Engine/Factions/AI/Modules/FactionAIAttackModule.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/FleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Settings/FactionSettings.h"
#include "Engine/Units/Unit.h"
#include "Support/FactionTest.h"

class AIDefence : public FactionTest {
protected:
    AIDefence() { faction.SetAsHostileToTwoWay(enemy); }

    // A ship that holds its fire, so that only the test's shots land.
    Unit& AddEnemy(const std::string& ship) { return AddShip(ship, home, enemy, {0, 0, 2500}); }

    Faction& faction = AddAIFaction(FactionType::Trader, "Kestrel");
    Faction& enemy = AddFaction(FactionType::Outlaw, "Crooks");
};

TEST_F(AIDefence, AFreighterFleesAndKeptUnderFireDrawsDefenders) {
    AddStation("Farm", home, faction, {-3000, 0, 0});
    Fleet& guards = AddAIFleet(faction, {"RangerA"}, AddSector(), FactionStrategy::War);
    Connect(home, *guards.GetSector());
    faction.Intel->EnterAllWormholes(false);
    Loiter(guards);
    Fleet& freighter = AddAIFleet(faction, {"HaulerH"}, home, FactionStrategy::Trade);
    Unit& ship = *freighter.GetLeaderUnit();
    Unit& attacker = AddEnemy("OrionA");

    Shoot(ship, attacker);
    FastForward(2.5f);
    ASSERT_EQ(CurrentOrderType(freighter), FleetOrderType::RTB);
    EXPECT_FALSE(freighter.GetCurrentOrNextOrder()->AllowCombatInterception);

    const auto shootUntilHelpComes = [&] {
        ship.GetDestructable()->SetHealthNormalized(0.2f);
        Shoot(ship, attacker, 0.1f);
        return DebugCounters().NumTimesFleetOrderedToDefendAttackedUnit > 0;
    };
    ASSERT_TRUE(FastForwardUntil(shootUntilHelpComes, 90));
    EXPECT_EQ(guards.GetCurrentOrNextOrder().As<ProtectOrder>()->Target->TargetUnit, ship);
}

TEST_F(AIDefence, AStrongFleetFightsBackAndAHomelessWeakOneLeavesTheSector) {
    Connect(home, AddSector());
    faction.Intel->DiscoverAllWormholes();
    Fleet& strong = AddAIFleet(faction, {"AresA"}, home, FactionStrategy::Escort);
    Fleet& weak = AddAIFleet(faction, {"ShuttleA"}, home, FactionStrategy::Trade);
    Unit& attacker = AddEnemy("RangerA");
    AI(faction).TryOrderUnitToRespondToAttack(strong, attacker);
    AI(faction).TryOrderUnitToRespondToAttack(weak, attacker);
    EXPECT_EQ(CurrentOrderType(strong), FleetOrderType::AttackTarget);
    EXPECT_EQ(CurrentOrderType(weak), FleetOrderType::EnterWormhole);
}

TEST_F(AIDefence, ADistressCallReachesThePlayerAndIsAnsweredOnceByTheAttackersEnemies) {
    AddPlayerShip("HornetA", {-2000, 0, 0});
    Faction::GetFactionSettings().ProbabilityOfDistressCall =
        Faction::GetFactionSettings().ProbabilityOfDistressCallGoingToPlayer = 1;
    Faction& navy = AddAIFaction(FactionType::Empire);
    Fleet& rescuers = AddAIFleet(navy, {"RangerA"}, home, FactionStrategy::War, {2000, 0, 0});
    navy.Intel->GetUniversePath(home, home);

    AI(faction).SendDistressCalls(*AddAIFleet(faction, {"PioneerA"}, home, FactionStrategy::Trade).GetLeaderUnit(),
                                  enemy, AddEnemy("OrionA"));
    ASSERT_TRUE(FindMessage("Distress Call in Home"));
    EXPECT_EQ(FindMessage("Distress")->MessageText,
              "To all friendly pilots. I am under attack in the Home sector by ships belonging to the Crooks gang. "
              "Please send immediate help.");

    EXPECT_FALSE(AI(navy).TryOrderNavalGroupToRespondToDistressCall(rescuers));
    navy.SetAsHostileTo(enemy);
    EXPECT_TRUE(AI(navy).TryOrderNavalGroupToRespondToDistressCall(rescuers));
    EXPECT_TRUE(AI(navy).GetRecentDistressCalls().empty());
}

// Calls are forgotten eight minutes after they were made, also once the earliest of them has been answered and only
// later ones are left.
TEST_F(AIDefence, DistressCallsAreForgottenOnceStaleWhicheverWereAnswered) {
    Faction& navy = AddAIFaction(FactionType::Empire);
    Fleet& rescuers = AddAIFleet(navy, {"RangerA"}, home, FactionStrategy::War, {2000, 0, 0});
    navy.Intel->GetUniversePath(home, home);
    Fleet& first = AddAIFleet(faction, {"PioneerA"}, home, FactionStrategy::Trade);
    Fleet& second = AddAIFleet(faction, {"PioneerA"}, home, FactionStrategy::Trade, {0, 0, -2000});
    Fleet& third = AddAIFleet(faction, {"PioneerA"}, home, FactionStrategy::Trade, {0, 0, 2000});
    const auto call = [&](Fleet& fleet) { AI(faction).SendDistressCall(*fleet.GetLeaderUnit(), fleet, enemy); };
    const auto heardFrom = [&] {
        std::vector<Ref<Fleet>> senders;
        for (const DistressCall& heard : AI(navy).GetRecentDistressCalls()) senders.push_back(heard.SenderGroup);
        return senders;
    };
    using Fleets = std::vector<Ref<Fleet>>;

    call(first);
    FastForward(300);
    call(second);
    FastForward(100);
    call(third);
    ASSERT_EQ(heardFrom(), (Fleets{first, second, third}));
    FastForward(200);
    AI(navy).TrimInvalidDistressCalls();
    ASSERT_EQ(heardFrom(), (Fleets{second, third}));

    // Only while it is at war with the attackers does the navy answer a call, here the earliest left.
    navy.SetAsHostileTo(enemy);
    ASSERT_TRUE(AI(navy).TryOrderNavalGroupToRespondToDistressCall(rescuers));
    navy.MakePeace(enemy);
    ASSERT_EQ(heardFrom(), Fleets{third});
    FastForward(200);
    AI(navy).TrimInvalidDistressCalls();
    EXPECT_EQ(heardFrom(), Fleets{third});
    FastForward(100);
    AI(navy).TrimInvalidDistressCalls();
    EXPECT_TRUE(heardFrom().empty());

    // Once the list has emptied, a call heard later is kept while it is fresh and forgotten once it is stale.
    AI(navy).TrimInvalidDistressCalls();
    call(second);
    FastForward(400);
    AI(navy).TrimInvalidDistressCalls();
    EXPECT_EQ(heardFrom(), Fleets{second});
    FastForward(100);
    AI(navy).TrimInvalidDistressCalls();
    EXPECT_TRUE(heardFrom().empty());
}

// The list of hostiles holds 50 ids. The ids of the destroyed stay and are passed over at scoring until a new
// hostile finds the list full: then they make room for it, while the ids of units still there keep their place, and
// a full list of the living takes no more.
TEST_F(AIDefence, TheListOfHostilesHoldsFiftyAndTheDestroyedMakeRoomOnceItIsFull) {
    FactionAIAttackModule& module = *AI(faction).GetAttackModule();
    const auto scoreAll = [&] {
        for (module.StartProcessing(); module.IsProcessing();) module.ProcessHostileTargets();
    };
    const std::set<int>& remembered = module.GetRememberedHostiles();
    std::vector<Ref<Unit>> old;
    for (int count = 0; count < 49; ++count) module.NotifyScannedHostileTarget(*old.emplace_back(AddEnemy("ShuttleA")));
    Unit& last = AddEnemy("ShuttleA");
    module.NotifyScannedHostileTarget(last);
    Unit& spare = AddEnemy("ShuttleA");
    module.NotifyScannedHostileTarget(spare);
    EXPECT_EQ(remembered.size(), 50u);
    EXPECT_FALSE(remembered.contains(spare.GetUniqueId()));

    for (const Ref<Unit> unit : old) unit->SafeDestroy();
    scoreAll();
    EXPECT_EQ(module.GetBestAttackTarget(), last);
    EXPECT_EQ(remembered.size(), 50u) << "the dead are only passed over while nobody new needs their room";
    module.ClearBestAttackTarget();

    Unit& fresh = AddEnemy("ShuttleA");
    module.NotifyScannedHostileTarget(fresh);
    module.NotifyScannedHostileTarget(spare);
    EXPECT_EQ(remembered, (std::set<int>{last.GetUniqueId(), fresh.GetUniqueId(), spare.GetUniqueId()}));
    last.SafeDestroy();
    spare.SafeDestroy();
    scoreAll();
    EXPECT_EQ(module.GetBestAttackTarget(), fresh);
    Fleet& warFleet = AddAIFleet(faction, {"AresA"}, home, FactionStrategy::War);
    ASSERT_TRUE(AI(faction).TryOrderFleetToAttack(warFleet));
    EXPECT_EQ(CurrentOrderType(warFleet), FleetOrderType::AttackTarget);
}

// Only a stance the faction holds makes a target; a rule of always being at war does not, and an enemy at peace for
// a while is still remembered when it turns hostile again.
TEST_F(AIDefence, TargetsFollowTheStanceTheFactionHolds) {
    FactionAIAttackModule& module = *AI(faction).GetAttackModule();
    const auto scoreAll = [&] {
        for (module.StartProcessing(); module.IsProcessing();) module.ProcessHostileTargets();
    };
    Unit& raider = AddEnemy("ShuttleA");
    module.NotifyScannedHostileTarget(raider);
    faction.MakePeace(enemy);
    faction.AISettings->HostileWithAll = true;
    ASSERT_TRUE(faction.IsHostileToOrAlwaysHostileTo(enemy));
    EXPECT_FALSE(module.IsUnitValidAttackTarget(raider));
    scoreAll();
    EXPECT_FALSE(module.GetBestAttackTarget());

    faction.SetAsHostileTo(enemy);
    scoreAll();
    EXPECT_EQ(module.GetBestAttackTarget(), raider);
}

// A best target whose faction has made peace is not attacked and is not dropped: while no scan finds a valid target it
// stays the best, and is attacked should the war start again. Once a scan finds a valid target, that one takes its
// place, even with a lower score (a hostile three jumps from home against one in the home sector).
TEST_F(AIDefence, ABestTargetNowAtPeaceStaysUntilAScanFindsAValidOne) {
    Sector& near = AddSector();
    Sector& middle = AddSector();
    Sector& faraway = AddSector();
    Connect(home, near);
    Connect(near, middle);
    Connect(middle, faraway);
    Faction& otherEnemy = AddFaction();
    faction.SetAsHostileTo(otherEnemy);
    FactionAIAttackModule& module = *AI(faction).GetAttackModule();
    const auto scoreAll = [&] {
        for (module.StartProcessing(); module.IsProcessing();) module.ProcessHostileTargets();
    };
    Fleet& fleet = AddAIFleet(faction, {"RangerA"}, AddSector(), FactionStrategy::War);
    fleet.ExcludeFromFactionAI = true;
    const auto attacked = [&] {
        const Ref<FleetOrder> order = fleet.GetCurrentOrNextOrder();
        return order.Is<AttackTargetOrder>() ? order.As<AttackTargetOrder>()->TargetUnit : Ref<Unit>();
    };
    Unit& raider = AddEnemy("HornetA");
    AI(faction).NotifyScannedHostileTargetByFleet(fleet, raider, 0);
    scoreAll();
    ASSERT_EQ(module.GetBestAttackTarget(), raider);

    faction.MakePeace(enemy);
    EXPECT_FALSE(AI(faction).TryOrderFleetToAttack(fleet));
    scoreAll();
    EXPECT_FALSE(AI(faction).TryOrderFleetToAttack(fleet));
    EXPECT_EQ(module.GetBestAttackTarget(), raider);
    EXPECT_FALSE(fleet.GetCurrentOrNextOrder());
    faction.SetAsHostileTo(enemy);
    ASSERT_TRUE(AI(faction).TryOrderFleetToAttack(fleet));
    EXPECT_EQ(attacked(), raider);
    EXPECT_FALSE(module.GetBestAttackTarget()) << "used up by the fleet sent against it";

    fleet.ClearOrders();
    scoreAll();
    ASSERT_EQ(module.GetBestAttackTarget(), raider);
    faction.MakePeace(enemy);
    Unit& distant = AddShip("HornetA", faraway, otherEnemy);
    AI(faction).NotifyScannedHostileTargetByFleet(fleet, distant, 0);
    ASSERT_LT(module.ScoreHostileTargetForAttack(distant) + 10, module.ScoreHostileTargetForAttack(raider));
    scoreAll();
    EXPECT_EQ(module.GetBestAttackTarget(), distant);
    ASSERT_TRUE(AI(faction).TryOrderFleetToAttack(fleet));
    EXPECT_EQ(attacked(), distant);
}

// The faction's frames start a round of scoring when it is due and then score a couple of hostiles a frame until
// every remembered one is scored.
TEST_F(AIDefence, ARoundOfScoringRunsOnEveryFrameUntilItEnds) {
    FactionAIAttackModule& module = *AI(faction).GetAttackModule();
    std::vector<Ref<Unit>> hostiles;
    for (int count = 0; count < 8; ++count)
        module.NotifyScannedHostileTarget(*hostiles.emplace_back(AddEnemy("ShuttleA")));
    ASSERT_TRUE(FastForwardUntil([&] { return module.IsProcessing(); }, 11));
    FastForward(1);  // four frames score them all; the next round is ten seconds away
    EXPECT_FALSE(module.IsProcessing());
    EXPECT_TRUE(std::ranges::find(hostiles, module.GetBestAttackTarget()) != hostiles.end());
}
