/*
 * Fits, damages, powers and removes ship components and checks that the ship and its
 * UnitComponentHolder follow. Much of it turns on energy: the generator fills the capacitor, and
 * engine, turrets and shields draw from it, so a test often empties or sets the charge first to
 * make the result exact. The holder also keeps facts of its own about its parts, such as launchers
 * to load, the cloak's state and which turrets or shields are full, and these must stay right
 * through each change. Some tests call a component's tick directly, others step the world to
 * include the holder's own passes.
 */
#include "Engine/Settings/GameplaySettings.h"
#include "Engine/UnitComponents/CompatibleComponentsCacher.h"
#include "Engine/UnitComponents/ComponentTradeHelper.h"
#include "Engine/UnitComponents/Systems/CloakComponent.h"
#include "Engine/UnitComponents/Systems/CloakComponentClass.h"
#include "Engine/UnitComponents/Systems/CloakState.h"
#include "Engine/UnitComponents/Systems/HyperdriveComponent.h"
#include "Engine/UnitComponents/Systems/PwrGeneratorComponent.h"
#include "Engine/UnitComponents/Systems/ShieldComponent.h"
#include "Engine/UnitComponents/Systems/UnitEngineComponent.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretClass.h"
#include "Engine/UnitComponents/Turrets/ProjectileTurretComponent.h"
#include "Engine/UnitComponents/Turrets/TurretComponent.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Support/CombatTest.h"

class EquipmentTest : public CombatTest {
protected:
    // Empties the unit's capacitor and tells how much its recharge passes put back in half a second.
    float RefillCapacitor(UnitComponentHolder& holder) {
        // Starting from zero makes the final charge equal to the gain. The figure speaks for the
        // generator only if turrets and shields are already full, since they would take a share,
        // so callers let the ship run for a second first.
        holder.SetCapacitorCharge(0);
        StepSeconds(0.5f);
        return holder.GetCapacitorCharge();
    }
};

TEST_F(EquipmentTest, ReplacingAComponentKeepsTheHolderInStep) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    // Held to watch the old shield go: it loses its unit as soon as it is replaced, but the object
    // itself is gone only after some frames.
    const Ref<ShieldComponent> old = holder.shieldComponent;
    const size_t componentCount = holder.GetUnitComponents().size();

    ShieldComponent& fitted = Fit<ShieldComponent>(ship, "Shield", "Shields/Shield200");
    EXPECT_FALSE(old->GetUnit());
    StepFrames();
    EXPECT_FALSE(old);
    EXPECT_EQ(holder.shieldComponent, fitted);
    // One component left and one came, so the number stays the same. A leftover entry for the old
    // shield would make it one more.
    EXPECT_EQ(holder.GetUnitComponents().size(), componentCount);
    // The plus sign marks a bay whose component is no longer the one the ship was built with.
    EXPECT_EQ(fitted.GetBay()->GetFriendlyNameAndIfModded(), "Shield+");

    for (const char* gun : {"Fore Gun 1", "Fore Gun 2", "Fore Gun 3"})
        holder.GetBayByName(gun)->DestroyInstalledComponent(true);
    // These three guns are all that arms this ship, so the armed flag, the turret count and the
    // combat rating must all fall together.
    EXPECT_FALSE(ship.IsArmed());
    EXPECT_EQ(holder.GetLastConventionalTurretCount(), 0);
    EXPECT_EQ(ship.GetCombatRating(), 0);
}

