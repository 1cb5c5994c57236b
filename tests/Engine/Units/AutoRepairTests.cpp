#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/Units/AutoRepairUnit.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Holder/UnitComponentHolderExtensions.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"

namespace {

// A fighter far from the player, ticked by the engine in turn, that mends itself at one point a second.
class AutoRepairTest : public GameTest {
protected:
    AutoRepairTest() { StepSeconds(1); }  // its first look has found it whole

    float Health() const { return ship->GetDestructable()->GetCurrentHealth(); }
    float Damage(float points) {
        DestructableUnit& hull = *ship->GetDestructable();
        hull.SetCurrentHealth(hull.GetCurrentHealth() - points);
        return hull.GetCurrentHealth();
    }

    Sector& away = AddSector("Away");
    Ref<Unit> ship = AddShip("HornetA", away, AddFaction(), {200, 0, 0});
};

// The unit looks for damage once in ten seconds, and once it finds some mends it on every tick until it is whole.
TEST_F(AutoRepairTest, DamageWaitsForTheNextLookAndIsThenMendedOnEveryTickUntilWhole) {
    const float whole = Health();
    const float damaged = Damage(4);
    StepSeconds(5);
    EXPECT_EQ(Health(), damaged);  // not yet looked at

    StepSeconds(5.5f);
    const float mending = Health();
    EXPECT_GT(mending, damaged);
    StepSeconds(0.5f);
    EXPECT_GT(Health(), mending);  // the next ticks mend too, without waiting for another look

    StepSeconds(5);
    EXPECT_EQ(Health(), whole);
    // Whole again, it waits for its next look before mending new damage.
    const float again = Damage(2);
    StepSeconds(1);
    EXPECT_EQ(Health(), again);
    StepSeconds(11);
    EXPECT_EQ(Health(), whole);
}

// Its look finds damaged equipment however the damage came: a hit after a look that found the unit whole, or a piece
// fitted with less than its full health.
TEST_F(AutoRepairTest, TheLookFindsEquipmentHitAfterAWholeLookAndEquipmentFittedDamaged) {
    using UnitComponentHolderExtensions::AnyComponentDamaged;
    const UnitComponentHolder& holder = *ship->GetComponents();
    ASSERT_FALSE(AnyComponentDamaged(holder));
    ComponentBase& hit = *holder.GetUnitComponents().back();
    const float whole = hit.GetHealthPoints();
    hit.ApplyDamage(whole / 2);
    EXPECT_TRUE(AnyComponentDamaged(holder));
    StepSeconds(10.5f);
    EXPECT_GT(hit.GetHealthPoints(), whole / 2);

    hit.RestoreHealth();
    EXPECT_FALSE(AnyComponentDamaged(holder));
    const Ref<ComponentBay> bay = hit.GetBay();
    hit.SetBay({});
    hit.SetHealthPoints(whole / 4);
    EXPECT_FALSE(AnyComponentDamaged(holder));  // not among them while out of its bay
    hit.SetBay(bay);
    EXPECT_TRUE(AnyComponentDamaged(holder));
}

}  // namespace
