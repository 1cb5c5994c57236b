/*
 * Puts armed platforms and targets into live sectors and judges their turrets by the damage done
 * after a stretch of simulated time. Turrets are put under automatic control by
 * TurretControllerSpawner, and the unit's auto-turret module then decides by its fire mode and
 * preferred target who is shot. Tests that run several cases launch new units for each and destroy
 * them afterwards, because damage adds up and survivors would be targets for the next case. The
 * last two tests look inside instead, at the search for a target and at the holder's copy of the
 * module's state.
 */
#include <functional>

#include "Common/Units/AutoTurretFireMode.h"
#include "Engine/AutoTurrets/AutoTurretTargetter.h"
#include "Engine/AutoTurrets/UnitAutoTurretModule.h"
#include "Engine/Combat/TurretControllerSpawner.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Support/CombatTest.h"

using AutoTurretTest = CombatTest;

TEST_F(AutoTurretTest, APlatformInAnInactiveSectorKillsAHostileShipWithoutProjectiles) {
    Unit& platform = Launch("Stations/LaserIII", blue, {}, 0, away);
    Fit<ProjectileTurretComponent>(platform, "Turret 1", "Weapons/PhotonBurst2");
    // Runs once the turret has been fitted and before the raider exists, so the turrets must find
    // a ship that arrives later.
    TurretControllerSpawner::SpawnTurretNpcs(Engine());
    // Held as a Ref because it is expected to die: the Ref turns empty when the unit is gone,
    // which is what the wait below tests.
    const Ref<Unit> raider = Launch("Ships/HornetA", red, {300, 0, 0}, 0, away);
    // Belongs to a third faction and stands at 100, nearer than the raider at 300. Choosing by
    // distance alone would hit it.
    const Unit& trader = Launch("Ships/PioneerA", AddFaction(), {100, 0, 0}, 0, away);

    EXPECT_TRUE(StepUntil(
        [&] {
            // Checked at every step of the wait, not just at the end, since a projectile could
            // come and go in between.
            EXPECT_EQ(away->GetCountOfUnitType(UnitType::Projectile), 0);
            return !raider;
        },
        180));
    EXPECT_EQ(DamageTaken(trader), 0);
}

TEST_F(AutoTurretTest, TheFireModeDecidesWhoIsShot) {
    // Near stands at 200 and far at 500, and the preferred target is the far one. Damage thus
    // tells the rules apart: nearest first without a preference, the far ship when it is
    // preferred.
    struct Case {
        AutoTurretFireMode Mode;
        bool HasPreferred, HitsNear, HitsFar;
    };
    using enum AutoTurretFireMode;
    for (const Case& c : {Case{Disabled, true, false, false},
                          {PreferredTargetOnly, false, false, false},
                          {PreferredTargetOnly, true, false, true},
                          {AnyTarget, false, true, false},
                          {AnyTarget, true, false, true}}) {
        Unit& platform = Launch("Stations/LaserIII", blue);
        Unit& near = Launch("Ships/Overlord", red, {200, 0, 0});
        Unit& far = Launch("Ships/Overlord", red, {0, 0, 500});
        TurretControllerSpawner::AutomateTurrets(platform);
        UnitAutoTurretModule& module = *platform.GetComponents()->GetAutoTurretModule();
        module.SetFireMode(c.Mode);
        if (c.HasPreferred) module.SetPreferredTurretTarget(far);

        StepSeconds(7);
        EXPECT_EQ(DamageTaken(near) > 0, c.HitsNear) << EnumName(c.Mode);
        EXPECT_EQ(DamageTaken(far) > 0, c.HitsFar) << EnumName(c.Mode);
        // Every case uses the same positions, so units left alive would be shot at, or shoot, in
        // the next one.
        for (Unit* unit : {&platform, &near, &far}) unit->SafeDestroy();
    }
}

// Turrets that have had nothing to do for a while are passed by: whatever gives them work must reach them.
TEST_F(AutoTurretTest, IdleTurretsTakeUpWorkThatComesLater) {
    struct Case {
        const char* What;
        AutoTurretFireMode Mode;
        bool NearAtStart;
        // The event that brings work, run after the idle spell; it does nothing where the arrival
        // itself is the event.
        std::function<void(UnitAutoTurretModule&, Unit& far)> Then;
        bool HitsNear, HitsFar;
    };
    using enum AutoTurretFireMode;
    const Case cases[] = {
        {"a hostile arrives", AnyTarget, false, [](UnitAutoTurretModule&, Unit&) {}, true, false},
        {"the fire mode changes", Disabled, true,
         [](UnitAutoTurretModule& module, Unit&) { module.SetFireMode(AnyTarget); }, true, false},
        {"a preferred target is named", PreferredTargetOnly, true,
         [](UnitAutoTurretModule& module, Unit& far) { module.SetPreferredTurretTarget(far); }, false, true},
    };
    for (const Case& c : cases) {
        Unit& platform = Launch("Stations/LaserIII", blue);
        // At 5000 the far ship is meant to be out of reach, leaving the turrets without a target
        // until the near one arrives; at 500 it can be hit.
        Unit& far = Launch("Ships/Overlord", red, {0, 0, c.NearAtStart ? 500.f : 5000.f});
        Unit* near = c.NearAtStart ? &Launch("Ships/Overlord", red, {200, 0, 0}) : nullptr;
        TurretControllerSpawner::AutomateTurrets(platform);
        UnitAutoTurretModule& module = *platform.GetComponents()->GetAutoTurretModule();
        module.SetFireMode(c.Mode);
        StepSeconds(5);
        // Makes sure that the spell really was idle. A shot this early would make the later damage
        // meaningless, hence an assertion that ends the test.
        ASSERT_EQ(DamageTaken(far) + (near ? DamageTaken(*near) : 0), 0) << c.What;

        // Launched before the event, so both ships exist whichever case runs.
        if (!near) near = &Launch("Ships/Overlord", red, {200, 0, 0});
        c.Then(module, far);
        StepSeconds(7);
        EXPECT_EQ(DamageTaken(*near) > 0, c.HitsNear) << c.What;
        EXPECT_EQ(DamageTaken(far) > 0, c.HitsFar) << c.What;
        for (Unit* unit : {&platform, near, &far}) unit->SafeDestroy();
    }
}

