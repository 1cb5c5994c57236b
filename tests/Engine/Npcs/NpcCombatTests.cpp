/*
 * Lets AI pilots fight in small staged battles and checks the decisions behind them: when to
 * attack, whom to protect, when to hold fire, cloak, prowl or stop. A typical test makes two
 * factions hostile, launches fleets, queues an order and then runs the simulation until a
 * condition holds or a time limit passes. Some ships are made indestructible or invulnerable, so
 * that a fight can't end before the behaviour in question has shown itself. The last tests put
 * direct questions to the targeting and navigation code with prepared values.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveAttackOrders.h"
#include "Engine/Fleets/ActiveOrders/ActiveMovementOrders.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Npcs/AICombatNavigator.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/Npcs/NpcPilotSettings.h"
#include "Engine/Npcs/NpcPilotTargetter.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Settings/AI/NpcTargetSearchSettings.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Physics/Collider.h"
#include "Support/FleetTest.h"

namespace {

// The handle is tested first, because a destroyed ship may already have been removed, which leaves
// nothing to ask.
bool IsDead(const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); }

// Dead, or left by its crew: a pilot may bail out of a ship about to go, and leave it drifting out of the fight.
bool IsBeaten(const Ref<Unit>& unit) {
    // The order of the tests matters: the components are asked for only while the ship exists, and
    // the pilot only if there are components.
    return IsDead(unit) || !unit->GetComponents() || !unit->GetComponents()->GetPilotPerson();
}

// Looks at the shields as well as the damage received, so that a hit which the shield absorbs also
// counts.
bool WasHit(const Unit& unit) {
    return unit.GetDestructable()->GetTotalDamageReceived() > 0 || UnitExtensions::IsShieldDamaged(unit);
}

}  // namespace

using NpcCombat = WatchedOrNotTest;
// The TEST_P cases that follow run both with the sector watched and without, so their time limits
// and distances have to hold in both modes.
RUN_WATCHED_AND_NOT(NpcCombat);

// The enemy waits beside the path from z = -1500 to z = 2500. The fleet must break off its move,
// win the fight and then complete the same order without being told again.
TEST_P(NpcCombat, EnemiesMeetAndFightAndTheSurvivorResumesItsOrder) {
    us.SetAsHostileToTwoWay(them, true);
    Fleet& fleet = Launch({"OrionA"}, {0, 0, -1500});
    const Ref<Unit> enemy = Launch({"DrakeA"}, {500, 0, 500}, them).GetLeaderUnit();
    const Vector3 goal{0, 0, 2500};
    EnqueueMove(fleet, home, goal);

    ASSERT_TRUE(RunUntil([&] { return fleet.GetCurState() == FleetState::CombatInterception; }, 120));
    EXPECT_TRUE(Status(fleet).ends_with("In Combat"));
    // A beaten enemy need not be destroyed. The last check, that the other side has no fleets
    // left, covers a ship abandoned by its crew too.
    ASSERT_TRUE(RunUntil([&] { return IsBeaten(enemy); }, 240));
    ASSERT_TRUE(RunOrders(fleet, 300));
    EXPECT_LT(Distance(fleet.GetLeaderUnit()->GetSectorPosition(), goal), 120);
    EXPECT_TRUE(them.GetFleets().empty());
}

TEST_P(NpcCombat, EveryGunFiresWhateverThePilotsRhythm) {
    us.SetAsHostileToTwoWay(them, true);
    Unit& target = AddShip("HaulerA", home, them, {0, 0, 700});
    // The target has to outlast the slowest gun, or the test would end before each turret had its
    // turn.
    target.GetDestructable()->AllowDestruction = false;
    Fleet& fleet = Launch({"OrionA"});
    // At 20 frames a second this pilot looks at a turret on every second frame, and the ship has eight.
    fleet.GetLeader()->GetSettings()->SetCombatEfficiency(0.5f);
    Enqueue<AttackTargetOrder>(fleet).TargetUnit = target;
    us.Intel->DiscoverUnit(target);

    std::vector<Ref<TurretComponent>> unfired = fleet.GetLeaderUnit()->GetComponents()->Turrets;
    // Turrets that the AI does not use as conventional weapons are dropped first, since nothing
    // here obliges the pilot to fire them.
    std::erase_if(unfired, [](const auto& turret) { return !turret->GetTurretClass()->AIConventionalWeapon; });
    ASSERT_GE(unfired.size(), 5u);
    EXPECT_TRUE(RunUntil(
        [&] {
            // A turret below full charge has fired. It is struck off for good the first time it is
            // seen so, and recharging later does not bring it back; the list is empty once the
            // last gun has fired.
            std::erase_if(unfired, [](const auto& turret) { return !turret->HasFullEnergyCharge(); });
            return unfired.empty();
        },
        150))
        << unfired.size();
}

TEST_P(NpcCombat, AFleetThatMayNotAttackHoldsItsFire) {
    us.SetAsHostileToTwoWay(them, true);
    const Unit& enemy = AddShip("HaulerA", home, them, {0, 0, 250});
    Fleet& fleet = Launch({"OrionA"});
    fleet.Settings->AllowAttack = false;
    // The fleet sees its enemy during these 40 seconds, so the silence comes from the setting and
    // not from a missed target. Switching that one setting back is then enough to start the
    // attack.
    FastForward(40);
    EXPECT_TRUE(fleet.HasHostileTargets());
    EXPECT_FALSE(WasHit(enemy));

    fleet.Settings->AllowAttack = true;
    EXPECT_TRUE(RunUntil([&] { return WasHit(enemy); }, 40));
}

TEST_P(NpcCombat, AnAttackOnAFleetEndsWithItsLastShip) {
    us.SetAsHostileToTwoWay(them, true);
    Fleet& attackers = Launch({"OrionA", "OrionA"});
    // Held by a handle, because the fleet ceases to exist when its last ship is lost.
    const Ref<Fleet> victims = Launch({"HornetA", "ShuttleA"}, {0, 0, 2500}, them);
    Enqueue<AttackFleetOrder>(attackers).Target = victims;
    ASSERT_TRUE(RunOrders(attackers, 400));
    EXPECT_TRUE(them.GetFleets().empty());
}

TEST_P(NpcCombat, AnEscortGoesAfterItsChargesAttacker) {
    us.SetAsHostileToTwoWay(them, true);
    Unit& charge = AddShip("HaulerA", home, us, {0, 0, 400});
    charge.GetDestructable()->AllowDestruction = false;
    Fleet& escort = Launch({"OrionA"});
    // The escort may not attack on its own account and has no aggression, so when it enters combat
    // the protect order must be the cause.
    escort.Settings->AllowAttack = false;
    escort.Settings->Aggression = 0;
    Enqueue<ProtectOrder>(escort).Target = SectorTarget::FromUnit(charge);
    Fleet& raiders = Launch({"HornetA"}, {0, 0, 1500}, them);
    const Ref<Unit> raider = raiders.GetLeaderUnit();
    // The raider can't be hurt until the escort has been seen to go after it; otherwise it might
    // be lost before that state is noticed.
    raider->GetDestructable()->IsInvulnerable = true;
    Enqueue<AttackTargetOrder>(raiders).TargetUnit = charge;
    them.Intel->DiscoverUnit(charge);

    ASSERT_TRUE(RunUntil([&] { return escort.GetCurState() == FleetState::CombatInterception; }, 120));
    raider->GetDestructable()->IsInvulnerable = false;
    // A battered raider may be abandoned by its pilot rather than destroyed: either way it is out of the fight.
    ASSERT_TRUE(RunUntil([&] { return IsDead(raider) || raider->GetFaction() != them; }, 200));
    // Winning the fight does not end the protection. The order ends only when the charge itself is
    // gone, which the next steps bring about.
    EXPECT_TRUE(escort.GetActiveOrder().Is<ActiveProtectOrder>());
    // Destruction has to be allowed again first, since the charge was protected from it for the
    // length of the fight.
    charge.GetDestructable()->AllowDestruction = true;
    charge.GetDestructable()->KillAnonymously();
    EXPECT_TRUE(RunOrders(escort, 10));
}

// The attacker starts 3500 from its target, cloaks on the way and must drop the cloak between 2000
// and 1300, before it scores its first hit.
TEST_P(NpcCombat, ACloakedAttackerShowsItselfInsideInterceptionRange) {
    us.SetAsHostileToTwoWay(them, true);
    Unit& target = AddStation("Farm", home, them, {0, 0, 3500});
    Fleet& fleet = Launch({"RaptorX"});
    const Unit& attacker = *fleet.GetLeaderUnit();
    fleet.Settings->PreferCloak = true;
    us.Intel->DiscoverUnit(target);
    Enqueue<AttackTargetOrder>(fleet).TargetUnit = target;
    // Measures the current distance at each call, so the two checks below read it at the moment
    // the cloak was seen to drop.
    const auto range = [&] { return Distance(attacker.GetSectorPosition(), target.GetSectorPosition()); };

    ASSERT_TRUE(RunUntil([&] { return attacker.IsFullyCloaked(); }, 30));
    ASSERT_TRUE(RunUntil([&] { return !attacker.IsFullyCloaked(); }, 120));
    EXPECT_LT(range(), 2000);
    EXPECT_GT(range(), 1300);
    EXPECT_TRUE(RunUntil([&] { return WasHit(target); }, 60));
}

// The test never makes the two factions hostile itself. The hunter's order must start the
// hostility, and end it again once the bounty is paid.
TEST_P(NpcCombat, ABountyHunterKillsItsManIsPaidAndMakesPeace) {
    Faction& law = AddFaction();
    const Ref<Person> outlaw = Launch({"HornetA"}, {0, 0, 2500}, them).GetLeader()->GetPerson();
    AddStation("StorageLocker", home, them, {-5000, 0, -5000});
    // The bounty is posted by a third faction, so the hunter's side earns exactly 20,000 and has
    // no quarrel of its own with the outlaw.
    BountyHelper::AddBounty(law, law.FindOrCreateBountyBoard(), outlaw, 20000, Engine().ScenarioElapsedTime, true);
    Fleet& hunter = Launch({"OrionA"});
    us.DiscoverAllFactions();
    const int creditsBefore = us.GetCredits();
    Enqueue<AutonomousBountyHunterOrder>(hunter);

    ASSERT_TRUE(RunUntil([&] { return us.IsHostileTo(Ref(them)); }, 20));
    EXPECT_TRUE(Status(hunter).starts_with("Hunting"));
    ASSERT_TRUE(RunUntil([&] { return us.GetCredits() > creditsBefore; }, 300));
    EXPECT_EQ(us.GetCredits(), creditsBefore + 20000);
    EXPECT_TRUE(RunUntil([&] { return !us.IsHostileTo(Ref(them)); }, 10));
}

// The outlaw was last seen docking at a neutral station, where the hunter may not touch him, and stays inside. The
// hunter waits at the sighting, hostile to his faction, until the order's own longest run ends the hunt.
TEST_P(NpcCombat, ABountyHunterWaitsAtItsQuarrysLastSightingUntilItsOrderRunsOut) {
    Faction& law = AddFaction();
    Unit& shelter = AddStation("Farm", home, AddFaction(FactionType::None, "Farmers"), {0, 0, 3000});
    Fleet& outlaws = Launch({"HornetA"}, {0, 0, 3000}, them);
    // The outlaw is docked before the bounty is posted, so the hunter never gets a chance to catch
    // him in the open.
    ASSERT_TRUE(outlaws.GetLeaderUnit()->GetComponents()->TryDockInUnit(shelter));
    const Ref<Person> pilot = outlaws.GetLeader()->GetPerson();
    BountyHelper::AddBounty(law, law.FindOrCreateBountyBoard(), pilot, 20000, Engine().ScenarioElapsedTime, true);
    Fleet& hunter = Launch({"OrionA"});
    us.DiscoverAllFactions();
    Enqueue<AutonomousBountyHunterOrder>(hunter).MaxDuration = 900;

    ASSERT_TRUE(RunUntil([&] { return Status(hunter).starts_with("Hunting"); }, 20));
    // After 600 of the 900 seconds the hunt must still be on, close to the shelter. About 300
    // remain, which the final limit of 400 covers.
    FastForward(600);
    EXPECT_TRUE(Status(hunter).starts_with("Hunting"));
    EXPECT_LT(Distance(hunter.GetSectorPosition(), shelter.GetSectorPosition()), 500);
    EXPECT_TRUE(us.IsHostileTo(Ref(them)));
    EXPECT_TRUE(RunUntil([&] { return !hunter.HasAnyOrders(); }, 400));
}

using NpcTactics = FleetTest;

TEST_F(NpcTactics, APilotUnderMissileLockFiresACountermeasure) {
    Watch(home);
    us.SetAsHostileToTwoWay(them, true);
    Fleet& defenders = Launch({"RaptorX"});
    Unit& defender = *defenders.GetLeaderUnit();
    Unit& attacker = *Launch({"CreonX"}, {0, 0, 1000}, them).GetLeaderUnit();
    // Neither ship can be destroyed, so the fight lasts long enough for a missile lock and for the
    // answer to it.
    for (const Unit* ship : {&defender, &attacker}) ship->GetDestructable()->AllowDestruction = false;
    const TurretComponent& launcher = *defender.GetComponents()->GetCountermeasureTurret();

    ASSERT_TRUE(RunUntil([&] { return defender.HasMissileLock(); }, 120));
    // The count is taken once the lock exists, so a decoy used earlier is not mistaken for the
    // response.
    const int decoys = launcher.GetAvailableAmmoCount();
    EXPECT_TRUE(RunUntil([&] { return launcher.GetAvailableAmmoCount() < decoys; }, 120));
}

TEST_F(NpcTactics, AMineLayerMinesItsPursuerAndRunsFromTheBlast) {
    Watch(home);
    us.SetAsHostileToTwoWay(them, true);
    Fleet& layers = Launch({"CreonML"});
    Fleet& pursuers = Launch({"HornetA", "HornetA", "HornetA"}, {0, 0, -700}, them);
    // With both sides invulnerable, neither the pursuers' fire nor the mine itself can end the
    // chase before the reaction is read.
    for (const Fleet* fleet : {&layers, &pursuers})
        for (const Ref<Unit>& ship : fleet->GetUnits()) ship->GetDestructable()->IsInvulnerable = true;

    ASSERT_TRUE(RunUntil([&] { return home.HasRecentMineDeployment(); }, 300));
    // Read as soon as the mine is noticed: the pilot must already be avoiding its own mine.
    EXPECT_EQ(layers.GetLeader()->GetAvoidType(), NpcPilot::AIAvoidType::OwnMine);
}

TEST_F(NpcTactics, APilotDefendsItsStationWithoutAFleet) {
    us.SetAsHostileToTwoWay(them, true);
    // The station gets a pilot but no fleet and no order, so the pilot must pick and engage the
    // intruder by itself.
    AddPilot(AddStation("MilitaryOutpost", home, us));
    const Unit& intruder = AddShip("HaulerA", home, them, {0, 0, 400});
    EXPECT_TRUE(RunUntil([&] { return WasHit(intruder); }, 60));
}

TEST_F(NpcTactics, AnAttackerProwlsRoundTheDockInWhichItsTargetHides) {
    us.SetAsHostileToTwoWay(them, true);
    Unit& shelter = AddStation("Farm", home, AddFaction(), {0, 0, 1000});
    Unit& target = AddShip("HornetA", home, them);
    ASSERT_TRUE(target.GetComponents()->TryDockInUnit(shelter));
    Fleet& fleet = Launch({"RaptorA"});
    us.Intel->DiscoverUnit(target);
    Enqueue<AttackTargetOrder>(fleet).TargetUnit = target;

    // A reduced speed multiplier is the sign that the fleet has gone from approaching to prowling.
    // Its navigation point then lies 200 from the station that shelters the target.
    ASSERT_TRUE(RunUntil([&] { return fleet.GetNavTarget().PreferredMoveSpeedMultiplier < 1; }, 60));
    EXPECT_NEAR(Distance(fleet.GetNavTarget().SectorPosition, shelter.GetSectorPosition()), 200, 1);
    // Peace removes the reason for the attack, so the order has to end although the target is
    // unharmed.
    us.SetAsPeaceTwoWay(them);
    EXPECT_TRUE(RunOrders(fleet, 10));
}

// Five ships reach a point within 200 m of it, as far as the points round the dock lie from the station: a fleet
// that stands near the station must still fly from point to point, not count each one reached where it stands.
TEST_F(NpcTactics, AFleetOfFiveProwlsRoundTheDockFromBesideIt) {
    us.SetAsHostileToTwoWay(them, true);
    Unit& shelter = AddStation("Farm", home, AddFaction(), {0, 0, 1000});
    Unit& target = AddShip("HornetA", home, them);
    ASSERT_TRUE(target.GetComponents()->TryDockInUnit(shelter));
    // Starting at z = 880 puts the fleet 120 from the station, already inside the 200 m at which a
    // point counts as reached.
    Fleet& fleet = Launch(std::vector<std::string>(5, "HornetA"), {0, 0, 880});
    us.Intel->DiscoverUnit(target);
    Enqueue<AttackTargetOrder>(fleet).TargetUnit = target;
    ASSERT_TRUE(RunUntil([&] { return fleet.GetNavTarget().PreferredMoveSpeedMultiplier < 1; }, 30));

    for (int minute = 1; minute <= 5; ++minute) {
        const Vector3 minuteStart = fleet.GetSectorPosition();
        float farthest = 0;
        // The condition holds only if the attack order has ended, so a good run lasts the full
        // minute and returns false. Meanwhile it records the farthest the fleet got from where
        // that minute began.
        const bool orderEnded = RunUntil(
            [&] {
                farthest = std::max(farthest, Distance(minuteStart, fleet.GetSectorPosition()));
                return !fleet.GetActiveOrder().Is<ActiveAttackTargetOrder>();
            },
            60);
        ASSERT_FALSE(orderEnded) << "minute " << minute;
        EXPECT_GT(farthest, 10) << "minute " << minute;
    }
}

TEST_F(NpcTactics, TheDistancePenaltyStartsAgainBeyondCloseRange) {
    const float full = Settings().npcTargetSearchSettings->AITargetSearchNegativeDistanceScore;
    // The score grows from 0 at 50 to its full value at 500, so 275 gives 225 / 450 = 0.5. From
    // there it starts again over a span of 3500: 2250 gives 1750 / 3500 = 0.5, and 7500 gives 7000
    // / 3500 = 2, so the share is not capped at 1. At 501 the tiny remainder falls within the
    // tolerance.
    for (const auto& [distance, share] :
         std::map<float, float>{{50, 0}, {275, 0.5f}, {500, 1}, {501, 0}, {2250, 0.5f}, {7500, 2}})
        EXPECT_NEAR(NpcPilotTargetter::GetDistanceScore(distance), share * full, 0.01f) << distance;
}

// A ship that touches another takes it for a hull while its nose presses into it, and turns along it and clear; but
// a pilot on an attack run flies at the ship it attacks, and one that came up against the stern of its target as it
// fled would have turned its nose, and its guns, away from it at every touch.
TEST_F(NpcTactics, AnAttackerThatTouchesTheMovingShipItAttacksKeepsItsNoseOnIt) {
    Watch(home);
    Engine().MoveCamera(home.ToWorldPosition({0, 100, 0}));
    us.SetAsHostileToTwoWay(them, true);
    Fleet& fleeing = Launch({"OverlordX"}, {0, 0, 0}, them);
    Unit& target = *fleeing.GetLeaderUnit();
    target.GetDestructable()->IsInvulnerable = true;
    EnqueueMove(fleeing, home, {0, 0, 4000});
    Fleet& attackers = Launch({"HornetA"}, {0, 0, -150});
    Unit& attacker = *attackers.GetLeaderUnit();
    NpcPilot& pilot = *attackers.GetLeader();
    pilot.GetSettings()->SetCombatEfficiency(1);  // fearless: it does not shy away from a target it is close to
    Enqueue<AttackTargetOrder>(attackers).TargetUnit = target;
    us.Intel->DiscoverUnit(target);
    // Waits until the pilot is in combat and faster than a target under way, so that the staged
    // contact begins with both ships in motion.
    ASSERT_TRUE(RunUntil(
        [&] {
            return pilot.GetNavpointType() == NpcPilotNavpointType::Combat && target.GetSpeed() > 10 &&
                   attacker.GetSpeed() > target.GetSpeed();
        },
        60));

    // It comes up against the target's stern on a run, its nose on it.
    const Vector3 course = Normalized(target.GetObject().GetForward());
    // The stern is found by taking the point of the hull closest to a spot 500 behind the target's
    // centre.
    const Vector3 stern = target.CollisionCollider->ClosestPoint(target.GetObject().GetPosition() - course * 500.f);
    // The centre goes half a unit less than the radius behind the stern, so the two ships begin in
    // slight contact.
    attacker.GetObject().SetPosition(stern - course * (attacker.Radius - 0.5f));
    attacker.GetObject().SetRotation(LookRotation(course));
    pilot.GetCombatNavigator()->SetNavigationMode(AICombatNavigationMode::AttackRun);
    int touchingFrames = 0;
    // Starts at 1, the highest value two unit vectors can give, and can only fall. The limit of
    // 0.9 allows the nose to stray about 26 degrees.
    float leastFacing = 1;
    const float end = Time::Now() + 1.5f;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vector3 position = attacker.GetObject().GetPosition();
            const Vector3 inward = target.CollisionCollider->ClosestPoint(position) - position;
            // Only moments of near contact with a moving target are counted, since the pilot is
            // free to turn once the ships have parted.
            if (Length(inward) < attacker.Radius + 1 && target.GetSpeed() >= 5) {
                ++touchingFrames;
                leastFacing = std::min(leastFacing, Dot(attacker.GetObject().GetForward(), Normalized(inward)));
            }
            return Time::Now() >= end;
        },
        2));
    // Without this minimum the facing check could pass on its starting value, with no contact ever
    // measured.
    ASSERT_GE(touchingFrames, 10) << "it did not keep up with its target";
    EXPECT_GT(leastFacing, 0.9f) << "it turned away from its target";
}

TEST_F(NpcTactics, TheStrongestShieldIsTurnedToTheEnemyOnlyWhenItMatters) {
    Fleet& fleet = Launch({"OrionA"});
    fleet.GetLeader()->SetCombatTarget(AddShip("HornetA", home, them, {0, 0, 400}));
    AICombatNavigator& navigator = *fleet.GetLeader()->GetCombatNavigator();
    // Sets the six shield facings and asks again, so each expectation depends on its own levels
    // and not on the ones before.
    const auto strongestOf = [&](std::array<float, 6> levels) {
        for (int facing = 0; facing < 6; ++facing)
            fleet.GetLeaderUnit()->GetComponents()->shieldComponent->SetNormalizedShieldPoints(facing, levels[facing]);
        return navigator.TryGetStrongestShieldIndex();
    };
    EXPECT_EQ(strongestOf({0.2f, 0.3f, 0.9f, 0.5f, 0.3f, 0.2f}), 2);
    // Several facings share the highest level, and the first of them is chosen.
    EXPECT_EQ(strongestOf({0.9f, 0.9f, 0.1f, 0.9f, 0.9f, 0.9f}), 0);
    // No answer is given when there is nothing to gain: either the levels are equal, or the
    // weakest facing is still at 0.8.
    EXPECT_EQ(strongestOf({0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}), std::nullopt);
    EXPECT_EQ(strongestOf({1, 0.8f, 1, 1, 1, 1}), std::nullopt);
}
