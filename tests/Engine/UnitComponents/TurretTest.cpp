/*
 * Launches ships, fires their turrets at placed targets and reads the outcome from damage,
 * ammunition, charge and firing state. The laser and gun tests fetch a turret by bay name, call
 * Fire and step the simulation so that beams and shells can travel. The tests that launch into
 * away step nothing, because there a shot is settled inside Fire itself. The tractor tests share a
 * fixture whose Grab waits for readiness, fires, and waits until the target names the tractor as
 * its holder.
 */
#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Diagnostics/EngineDebugInfo.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/Turrets/ActiveLaserTurret.h"
#include "Engine/UnitComponents/Turrets/ActiveTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TractorTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretClass.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Support/CombatTest.h"

using TurretTest = CombatTest;

// The ship is launched with a yaw of 90 and the same 90 is added to each bearing, so bearing 0
// lies straight ahead of the gun. The cases bracket both limits: 440 passes and 460 fails on
// range, 43 degrees passes and 47 fails on arc. The case at height 900 is about 949 away in a
// straight line but 300 on the flat, and still passes, so height does not count towards range.
TEST_F(TurretTest, FiresOnlyInArcAndRange) {
    struct Case {
        float Bearing, Distance, Height;
        bool IsReady;
    };
    Unit& ship = Launch("Ships/PioneerA", blue, {}, 90);
    Unit& target = Launch("Ships/HornetA", red, {0, 0, 500});
    const TurretComponent& laser = Installed<TurretComponent>(ship, "Fore Gun");
    for (const Case& c : {Case{0, 440, 0, true},
                          {0, 460, 0, false},
                          {43, 300, 0, true},
                          {-43, 300, 900, true},
                          {47, 300, 0, false},
                          {180, 100, 0, false}}) {
        // Distances are measured from the turret's own object, not from the ship's centre; near
        // the range limit the offset between them could flip a case.
        target.GetObject().SetPosition(laser.GetObject().GetPosition() +
                                       WithY(DirectionFromYaw(90 + c.Bearing) * c.Distance, c.Height));
        EXPECT_EQ(laser.IsReadyToFire(target), c.IsReady) << c.Bearing << " " << c.Distance;
    }
    // The target still stands where the last case left it, 180 degrees off the bow, so the second
    // argument must lift the arc limit for this to pass.
    EXPECT_TRUE(laser.IsReadyToFire(target, true));
    EXPECT_FALSE(laser.IsReadyToFire({}));
}

// Both guns are on one ship and get the same 40 percent of their own energy cost, so the kind of
// turret decides the answer and not the charge.
TEST_F(TurretTest, OnlyLasersFireFromAPartialCharge) {
    Unit& ship = Launch("Ships/HornetA", blue);
    for (const auto& [bay, isReady] : {std::pair{"Fore Gun 1", true}, {"Fore Gun 3", false}}) {
        TurretComponent& turret = Installed<TurretComponent>(ship, bay);
        turret.SetChargedEnergy(0.4f * turret.GetTurretClass()->EnergyCost);
        EXPECT_EQ(turret.IsReadyToFireIgnoringTarget(), isReady);
    }
}

