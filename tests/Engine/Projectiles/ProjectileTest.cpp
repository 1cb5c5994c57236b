/*
 * Fires real projectiles between ships and checks locks, decoys, interception, fuses, blast damage
 * and clean-up. The fixture launches one armed ship, and its shooting helper loads the wanted
 * round, fires and returns the projectile just launched. Tests then usually step until no
 * projectile is left and compare the damage each ship took. Projectile objects are pooled, so a
 * reference from an earlier shot may come to stand for a later one.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Projectiles/Missile.h"
#include "Engine/Projectiles/MissileLockController.h"
#include "Engine/Projectiles/Projectile.h"
#include "Engine/Projectiles/ProjectileClass.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Turrets/ActiveProjectileTurret.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Support/CombatTest.h"

class ProjectileTest : public CombatTest {
protected:
    static Ref<ProjectileClass> Round(const std::string& name) {
        return Content::Require<ProjectileClass>("Prefabs/WorldData/ProjectileClasses/" + name);
    }

    // Whatever the launcher was built for, and whatever is in the hold.
    Projectile& Shoot(ProjectileTurretComponent& turret, Ref<ProjectileClass> round, Ref<Unit> target) {
        turret.SetCurProjectileClass(round);
        // Ammunition goes into the hold before firing, and only for a round that uses it up.
        if (round->AmmoClass) turret.GetUnit()->GetCargoBayComponent()->GiveMinCargo(*round->AmmoClass, 1);
        turret.Fire(target);
        StepFrames(2);
        return *turret.GetActiveTurret().As<ActiveProjectileTurret>()->GetLastFiredProjectile();
    }
    bool AllProjectilesEnd() {
        // After 20 seconds this gives up and returns false, so callers assert on it before they
        // read the damage.
        return StepUntil([&] { return CountProjectiles() == 0; }, 20);
    }

    Unit& ship = Launch("Ships/CreonA", blue);
    // The launcher is looked up on the ship, so it must stay declared after it.
    ProjectileTurretComponent& launcher = Installed<ProjectileTurretComponent>(ship, "Fore Gun");
};

TEST_F(ProjectileTest, AMissileWarnsOfItsLockTurnsAndHits) {
    Unit& target = Launch("Ships/HornetA", red, {400, 0, 150});
    target.GetComponents()->SetEngineThrottle(1);
    std::vector<std::string> warnings;
    MissileLockController& locks = Engine().GetMissileLockController();
    locks.EntityGotMissileLock.Subscribe(target, [&](auto&, auto&) { warnings.push_back("locked"); });
    locks.EntityLostMissleLock.Subscribe(target, [&](auto&, auto&) { warnings.push_back("clear"); });
    // The count at the end comes out right only if the hold starts with both missiles, so that
    // neither has to be supplied by the helper.
    const int missiles = ship.GetComponents()->GetCargoCountOf(CargoClassNamed("InterceptorMissile"));

    const Projectile& first = Shoot(launcher, Round("Interceptor"), target);
    StepSeconds(0.5f);
    Shoot(launcher, Round("Interceptor"), target);
    StepFrames();
    EXPECT_EQ(locks.GetMissileLocks(target).size(), 2u);
    // The first missile has flown half a second longer and so is the nearer of the two.
    EXPECT_EQ(locks.GetNearestMissileLock(target).missile, first.GetMissile());

    ASSERT_TRUE(AllProjectilesEnd());
    EXPECT_GT(DamageTaken(target), Scaled(2 * 0.9f * Round("Interceptor")->Damage));
    // Two missiles give one warning and one all-clear: only the first lock and the loss of the
    // last are announced.
    EXPECT_THAT(warnings, testing::ElementsAre("locked", "clear"));
    EXPECT_EQ(ship.GetComponents()->GetCargoCountOf(CargoClassNamed("InterceptorMissile")), missiles - 2);
}

TEST_F(ProjectileTest, CloakingBreaksALock) {
    Unit& target = Launch("Ships/RaptorA", red, {0, 0, 700});
    Shoot(launcher, Round("Achilles"), target);
    target.GetCloakComponent()->StartCloak();
    // The lock outlasts the start of the cloak: it still holds at 2.9 seconds and must be gone by
    // 3.2.
    StepSeconds(2.9f);
    EXPECT_TRUE(target.HasMissileLock());
    StepSeconds(0.3f);
    EXPECT_FALSE(target.HasMissileLock());
    ASSERT_TRUE(AllProjectilesEnd());
    EXPECT_EQ(DamageTaken(target), 0);
}

TEST_F(ProjectileTest, ADecoyLuresAHostileMissile) {
    Unit& target = Launch("Ships/RaptorX", red, {0, 0, 600}, 90);
    const Missile& missile = *Shoot(launcher, Round("Lancer"), target).GetMissile();
    // The decoy is itself a projectile, fired by the target without a target of its own. Its unit
    // is what the missile turns to.
    const Projectile& decoy = Shoot(*target.GetComponents()->GetCountermeasureTurret(), Round("ECM2"), {});

    ASSERT_TRUE(StepUntil([&] { return missile.IsDisrupted(); }, 4));
    EXPECT_EQ(missile.GetTarget(), decoy.GetUnit());
    // The target's lock is cleared only once the game has stepped after the missile changed its
    // aim.
    StepFrames();
    EXPECT_FALSE(target.HasMissileLock());
    ASSERT_TRUE(AllProjectilesEnd());
    EXPECT_EQ(DamageTaken(target), 0);
}

TEST_F(ProjectileTest, PointDefenceKillsMissileAfterMissileOnTheSamePooledObject) {
    Unit& target = Launch("Ships/OrionX", red, {0, 0, 700});
    const Ref<Projectile> first = Shoot(launcher, Round("Achilles"), target);
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(AllProjectilesEnd());
        StepSeconds(1);
        EXPECT_EQ(DamageTaken(target), 0);
        // The new missile must be the very object that was shot down before, which means that its
        // destroyed state has to be reset on every launch.
        ASSERT_EQ(first, Shoot(launcher, Round("Achilles"), target));
        EXPECT_TRUE(first->GetUnit()->IsValidAndNotDestroyed());
    }

    // Without this turret nothing stops the last missile, which has already been launched.
    Installed<TurretComponent>(target, "Aft Turret").SetUserPowered(false);
    ASSERT_TRUE(AllProjectilesEnd());
    EXPECT_GT(DamageTaken(target), 500) << "a missile that was shot down before must fly as well as a new one";
}

TEST_F(ProjectileTest, MissilesThatSetEachOtherOffEachExplodeOnce) {
    Unit& target = Launch("Ships/Overlord", red, {0, 0, 700});
    Projectile& first = Shoot(launcher, Round("Achilles"), target);
    Projectile& second = Shoot(launcher, Round("Achilles"), target);
    // Side by side, each torpedo lies within the other's blast, and both are 40 from the target's
    // centre.
    for (Projectile* torpedo : {&first, &second}) torpedo->GetObject().SetPosition({0, 0, 660});

    first.FinalizeProjectile(true, {}, first.GetObject().GetPosition());
    // No frame is stepped in between, so the first explosion has to finish the second torpedo
    // within the same call.
    EXPECT_EQ(CountProjectiles(), 0);
    // Each blast gives 200 * 0.75^1.4, about 134, so the two make about 267 before scaling. A
    // torpedo that exploded twice would add another 134.
    EXPECT_NEAR(DamageTaken(target), Scaled(2 * 200 * std::pow(1 - 10.f / 40, 1.4f)), 1);
}

TEST_F(ProjectileTest, ATimedShellThatIsNotAimedStillFusesForItsTarget) {
    const Ref<ProjectileClass> unaimed = Content::DefineTemplate("Test/Unaimed", R"(
from: Prefabs/WorldData/ProjectileClasses/72mmHE
ProjectileClass: {RotateTowardsTarget: false, MoveSpeed: 1})")
                                             ->GetComponent<ProjectileClass>();
    // At a speed of 1 the shell has hardly moved when it is checked, so the remaining distance is
    // still close to the 400 to the target. The target lies to the right, yet the shell must keep
    // facing ahead.
    const Projectile& shell = Shoot(launcher, unaimed, Launch("Ships/Hornet", red, {400, 0, 0}));
    EXPECT_NEAR(shell.GetRemainingMovement(), 405, 10);
    EXPECT_LT(Angle(shell.GetObject().GetForward(), Axis::Forward), 2);
}

TEST_F(ProjectileTest, AShellPassesThroughBystanders) {
    // The bystander stands halfway along the straight line to the target, so the shell has to
    // cross it.
    Unit& bystander = Launch("Ships/Ares", red, {0, 0, 200});
    Unit& target = Launch("Ships/Ares", red, {0, 0, 400});
    Shoot(launcher, Round("95mmAP"), target);
    ASSERT_TRUE(AllProjectilesEnd());
    EXPECT_EQ(DamageTaken(bystander), 0);
    EXPECT_GT(DamageTaken(target), 0);
}

TEST_F(ProjectileTest, AMineHurtsEveryoneInReachByDistance) {
    ProjectileTurretComponent& layer = Fit<ProjectileTurretComponent>(ship, "Mine Layer", "Utility/MineLayer1");
    Unit& near = Launch("Ships/Ares", red, {0, 0, -80});
    Unit& far = Launch("Ships/Ares", red, {0, 0, -120});
    Unit& clear = Launch("Ships/Ares", red, {0, 0, -200});
    Unit& elsewhere = Launch("Ships/Ares", red, {}, 0, away);
    // In world space this ship is nearer to the mine than the one at -80, so only its being in
    // another sector can keep it unhurt.
    elsewhere.GetObject().SetPosition({0, 0, -60});

    Shoot(layer, Round("Mine1"), {});
    // The mine must not go off early: at 4.8 seconds nobody nearby has been hurt.
    StepSeconds(4.8f);
    EXPECT_EQ(DamageTaken(near), 0);
    ASSERT_TRUE(AllProjectilesEnd());
    // The ship that laid the mine is closest and suffers most, as a mine does not spare its owner.
    // At 200 the blast no longer reaches.
    EXPECT_GT(DamageTaken(ship), DamageTaken(near));
    EXPECT_GT(DamageTaken(near), DamageTaken(far));
    EXPECT_GT(DamageTaken(far), 0);
    EXPECT_EQ(DamageTaken(clear) + DamageTaken(elsewhere), 0);
}

TEST_F(ProjectileTest, LeavingTheSectorClearsItsProjectilesAndLocks) {
    Unit& target = Launch("Ships/Hornet", red, {0, 0, 600});
    Shoot(launcher, Round("Lancer"), target);
    StepFrames();
    ASSERT_TRUE(target.HasMissileLock());
    Engine().SetActiveSector(away);
    // The check comes after a frame, with the target still alive in the sector that was left.
    StepFrames();
    EXPECT_EQ(CountProjectiles(), 0);
    EXPECT_FALSE(target.HasMissileLock());
}

// Loading another game tears the old engine down first: missiles still in flight must not steer by it meanwhile.
TEST_F(ProjectileTest, MissilesInFlightWaitWhileNoEngineRuns) {
    Unit& target = Launch("Ships/Hornet", red, {0, 0, 300});
    Shoot(launcher, Round("Lancer"), target);
    Shoot(launcher, Round("Interceptor"), target);
    // Without missiles in the air the steps below would prove nothing.
    ASSERT_GE(CountProjectiles(), 2);
    Destroy(Engine().GetObject());
    // There is nothing to compare afterwards: the test passes if these frames run through without
    // the engine.
    StepFrames(30);
}
