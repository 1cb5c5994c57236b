/*
 * Checks that UIHelper::GetCargoItems merges the cargo of all ships of a fleet into one entry per
 * cargo class, in order, and leaves the ships' own bays as they were.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Units/Unit.h"
#include "Support/GameTest.h"
#include "UI/UIHelper.h"

using CargoLists = GameTest;

TEST_F(CargoLists, AFleetsHoldsAreSummedPerClassBulkiestFirst) {
    Sector& home = AddSector("Home");
    Unit& first = AddShip("HaulerA", home, {}, {0, 0, 0});
    Unit& second = AddShip("HaulerA", home, {}, {300, 0, 0});
    Fleet& fleet = AddFleet({first, second});
    // Both bays are emptied first, so that the sums below come from nothing but the three loads
    // that follow.
    for (Unit* ship : {&first, &second}) ship->GetCargoBayComponent()->RemoveAllCargo();
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& food = CargoClassNamed("Diamond");
    first.GetCargoBayComponent()->AddToCargo(ore, 5, true);
    second.GetCargoBayComponent()->AddToCargo(ore, 7, true);
    second.GetCargoBayComponent()->AddToCargo(food, 1, true);

    const std::vector<CargoBayItem> items = UIHelper::GetCargoItems(fleet);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].cargoClass, ore);
    // 5 from the first ship and 7 from the second, which puts ore ahead of the single unit of the
    // other class.
    EXPECT_EQ(items[0].Quantity, 12);
    EXPECT_EQ(first.GetCargoBayComponent()->GetCountOf(ore), 5);  // the holds are untouched
}