// The holder marks which of its turrets are launchers, and which of those are loaded with the only class they can
// fire, for pilots that look for one to load. Fitting, replacing and removing a gun, and each change of a load, keep
// the marks in step with the list, whose later entries move down as one leaves it.
TEST_F(EquipmentTest, TheHolderKnowsWhichOfItsTurretsAreLaunchersToLoad) {
    Unit& ship = Launch("Ships/DrakeA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    // Checks the holder's mark for every turret in the list and returns how many are launchers. It
    // is called after each change, with a name for the step that shows up in a failure.
    const auto countCheckedLaunchers = [&](const std::string& step) {
        int launchers = 0;
        for (std::size_t i = 0; i < holder.Turrets.size(); ++i) {
            const Ref<ProjectileTurretComponent> launcher = holder.Turrets[i].As<ProjectileTurretComponent>();
            // A launcher needs no attention only if it is loaded and has no other class to choose.
            // One with several classes stays marked even when loaded. For a turret that is no
            // launcher the cast gives null, which is also the expected answer.
            const bool settled = launcher && launcher->GetCurProjectileClass() &&
                                 launcher->GetProjectileTurretClass()->CompatibleProjectiles.size() == 1;
            EXPECT_EQ(holder.GetLauncherTurretToLoadAt(i), settled ? nullptr : launcher) << step << ", turret " << i;
            launchers += launcher ? 1 : 0;
        }
        return launchers;
    };
    ComponentBay& first = *holder.GetBayByName("Fore Gun 1");
    ComponentBay& second = *holder.GetBayByName("Fore Gun 2");
    // The later counts rely on this bay starting with a launcher.
    ASSERT_TRUE(second.GetInstalledComponent().Is<ProjectileTurretComponent>());
    const int built = countCheckedLaunchers("as built");

    // The expected counts depend on what the ship was built with. If it has 2 launchers and this
    // bay holds none, the count goes to 3 with the cannon, stays at 3 with the artillery, falls to
    // 2 with the laser and to 1 when the cannon is removed.
    const bool firstWasLauncher = first.GetInstalledComponent().Is<ProjectileTurretComponent>();
    first.InstallComponent(Equipment("Weapons/Autocannon45mm"));
    EXPECT_EQ(countCheckedLaunchers("a cannon fitted last"), built + (firstWasLauncher ? 0 : 1));
    auto& cannon = static_cast<ProjectileTurretComponent&>(*first.GetInstalledComponent());
    const Ref<ProjectileClass> round = cannon.GetCurProjectileClass();
    ASSERT_TRUE(round) << "a cannon that fires one class alone is loaded with it as it is fitted";
    // A newly fitted gun joins the end of the list, so the last index is the cannon. It is already
    // loaded with its only class and is therefore not offered.
    EXPECT_FALSE(holder.GetLauncherTurretToLoadAt(holder.Turrets.size() - 1));
    cannon.SetCurProjectileClass({});
    countCheckedLaunchers("the cannon unloaded");
    EXPECT_EQ(holder.GetLauncherTurretToLoadAt(holder.Turrets.size() - 1), cannon);
    cannon.SetCurProjectileClass(round);
    countCheckedLaunchers("the cannon loaded again");

    second.InstallComponent(Equipment("Weapons/Artillery72mm"));
    EXPECT_EQ(countCheckedLaunchers("a launcher replaced by one with a choice"), built + (firstWasLauncher ? 0 : 1));
    auto& artillery = static_cast<ProjectileTurretComponent&>(*second.GetInstalledComponent());
    artillery.SelectFirstProjectileClass(false);
    countCheckedLaunchers("the choice loaded");
    EXPECT_EQ(holder.GetLauncherTurretToLoadAt(holder.Turrets.size() - 1), artillery);
    second.InstallComponent(Equipment("Weapons/Laser2"));
    EXPECT_EQ(countCheckedLaunchers("a launcher replaced by a laser"), built - (firstWasLauncher ? 1 : 0));
    // The laser must stand behind the cannon, so that removing the cannon moves an entry down.
    // Marks that did not move along with the list would then point at the wrong turret.
    ASSERT_NE(holder.Turrets.back(), first.GetInstalledComponent()) << "the cannon is followed by the laser";
    first.DestroyInstalledComponent(true);
    EXPECT_EQ(countCheckedLaunchers("the cannon removed"), built - (firstWasLauncher ? 2 : 1));
}

TEST_F(EquipmentTest, FittingLooksAtTypeRatingAndCount) {
    UnitComponentHolder& holder = *Launch("Ships/AresA", blue).GetComponents();
    ComponentBay& gun = *holder.GetBayByName("Fore Gun");
    // The second argument says whether a component already in the bay may be replaced. The gun bay
    // is occupied, so the same laser passes with true and is refused with false.
    EXPECT_TRUE(gun.ComponentCanBeInstalled(Equipment("Weapons/Laser4"), true));
    EXPECT_FALSE(gun.ComponentCanBeInstalled(Equipment("Weapons/Laser4"), false)) << "occupied";
    EXPECT_FALSE(gun.ComponentCanBeInstalled(Equipment("Weapons/Laser5"), true)) << "too big";
    EXPECT_FALSE(gun.ComponentCanBeInstalled(Equipment("Shields/Shield100"), true)) << "wrong bay";
    // From here the bay goes by its own rating and not by that of the ship's class. It then
    // refuses even Laser3, although Laser4 was accepted before.
    gun.OverrideUnitClassRating = true;
    EXPECT_FALSE(gun.ComponentCanBeInstalled(Equipment("Weapons/Laser3"), true)) << "rated for a fighter";

    ComponentBay& shield = *holder.GetBayByName("Shield");
    ComponentBay& spare = *holder.GetBayByName("Cloak");
    // Giving the spare bay the shield's type gets the type check out of the way, so only the count
    // can refuse. The shield bay still accepts one, as a replacement does not add a second.
    spare.bayType = shield.bayType;
    EXPECT_TRUE(shield.ComponentCanBeInstalled(Equipment("Shields/Shield100"), true));
    EXPECT_FALSE(spare.ComponentCanBeInstalled(Equipment("Shields/Shield100"), true)) << "a second shield";
}

// The direction is judged by the middle of the arc, which must lie strictly between 90 and 270
// degrees. A yaw of 135 with an arc of 180 reaches forward to 45 and still counts, while exactly
// 90 or 270 does not. The arc has a limit too: 180 passes and 270 fails even when pointing
// straight back.
TEST_F(EquipmentTest, ABayFacesAsternAnywhereBehindTheBeam) {
    struct Case {
        float Yaw, Arc;
        bool IsRearFacing;
    };
    const Ref<ComponentBay> bay = NewSceneObject<ComponentBay>();
    for (const Case& c : {Case{135, 180, true},
                          {180, 90, true},
                          {200, 180, true},
                          {269, 90, true},
                          {90, 90, false},
                          {270, 90, false},
                          {0, 90, false},
                          {180, 270, false}}) {
        bay->GetObject().SetLocalEulerAngles({0, c.Yaw, 0});
        bay->WeaponArc.y = c.Arc;
        EXPECT_EQ(bay->GetIsRearFacingOnly(), c.IsRearFacing) << c.Yaw << " " << c.Arc;
    }
}

TEST_F(EquipmentTest, PriceFormulas) {
    const auto price = [](const std::string& kind, const std::string& fields) {
        // Each price comes from a base prefab with a single field replaced, so the other fields
        // keep the values of that base.
        const std::string yaml = Format("from: Prefabs/WorldData/ComponentClasses/{0}\n{1}", kind, fields);
        return Content::DefineTemplate("Test/Priced", yaml)->GetComponent<ComponentClass>()->GetRawActualCost();
    };
    EXPECT_EQ(price("Capacitors/_Capacitor", "CapacitorClass: {Capacity: 1300}"), 9225);
    // The cases take in both ends of the range: a capacity this small costs nothing, and the huge
    // generator below comes to exactly 100,000,000.
    EXPECT_EQ(price("Capacitors/_Capacitor", "CapacitorClass: {Capacity: 100}"), 0);
    EXPECT_EQ(price("Generators/_Generator", "PwrGeneratorClass: {PowerGenRate: 100}"), 103'875);
    EXPECT_EQ(price("Generators/_Generator", "PwrGeneratorClass: {PowerGenRate: 90000}"), 100'000'000);
    EXPECT_EQ(price("Engines/_Engine", "UnitEngineClass: {EnginePower: 20}"), 7775);
    EXPECT_EQ(price("Engines/_Engine", "UnitEngineClass: {EnginePower: 4}"), 800);
    EXPECT_EQ(price("Shields/_Shield", "ShieldClass: {Capacities: [500, 1, 1, 1, 1, 1]}"), 67'525);
}

TEST_F(EquipmentTest, DamageLowersWhatADealerPays) {
    ComponentClass& listed = Equipment("Generators/Generator12");
    // The prices below are worked out from this base cost, so a change in the data stops the test
    // here.
    ASSERT_EQ(listed.BaseCost, 1000);
    ComponentBase& installed = Fit<ComponentBase>(Launch("Ships/Hornet", blue), "Generator", "Generators/Generator12");
    const Ref<Faction> dealer = AddFaction();

    // With no faction on the other side the price is 1000 * 0.875 = 875. A dealer asks more than
    // that when selling and pays less when buying.
    EXPECT_EQ(ComponentTradeHelper::GetComponentClassSaleCost(listed, {}, blue), 875);
    EXPECT_GT(ComponentTradeHelper::GetComponentClassSaleCost(listed, dealer, blue), 875);
    EXPECT_LT(ComponentTradeHelper::GetComponentClassBuyCost(listed, blue, dealer), 875);
    installed.SetHealthNormalized(0.5f);
    EXPECT_EQ(installed.GetRepairCost(), 416);
    // At half health the price without a dealer drops from 875 to 525, which is three fifths of
    // it.
    EXPECT_EQ(ComponentTradeHelper::GetComponentBuyCost(installed, blue, {}), 525);
}

TEST_F(EquipmentTest, TheCacheListsWhatCanBeBoughtForEachBay) {
    const CompatibleComponentsCacher& cache = *Engine().CompatibleComponentCacher;
    // The list is looked up by the unit's class and the number of the bay, so no ship has to be
    // launched.
    const BayCompatibleComponents* guns = cache.GetUnitBayComponents(ClassOf("Ships/HornetA"), 20);
    ASSERT_TRUE(guns);
    EXPECT_THAT(guns->ComponentClasses, testing::Contains(Ref(Equipment("Weapons/Laser2"))));
    for (const char* unfit : {"Weapons/Laser3", "Weapons/TestLauncher"})
        EXPECT_THAT(guns->ComponentClasses, testing::Not(testing::Contains(Ref(Equipment(unfit)))));
    // A class with nothing to list gives null and not an empty list, so callers have to check.
    EXPECT_FALSE(cache.GetUnitMods(ClassOf("Space/Container")));
}

TEST_F(EquipmentTest, FullThrottleLevelsAtTheSameSpeedAtAnyFrameRate) {
    for (const float frameRate : {20.f, 50.f, 144.f}) {
        Unit& ship = Launch("Ships/HornetA", blue);
        ship.GetComponents()->SetEngineThrottle(1);
        // The number of frames grows with the rate, 280 at 20 a second and 2016 at 144, so each
        // ship flies for the same 14 seconds.
        for (int frame = 0; frame < 14 * frameRate; ++frame) application.Step(1 / frameRate);
        // Speed levels off where drag takes away as much as the engine adds: a push of 10 against
        // a drag of 0.5 a second, divided by the mass. After 14 seconds the gap that is left is
        // about a thousandth of the top speed, well inside the tolerance. At 20 frames a second
        // that tolerance is 0.5 * 0.05, or 2.5 percent.
        const float topSpeed = 10 / 0.5f / ship.Mass;
        EXPECT_NEAR(ship.GetCurrentSpeed(), topSpeed, topSpeed * 0.5f * std::max(1 / frameRate, Time::PhysicsStep))
            << frameRate;  // one push
        // Removed before the next round, which launches its ship in the same place.
        ship.SafeDestroy();
    }
}

TEST_F(EquipmentTest, AnEmptyCapacitorStopsThrustAndCharging) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    TurretComponent& laser = Installed<TurretComponent>(ship, "Fore Gun 1");
    // All three sources have to be shut off: the generator, the stored charge and what the laser
    // already holds. Any remainder would show up as speed or charge, and the checks ask for
    // exactly zero.
    holder.PowerGenerator->SetUserPowered(false);
    holder.SetCapacitorCharge(0);
    laser.RemoveCharge();
    holder.SetEngineThrottle(1);
    StepSeconds(1);
    EXPECT_EQ(ship.GetCurrentSpeed(), 0);
    EXPECT_EQ(laser.GetChargedEnergy(), 0);

    holder.PowerGenerator->SetUserPowered(true);
    StepSeconds(1);
    EXPECT_GT(ship.GetCurrentSpeed(), 20);
    EXPECT_GT(laser.GetChargedEnergy(), 0);
}

// Once every turret of a ship is charged, the recharge pass stops looking at them: one that loses its charge later, or
// is fitted empty, must still be charged again.
TEST_F(EquipmentTest, ATurretThatLosesItsChargeOrIsFittedEmptyChargesAgain) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    TurretComponent& laser = Installed<TurretComponent>(ship, "Fore Gun 1");
    // Everything has to be full first, because only then does the recharge pass leave the turrets
    // out.
    StepSeconds(1);
    ASSERT_TRUE(laser.HasFullEnergyCharge());

    laser.RemoveCharge();
    StepSeconds(1);
    EXPECT_GT(laser.GetChargedEnergy(), 0);

    // The turrets must be full again before the new one is fitted. Otherwise the pass would still
    // be visiting them and would charge the newcomer anyway.
    StepSeconds(10);
    ASSERT_TRUE(laser.HasFullEnergyCharge());
    holder.GetBayByName("Fore Gun 2")->InstallComponent(Equipment("Weapons/Laser2"));
    const TurretComponent& fitted = Installed<TurretComponent>(ship, "Fore Gun 2");
    ASSERT_EQ(fitted.GetChargedEnergy(), 0);
    StepSeconds(1);
    EXPECT_GT(fitted.GetChargedEnergy(), 0);
}

// The shields are passed over in the same way while they are at full strength.
TEST_F(EquipmentTest, AShieldThatLosesPointsOrIsFittedEmptyRegeneratesAgain) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    StepSeconds(1);
    ASSERT_FALSE(holder.shieldComponent->IsAnyShieldDamaged());

    holder.shieldComponent->SetShieldsPoints(0, 10);
    // Shields are looked at only every three seconds, so four seconds are sure to take in one such
    // look.
    StepSeconds(4);
    EXPECT_GT(holder.shieldComponent->GetShieldPoints(0), 10);

    ASSERT_TRUE(StepUntil([&] { return !holder.shieldComponent->IsAnyShieldDamaged(); }, 120));
    const ShieldComponent& fitted = Fit<ShieldComponent>(ship, "Shield", "Shields/Shield200");
    // Emptied by hand so that the new shield starts from nothing whatever charge it came with. The
    // holder's reference already leads to the new one.
    holder.shieldComponent->DepleteAllShields();
    ASSERT_EQ(fitted.GetCurrentTotalShieldPoints(), 0);
    EXPECT_TRUE(StepUntil([&] { return fitted.GetCurrentTotalShieldPoints() > 0; }, 60));
}