TEST_F(TurretTest, ABeamGrowsHurtsOnceAndFades) {
    TurretComponent& laser = Installed<TurretComponent>(Launch("Ships/HornetA", blue), "Fore Gun 1");
    Unit& target = Launch("Ships/AresA", red, {0, 0, 400});
    const ActiveLaserTurret& beam = *laser.GetActiveTurret().As<ActiveLaserTurret>();
    // Steps until the beam is in the given state. Each wait starts where the last one stopped, so
    // the states must be asked for in the order the beam passes through them.
    const auto reaches = [&](ActiveLaserState state) {
        return StepUntil([&] { return beam.GetLaserState() == state; }, 1);
    };

    EXPECT_TRUE(laser.Fire(target));
    // A beam already under way refuses a second shot, so one Fire gives one hit.
    EXPECT_FALSE(laser.Fire(target));
    StepFrames(4);
    // The target is 400 away, so a beam shorter than 300 has left the muzzle but not arrived, and
    // no damage may be counted yet.
    EXPECT_THAT(beam.GetLaserLength(), testing::AllOf(testing::Gt(50), testing::Lt(300)));
    EXPECT_TRUE(laser.GetComponentInChildren<LineRenderer>());
    EXPECT_EQ(DamageTaken(target), 0);

    ASSERT_TRUE(reaches(ActiveLaserState::HitTarget));
    const float damage = DamageTaken(target);
    const float fullHit = Scaled(laser.GetTurretClass()->GetMaxDamageFromEnergyCost());
    // The hit may fall short of the full charge's damage by up to a fifth, but must not exceed it.
    EXPECT_THAT(damage, testing::AllOf(testing::Ge(fullHit * 0.8f), testing::Le(fullHit)));
    ASSERT_TRUE(reaches(ActiveLaserState::FadeOut));
    EXPECT_EQ(laser.GetChargedEnergy(), 0);
    ASSERT_TRUE(reaches(ActiveLaserState::NotActive));
    // Compared with the damage read at the moment of the hit, so a beam that went on hurting while
    // it faded would show here.
    EXPECT_EQ(DamageTaken(target), damage);
    EXPECT_FALSE(laser.IsFiring());
    EXPECT_FALSE(laser.GetComponentInChildren<LineRenderer>());
}

// Runs twelve combinations: two guns, three moments after firing, and the loss of either the
// target or the shooter. The survivor is destroyed at the end of each pass, so the next one starts
// without leftover ships.
TEST_F(TurretTest, ShotsSurviveLosingTheirTargetOrTheirShip) {
    for (const char* bay : {"Fore Gun 1", "Fore Gun 3"}) {
        for (const int frames : {0, 3, 15}) {
            for (const bool losesTarget : {true, false}) {
                Unit& ship = Launch("Ships/HornetA", blue);
                Unit& target = Launch("Ships/HornetA", red, {0, 0, 300});
                // Held as a Ref because the turret goes with its ship; a plain reference would
                // dangle in the passes that destroy the shooter.
                const Ref<TurretComponent> turret = Installed<TurretComponent>(ship, bay);
                turret->Fire(target);
                StepFrames(frames);
                (losesTarget ? target : ship).SafeDestroy();
                StepSeconds(1.5f);
                // The Ref is tested first: it is empty once the ship is gone, and a turret that no
                // longer exists counts as not firing.
                EXPECT_FALSE(turret && turret->IsFiring());
                EXPECT_EQ(CountProjectiles(), 0);
                (losesTarget ? ship : target).SafeDestroy();
            }
        }
    }
}

// At 98 a second the target covers the 60 to the gun's axis in about 0.6 seconds. Shells aimed at
// where it stood when the gun fired would pass behind it.
TEST_F(TurretTest, ShellsLeadACrossingTarget) {
    Unit& gunship = Launch("Ships/DrakeA", blue);
    Unit& target = Launch("Ships/HornetA", red, {-60, 0, 350}, 90);
    target.GetComponents()->SetEngineThrottle(1);
    target.GetRBody()->SetVelocity({98, 0, 0});
    ProjectileTurretComponent& cannon = Installed<ProjectileTurretComponent>(gunship, "Fore Gun 2");
    const int shells = cannon.GetAvailableAmmoCount();

    cannon.Fire(target);
    StepSeconds(2);
    EXPECT_EQ(cannon.GetAvailableAmmoCount(), shells - 5);
    // The burst is five shells, so more than four shells' worth of damage shows that the fifth one
    // counted too.
    EXPECT_GT(DamageTaken(target), Scaled(4 * cannon.GetCurProjectileClass()->Damage));
    EXPECT_EQ(CountProjectiles(), 0);
}