TEST_F(AutoTurretTest, ACapturedUnitHoldsItsFire) {
    Unit& platform = Launch("Stations/LaserIII", blue);
    Unit& target = Launch("Ships/Overlord", red, {200, 0, 0});
    TurretControllerSpawner::AutomateTurrets(platform);
    // A moment in game time before which the unit may not fire. Eight seconds of stepping must
    // pass without damage, and the first hit must follow within two more, which shows that the
    // hold was the reason for the silence.
    platform.GetComponents()->AutoTurretFireCooldownTime = Time::Now() + 8;
    StepSeconds(8);
    EXPECT_EQ(DamageTaken(target), 0);
    EXPECT_TRUE(StepUntil([&] { return DamageTaken(target) > 0; }, 2));
}

TEST_F(AutoTurretTest, ASearchIsSpreadOverTicksAndKeepsTheFirstOfEquals) {
    Unit& first = Launch("Ships/Hornet", red);
    Unit& second = Launch("Ships/Hornet", red, {50, 0, 0});
    AutoTurretTargetter targetter;
    // The optional number lowers a candidate's standing: although all score 1, the opening entry
    // with -1 loses to the plain ones. Of those two equals the earlier wins, so a later candidate
    // must be strictly better to take over.
    targetter.StartNewSearch({{second, -1}, {first}, {second}});
    // Three candidates take three ticks at this step length, one each; the search still runs
    // before the third and is over after it.
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_TRUE(targetter.IsSearching());
        targetter.ProcessSearch(0.01f, [](Unit&) { return 1.f; });
    }
    EXPECT_FALSE(targetter.IsSearching());
    EXPECT_EQ(targetter.GetBestTarget(), first);
}

// The holder keeps whether its module is on beside its list of turrets; each way the module or its mode changes must
// reach that copy, or a turret would fire by itself while switched off, or hold its fire while on.
TEST_F(AutoTurretTest, ATurretFiresByItselfExactlyWhileItsModuleIsOn) {
    Unit& platform = Launch("Stations/LaserIII", blue);
    UnitComponentHolder& holder = *platform.GetComponents();
    holder.SetConventionalTurretsAutoFire(true);
    Ref<TurretComponent> turret;
    // Skips turrets that fire by themselves in any case, as they could not show the module being
    // switched off.
    for (const Ref<TurretComponent>& each : holder.Turrets)
        if (each->CanAutoFire() && !each->IsAlwaysAutoFire()) turret = each;
    ASSERT_TRUE(turret && turret->GetAutoFire());
    // Worked out afresh from the module each time, and false when there is none, so it cannot go
    // stale as the holder's copy can.
    const auto expected = [&] {
        const auto& module = holder.GetAutoTurretModule();
        return module && module->GetFireMode() != AutoTurretFireMode::Disabled;
    };
    const auto check = [&](const char* after) {
        EXPECT_EQ(turret->IsAutoFireActive(), expected()) << after;
        EXPECT_EQ(holder.AreAutoTurretsOperating(), expected()) << after;
    };

    check("no module yet");
    holder.InitAutoTurretModuleIfNull();
    check("a module is made");
    // Needed beside check(), which compares with the module's own mode and would also pass if a
    // new module started out disabled.
    EXPECT_TRUE(turret->IsAutoFireActive());
    using enum AutoTurretFireMode;
    // Returns to Disabled in between, so each of the two firing modes is reached from the off
    // state.
    for (AutoTurretFireMode mode : {Disabled, AnyTarget, Disabled, PreferredTargetOnly}) {
        holder.GetAutoTurretModule()->SetFireMode(mode);
        check(EnumName(mode).c_str());
    }
    holder.GetAutoTurretModule()->SetFireMode(Disabled);
    const std::shared_ptr<UnitAutoTurretModule> off = holder.GetAutoTurretModule();
    // Swaps the module without any call to SetFireMode, so the setter itself has to bring the
    // holder's copy up to date; putting the disabled one back tests the other direction.
    holder.SetAutoTurretModule(std::make_shared<UnitAutoTurretModule>(holder));
    check("an operating module is set");
    EXPECT_TRUE(turret->IsAutoFireActive());
    holder.SetAutoTurretModule(off);
    check("a disabled module is set");
    EXPECT_FALSE(turret->IsAutoFireActive());
    // Null is a legal argument and means no module, which counts as off.
    holder.SetAutoTurretModule(nullptr);
    check("the module is taken away");
}