// Once the turrets and shields are charged, a recharge pass goes to the generator alone: it is always the one fitted
// now, and its switch counts.
TEST_F(EquipmentTest, TheCapacitorIsFilledByTheGeneratorFittedNow) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    StepSeconds(1);
    const auto refill = [&] { return RefillCapacitor(holder); };
    // The baseline of the original generator. The comparisons below need the capacitor to stay
    // short of full, or a stronger generator could not show more.
    const float stock = refill();
    EXPECT_GT(stock, 0);

    Fit<ComponentBase>(ship, "Generator", "Generators/Generator100");
    // Measured straight after the change and again once the old generator has gone, since its
    // removal must not disturb what the holder keeps of the new one.
    EXPECT_GT(refill(), stock);
    StepFrames();  // the old generator is gone
    EXPECT_GT(refill(), stock);

    holder.PowerGenerator->SetUserPowered(false);
    // Exactly zero, because the switched-off generator is the only source and the capacitor was
    // emptied.
    EXPECT_EQ(refill(), 0);
}

// A pass that visits the generator alone fills the capacitor from what the holder keeps of it: its damage must reach
// the holder as it is taken and repaired.
TEST_F(EquipmentTest, TheGeneratorVisitedAloneChargesLessWhileItIsDamaged) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    StepSeconds(1);
    const auto refill = [&] { return RefillCapacitor(holder); };
    const float sound = refill();
    ASSERT_GT(sound, 0);

    holder.PowerGenerator->SetHealthNormalized(0.5f);
    // Half health leaves 60 percent of the output, not 50. If a sound generator put back 30, the
    // damaged one would put back 18.
    EXPECT_NEAR(refill(), sound * 0.6f, sound * 0.01f);
    holder.PowerGenerator->RestoreHealth();
    EXPECT_NEAR(refill(), sound, sound * 0.01f);
}