TEST_F(TurretTest, AGunThatHasFallenQuietFiresAgainWhenTold) {
    Unit& gunship = Launch("Ships/DrakeA", blue);
    Unit& target = Launch("Ships/AresA", red, {0, 0, 200});
    ProjectileTurretComponent& cannon = Installed<ProjectileTurretComponent>(gunship, "Fore Gun 2");
    int rounds = 0;
    // Counts the rounds as they leave the barrel, independently of ammunition and of what they
    // hit.
    cannon.GetActiveTurret()->Fired.Subscribe(gunship, [&](ActiveTurret&) { ++rounds; });

    cannon.Fire(target);
    StepSeconds(3);
    const int burst = rounds;
    ASSERT_GT(burst, 0);
    // Being ready again must not be enough to fire: the gun is left in this state, and the count
    // has to stand still until Fire is called.
    ASSERT_TRUE(StepUntil([&] { return cannon.IsReadyToFire(target); }, 10));
    StepSeconds(2);  // long past the sound of the last shot
    EXPECT_EQ(rounds, burst);
    EXPECT_TRUE(cannon.Fire(target));
    StepSeconds(3);
    EXPECT_EQ(rounds, 2 * burst);
}

TEST_F(TurretTest, ABurstEndsWithTheAmmunition) {
    Unit& gunship = Launch("Ships/DrakeA", blue);
    Unit& target = Launch("Ships/AresA", red, {0, 0, 200});
    ProjectileTurretComponent& cannon = Installed<ProjectileTurretComponent>(gunship, "Fore Gun 2");
    // Two rounds for a gun that otherwise fires five in a burst, so the burst has to stop at the
    // second.
    gunship.GetCargoBayComponent()->SetCount(CargoClassNamed("45mmAP"), 2);
    int rounds = 0;
    cannon.GetActiveTurret()->Fired.Subscribe(gunship, [&](ActiveTurret&) { ++rounds; });

    cannon.Fire(target);
    StepSeconds(3);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(cannon.GetChargedEnergy(), 0) << "nothing to charge for";
}

TEST_F(TurretTest, AmmunitionCyclesByPriceThroughWhatIsAboard) {
    Unit& ship = Launch("Ships/CreonA", blue);
    ProjectileTurretComponent& launcher = Installed<ProjectileTurretComponent>(ship, "Fore Gun");
    ship.GetCargoBayComponent()->RemoveCargoType(CargoClassNamed("LancerMissile"));

    // With the Lancer missiles gone two kinds remain in the cycle, and the third step comes back
    // to the first of them, which proves that the selection wraps round.
    for (const char* expected : {"InterceptorMissile", "AchillesMissile", "InterceptorMissile"}) {
        ASSERT_TRUE(launcher.TrySelectNextProjectileClass(false, true));
        EXPECT_EQ(launcher.GetCurProjectileClass()->AmmoClass, CargoClassNamed(expected));
    }
    EXPECT_EQ(launcher.PopulateProjectileClasses(false, false, true, 700).size(), 1u) << "torpedoes are too slow";
    ship.GetCargoBayComponent()->RemoveCargoType(CargoClassNamed("AchillesMissile"));
    // The launcher has one conventional kind left aboard, so there is nothing to switch to;
    // passing true still finds another choice.
    EXPECT_FALSE(launcher.CanSwitchConventionalProjectileClass(false));
    EXPECT_TRUE(launcher.CanSwitchConventionalProjectileClass(true));
}