TEST_F(EquipmentTest, ANewCapacitorIsFilledByAnIdleGenerator) {
    Unit& ship = Launch("Ships/Hornet", blue);
    // Gives the holder a first run with the old capacitor, so that the generator has settled
    // before the exchange.
    StepSeconds(0.1f);
    ship.GetComponents()->GetBayByName("Capacitor")->InstallComponent(Equipment("Capacitors/Capacitor900"));
    StepSeconds(1);
    // The new capacitor comes empty, and one second of generator output is 48 * 1.25 = 60. The
    // tolerance of 2 allows for the steps in which the energy arrives.
    EXPECT_NEAR(ship.GetComponents()->GetCapacitorCharge(), 48 * 1.25f, 2);
}

TEST_F(EquipmentTest, DamageWeakensEachEnergyEffect) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    // Each component is brought to half health, so the results below combine the losses of all the
    // parts an amount passes through.
    for (const Ref<ComponentBase>& component : holder.GetUnitComponents()) component->SetHealthNormalized(0.5f);

    holder.SetCapacitorCharge(0);
    // The tick is called directly for one second, so no other component draws on the capacitor in
    // between. The full 60 comes down to 60 * 0.6 * 0.75 = 27: 0.6 is the generator's own loss,
    // and the rest comes from the other damage.
    holder.PowerGenerator->RechargeTick(1);
    EXPECT_FLOAT_EQ(holder.GetCapacitorCharge(), 48 * 1.25f * 0.6f * 0.75f);

    holder.SetCapacitorCharge(10);
    holder.SetEngineThrottle(1);
    const UnitEngineComponent::Burn burn = holder.EngineComponent->CalculateEnergy(1);
    // The engine uses up all 10 units there are, so the burn is limited by the charge. Damage
    // lowers what is applied and not what is taken: 10 / 4 * 0.875 * 0.9 is about 1.97.
    EXPECT_FLOAT_EQ(burn.EnergyUsed, 10);
    EXPECT_FLOAT_EQ(burn.EnergyApplied, 10.f / 4 * 0.875f * 0.9f);

    TurretComponent& laser = Installed<TurretComponent>(ship, "Fore Gun 1");
    holder.SetCapacitorCharge(4);
    laser.RemoveCharge();
    laser.RechargeTick(1);
    // The laser draws all 4 units but keeps only 4 * 0.75 = 3. The energy lost to damage is still
    // paid for by the capacitor.
    EXPECT_FLOAT_EQ(laser.GetChargedEnergy(), 3);
    EXPECT_EQ(holder.GetCapacitorCharge(), 0);
}

TEST_F(EquipmentTest, FireFromAsternBreaksOnlyTheRearFacingWhichReturnsAfterItsDelay) {
    // The victim stands ahead of the attacker and faces away from it, so the shots land on facing
    // 3, the rear.
    Unit& victim = Launch("Ships/HornetA", red, {0, 0, 200});
    const ShieldComponent& shield = *victim.GetComponents()->shieldComponent;
    TurretComponent& laser = Fit<TurretComponent>(Launch("Ships/Ranger", blue), "Main Turret", "Weapons/Laser3");

    ASSERT_TRUE(StepUntil(
        [&] {
            // Checked on each step before the next shot: the hull must be untouched as long as the
            // rear facing holds, and damaged as soon as it is down.
            EXPECT_EQ(victim.GetDestructable()->IsHullDamaged(), shield.IsShieldDepleted(3));
            if (laser.IsReadyToFire(victim)) laser.Fire(victim);
            return shield.IsShieldDepleted(3);
        },
        20));
    // The other five facings still have their full 100 points each, so no hit was spread to them.
    EXPECT_EQ(shield.GetCurrentTotalShieldPoints(), 500);

    const float brokenAt = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return !shield.IsShieldDepleted(3); }, 30));
    // The delay is 21 seconds, and the next look after it comes up to 3 seconds later. The middle
    // of that span is 22.5, and the tolerance of 1.6 covers both ends.
    EXPECT_NEAR(Time::Now() - brokenAt, 21 + 1.5f, 1.6f);  // it is looked at every three seconds
    // A broken facing returns with a few points and not at full strength.
    EXPECT_FLOAT_EQ(shield.GetShieldPoints(3), 5);
}