TEST_F(TurretTest, OutsideTheActiveSectorABurstIsOneImmediateHit) {
    Unit& gunship = Launch("Ships/DrakeA", blue, {}, 0, away);
    Unit& target = Launch("Ships/AresA", red, {0, 0, -200}, 0, away);
    ProjectileTurretComponent& cannon = Installed<ProjectileTurretComponent>(gunship, "Fore Gun 2");
    const int shells = cannon.GetAvailableAmmoCount();

    // The target is behind the gun, at z -200 with both ships at yaw 0, and is accepted all the
    // same: the arc tested in the active sector does not bind here.
    ASSERT_TRUE(cannon.IsReadyToFire(target));
    cannon.Fire(target);
    // Read straight after Fire with no step between, so the damage of the whole burst must already
    // be in, scaled by the inactive multiplier.
    EXPECT_FLOAT_EQ(DamageTaken(target),
                    Scaled(5 * cannon.GetCurProjectileClass()->Damage) * Settings().InactiveFireMultiplier);
    // One shell is taken for five shells' damage, where the same burst in the active sector takes
    // five.
    EXPECT_EQ(cannon.GetAvailableAmmoCount(), shells - 1);
    EXPECT_EQ(cannon.GetChargedEnergy(), 0);
}

TEST_F(TurretTest, OutsideTheActiveSectorPilotsDecoyAndShootDownMissiles) {
    Unit& ship = Launch("Ships/CreonA", blue, {}, 0, away);
    Unit& target = Launch("Ships/AresX", red, {0, 0, 300}, 0, away);
    // Keeps the target alive through 200 missiles, while DamageTaken still has to rise with each
    // hit for the count below to work.
    target.GetDestructable()->IsInvulnerable = true;
    AddPilot(target);
    ProjectileTurretComponent& launcher = Installed<ProjectileTurretComponent>(ship, "Fore Gun");
    launcher.SelectFirstProjectileClass(true);

    int hits = 0;
    for (int shot = 0; shot < 200; ++shot) {
        const float before = DamageTaken(target);
        launcher.Fire(target);
        hits += DamageTaken(target) > before;
    }
    const EngineDebugInfo& counters = *Engine().DebugInfo;
    // No time passes in the loop, so the pilot gets one attempt with the decoy, successful or not,
    // and the remaining missiles are met without it.
    EXPECT_EQ(counters.NumTimesNpcPilotEvadesMissilesInInactiveSector +
                  counters.NumTimesNpcPilotFailsToEvadeMissilesInInactiveSector,
              1)
        << "the decoy launcher had no time to recharge";
    // Expects about 130 hits and accepts 105 to 155. For independent draws the standard deviation
    // is near 6.7, so the margin is wide enough that chance alone should hardly ever fail the
    // test.
    EXPECT_NEAR(hits, 200 * 0.65f, 25);
}

// Gives each test a ship with a tractor turret and helpers to drop cargo, count it aboard and take
// hold of a target. Achilles missiles serve as the cargo throughout, so the counts refer to one
// class.
class TractorTest : public CombatTest {
protected:
    Ref<Cargo> Drop(int quantity, Vector3 position) {
        return ship.CreateCargoItem(CargoClassNamed("AchillesMissile"), quantity, position);
    }
    int CountAboard() const { return ship.GetComponents()->GetCargoCountOf(CargoClassNamed("AchillesMissile")); }
    // False means either that the turret did not become ready or that the beam did not take hold
    // in time. Success is read from the target, which must name this very tractor.
    bool Grab(Unit& target) {
        if (!StepUntil([&] { return tractor.IsReadyToFire(target); }, 2)) return false;
        tractor.Fire(target);
        return StepUntil([&] { return target.GetTractorer() == tractor; }, 2);
    }

    // Must stay declared before tractor, which is initialised from it.
    Unit& ship = Launch("Ships/PioneerA", blue);
    TractorTurretComponent& tractor = *ship.GetComponents()->GetTractorTurret();
};

TEST_F(TractorTest, ReelsCargoInAndLeavesWhatDoesNotFit) {
    const Ref<Cargo> small = Drop(100, {150, 20, 0});
    ASSERT_TRUE(Grab(*small->GetUnit()));
    // The Ref goes empty when the container is destroyed, which happens once its whole content is
    // aboard.
    ASSERT_TRUE(StepUntil([&] { return !small; }));
    EXPECT_EQ(CountAboard(), 100);

    const Ref<Cargo> large = Drop(250, {0, 0, -100});
    ASSERT_TRUE(Grab(*large->GetUnit()));
    ASSERT_TRUE(StepUntil([&] { return !tractor.IsFiring(); }));
    // 100 are aboard already, so the hold takes 200 of the 250 and stops at 300. The other 50 stay
    // in the container, which is let go rather than destroyed.
    EXPECT_EQ(CountAboard(), 300);
    EXPECT_EQ(large->Quantity, 50);
    EXPECT_FALSE(large->GetUnit()->GetTractorer());
}

TEST_F(TractorTest, CargoCanBeTakenAgainAfterTheBeamBroke) {
    const Ref<Cargo> cargo = Drop(5, {200, 0, 0});
    ASSERT_TRUE(Grab(*cargo->GetUnit()));
    // Puts 700 between the ship and the cargo at x 200, enough to break the beam within two
    // frames.
    ship.GetObject().SetPosition({-500, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(tractor.IsFiring());
    // The cargo must forget its holder when the beam breaks, otherwise the second Grab would be
    // refused as if another beam had it.
    EXPECT_FALSE(cargo->GetUnit()->GetTractorer());

    ship.GetObject().SetPosition({100, 0, 0});
    ASSERT_TRUE(Grab(*cargo->GetUnit()));
    EXPECT_TRUE(StepUntil([&] { return CountAboard() == 5; }));
}

TEST_F(TractorTest, CollectsAtOnceAndHarmlesslyOutsideTheActiveSector) {
    ship.SetSector(away);
    // The count is read without a step, so the transfer has to be finished when Fire returns.
    tractor.Fire(Drop(5, ship.GetSectorPosition())->GetUnit());
    EXPECT_EQ(CountAboard(), 5);
}

TEST_F(TractorTest, RefusesPilotedShipsAndWhatAnotherBeamHolds) {
    Unit& piloted = Launch("Ships/Shuttle", red, {100, 0, 0});
    AddPilot(piloted);
    EXPECT_FALSE(tractor.IsReadyToFire(piloted));

    Unit& derelict = Launch("Ships/Hornet", {}, {0, 0, -60});
    ASSERT_TRUE(Grab(derelict));
    // The second ship is 60 from the derelict, as near as the first one, so distance cannot be the
    // reason for the refusal.
    EXPECT_FALSE(
        Launch("Ships/PioneerA", blue, {60, 0, -60}).GetComponents()->GetTractorTurret()->IsReadyToFire(derelict));
}

TEST_F(TractorTest, TowsADerelictThroughAGate) {
    Unit& derelict = Launch("Ships/Hornet", {}, {0, 0, -60});
    ASSERT_TRUE(Grab(derelict));
    ship.GetComponents()->SetEngineThrottle(1);
    StepSeconds(10);
    EXPECT_GT(derelict.GetSectorPosition().z, 200);
    // GetMass includes what is in tow while Mass stays the ship's own, so the two differ for as
    // long as the beam holds.
    EXPECT_GT(ship.GetMass(), ship.Mass);

    ship.EnterWormhole(*here->GetConnectingGate(*away, false), 1);
    // Checked before any step: the towed unit changes sector together with the ship and does not
    // follow later.
    EXPECT_EQ(derelict.GetSector(), away);
    Engine().SetActiveSector(away);
    const Vector3 arrival = derelict.GetSectorPosition();
    ship.GetComponents()->SetEngineThrottle(1);
    StepSeconds(5);
    // The tow has to outlive the change of sector, and the distance below shows that it still
    // pulls and is not merely reported.
    EXPECT_TRUE(tractor.GetActiveTurret()->IsFiring());
    EXPECT_GT(Distance(derelict.GetSectorPosition(), arrival), 50);

    tractor.CancelFiring();
    EXPECT_FALSE(derelict.GetTractorer());
    EXPECT_EQ(ship.GetMass(), ship.Mass);
}