TEST_F(EquipmentTest, ALowCapacitorFeedsTheForwardFacingFirst) {
    UnitComponentHolder& holder = *Launch("Ships/HornetA", blue).GetComponents();
    ShieldComponent& shield = *holder.shieldComponent;
    shield.SetShieldsPoints(0, 60);
    shield.SetShieldsPoints(1, 0);
    shield.SetShieldsPoints(2, 60);
    // Energy for exactly 50 points. The long time passed to the regeneration below makes energy
    // the only limit.
    holder.SetCapacitorCharge(50 * shield.GetShieldClass()->RegenEnergyCost);

    // The front takes 40 points to go from 60 to 100, and the 10 left over bring facing 2 from 60
    // to 70. Facing 1 is broken and gets nothing, as it has to wait for its delay.
    shield.RegenerateShields(1000);
    EXPECT_FLOAT_EQ(shield.GetShieldPoints(0), 100);
    EXPECT_EQ(shield.GetShieldPoints(1), 0);
    EXPECT_NEAR(shield.GetShieldPoints(2), 70, 0.01f);
    EXPECT_NEAR(holder.GetCapacitorCharge(), 0, 0.01f);
}

TEST_F(EquipmentTest, CloakingTakesItsTimeSilencesGunsAndCutsDetection) {
    Unit& raptor = Launch("Ships/RaptorA", blue);
    Unit& victim = Launch("Ships/AresA", red, {0, 0, 300});
    CloakComponent& cloak = *raptor.GetCloakComponent();
    TurretComponent& laser = Installed<TurretComponent>(raptor, "Fore Gun 1");
    const float normalRange = raptor.GetDetectionRange();

    // The laser is set firing first, so that starting the cloak has something to silence.
    laser.Fire(victim);
    ASSERT_TRUE(cloak.CanCloak());
    cloak.StartCloak();
    EXPECT_FALSE(laser.IsFiring());
    StepSeconds(2.9f);
    // Asked for while the ship is still cloaking, this has no effect: the cloak carries on and is
    // complete after 3 seconds, between 2.9 and 3.1.
    cloak.StartDecloak();
    EXPECT_EQ(cloak.GetState(), CloakState::Cloaking);
    StepSeconds(0.2f);
    EXPECT_EQ(cloak.GetState(), CloakState::Cloaked);
    EXPECT_FLOAT_EQ(raptor.GetDetectionRange(), normalRange * 0.2f);
    EXPECT_FALSE(laser.IsReadyToFire(victim));
    // Progress can be set only while the cloak is changing, so a fully cloaked ship refuses it by
    // throwing.
    EXPECT_THROW(cloak.SetCloakProgress(0.5f), std::invalid_argument);

    cloak.StartDecloak();
    StepSeconds(2.1f);
    EXPECT_TRUE(laser.IsReadyToFire(victim));
}

// The ship keeps its cloak's state beside its tick, which moves the cloak only while that state is changing: every
// change of the state, and the cloak's coming and going, must reach it.
TEST_F(EquipmentTest, TheShipKnowsItsCloaksStateThroughEveryChange) {
    Unit& raptor = Launch("Ships/RaptorA", blue);
    UnitComponentHolder& holder = *raptor.GetComponents();
    ComponentBay& bay = *holder.GetBayByName("Cloak");
    CloakComponent& cloak = *raptor.GetCloakComponent();
    // Compares both the cloak's own state and the holder's copy with the same expected value, so
    // that neither can drift unnoticed.
    const auto expectKept = [&](CloakState state, const char* when) {
        EXPECT_EQ(cloak.GetState(), state) << when;
        EXPECT_EQ(holder.GetCloakState(), state) << when;
    };
    expectKept(CloakState::Decloaked, "as built");
    cloak.StartCloak();
    expectKept(CloakState::Cloaking, "started");
    StepSeconds(3.1f);
    expectKept(CloakState::Cloaked, "moved by the ship's ticks alone");
    // Sets the state without going through StartDecloak. The holder must hear of this too, or its
    // ticks would leave the cloak standing halfway.
    cloak.SetState(CloakState::Decloaking);
    StepSeconds(2.1f);
    expectKept(CloakState::Decloaked, "set by hand, then moved by the ticks");
    cloak.StartCloak();
    StepSeconds(1);
    // Removed one second into cloaking, while the holder's copy still says the state is changing.
    // It must fall back to decloaked, as the ticks that follow have no cloak to move.
    bay.DestroyInstalledComponent(true);
    EXPECT_EQ(raptor.GetCloakComponent(), nullptr);
    EXPECT_EQ(holder.GetCloakState(), CloakState::Decloaked) << "removed while cloaking";
    StepSeconds(0.5f);

    CloakComponent& refitted = Fit<CloakComponent>(raptor, "Cloak", "Cloaks/CloakSmall1");
    EXPECT_EQ(holder.GetCloakState(), CloakState::Decloaked) << "a cloak fitted again";
    refitted.SetState(CloakState::Cloaking);
    EXPECT_EQ(holder.GetCloakState(), CloakState::Cloaking) << "the new cloak set by hand";
    // The waiting time is read from the new cloak's class, as it need not match that of the one it
    // replaces.
    StepSeconds(refitted.GetCloakComponentClass()->CloakTime + 0.1f);
    EXPECT_TRUE(raptor.IsFullyCloaked());
}

// A cloaked ship stays a target while the game lets cloaked units be targeted; where it does not, only for its own
// side and its allies, and for nobody who does not say who asks.
TEST_F(EquipmentTest, ACloakedShipIsATargetAsTheSettingsAndTheAskersSideAllow) {
    Unit& raptor = Launch("Ships/RaptorA", blue);
    const Ref<Faction> friends = AddFaction(FactionType::None, "Friends");
    blue->SetNeutralityWith(friends, Neutrality::Allied);
    // The answers come in a fixed order: nobody named, the enemy, the ship's own side, an ally.
    // The expected lists below follow the same order.
    const auto targettableBy = [&] {
        return std::vector<bool>{raptor.IsTargettableQuick(), raptor.IsTargettable(red), raptor.IsTargettable(blue),
                                 raptor.IsTargettable(friends)};
    };
    // A reference into the live settings, so each assignment takes effect at once. The configured
    // value is kept and put back at the end.
    bool& canTargetCloaked = Settings().gameplaySettings->CanTargetCloakedUnits;
    const bool configured = canTargetCloaked;
    const std::vector<bool> everyone(4, true), onlyFriends{false, false, true, true};

    // While the ship is visible the setting must make no difference, which ties the change seen
    // later to the cloak.
    for (const bool allowed : {true, false}) {
        canTargetCloaked = allowed;
        EXPECT_EQ(targettableBy(), everyone) << "decloaked, allowed " << allowed;
    }
    raptor.GetCloakComponent()->StartCloak();
    StepSeconds(3.1f);
    ASSERT_TRUE(raptor.IsFullyCloaked());
    for (const bool allowed : {true, false}) {
        canTargetCloaked = allowed;
        EXPECT_EQ(targettableBy(), allowed ? everyone : onlyFriends) << "cloaked, allowed " << allowed;
    }
    canTargetCloaked = configured;
}

// The range is a sum of shares of the full value: 0.1 that stays in any case, 0.4 for the shield,
// 0.25 for the generator and 0.25 for the engine. Without the shield that gives 0.6, without the
// generator as well 0.35, and with all three off 0.1.
TEST_F(EquipmentTest, TheDetectionRangeFollowsEverySwitchAndEveryFitting) {
    Unit& ship = Launch("Ships/HornetA", blue);
    UnitComponentHolder& holder = *ship.GetComponents();
    const float full = ship.GetUnitClass()->DetectionRange;
    // The range is a stored value, so it is brought up to date before each reading.
    const auto range = [&] {
        ship.UpdateDetectionRadius();
        return ship.GetDetectionRange();
    };
    ASSERT_GT(full, 0);
    EXPECT_FLOAT_EQ(range(), full);

    holder.shieldComponent->SetUserPowered(false);
    EXPECT_FLOAT_EQ(range(), full * 0.6f);
    holder.PowerGenerator->SetUserPowered(false);
    EXPECT_FLOAT_EQ(range(), full * 0.35f);
    holder.EngineComponent->SetUserPowered(false);
    EXPECT_FLOAT_EQ(range(), full * 0.1f);

    Fit<ShieldComponent>(ship, "Shield", "Shields/Shield200");  // a new shield comes switched on
    EXPECT_FLOAT_EQ(range(), full * 0.5f);
    holder.PowerGenerator->SetUserPowered(true);
    EXPECT_FLOAT_EQ(range(), full * 0.75f);
    holder.EngineComponent->SetUserPowered(true);
    EXPECT_FLOAT_EQ(range(), full);
    holder.GetBayByName("Engine")->DestroyInstalledComponent(true);
    EXPECT_FALSE(holder.EngineComponent);
    EXPECT_FLOAT_EQ(range(), full * 0.75f) << "a ship without an engine is as one with it switched off";
    Fit<UnitEngineComponent>(ship, "Engine", "Engines/Fighter10");
    EXPECT_FLOAT_EQ(range(), full);

    // Firing lifts the range above its normal full value for a while. After 6.5 seconds that must
    // have worn off completely.
    holder.RegisterWeaponsFire();
    EXPECT_GT(range(), full);
    StepSeconds(6.5f);
    EXPECT_FLOAT_EQ(range(), full);
}

TEST_F(EquipmentTest, TheHyperdriveSpoolsUpAndIsCancelled) {
    Unit& ship = Launch("Ships/Raptor", blue);
    // The drive goes into the bay meant for a cloak, so it takes up that place on this ship.
    HyperdriveComponent& drive = Fit<HyperdriveComponent>(ship, "Cloak", "Utility/Hyperdrive");
    drive.Fire({});
    // The spool-up takes 8 seconds: at 7.9 the drive is not yet active, and at 8.1 the ship moves
    // by hyperdrive.
    StepSeconds(7.9f);
    EXPECT_FALSE(drive.IsActivated());
    StepSeconds(0.2f);
    EXPECT_EQ(ship.GetComponents()->GetMoveType(), UnitComponentHolder::MoveTypes::Hyperdrive);
    // Cancelled when already active, the drive must still stop firing at once, without a step.
    drive.CancelFiring();
    EXPECT_FALSE(drive.IsFiring());
}
