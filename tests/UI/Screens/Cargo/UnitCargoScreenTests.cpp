/*
 * Checks the screen that shows a unit's hold: the amount its slider would eject, and the list,
 * usage bar and buttons that follow the cargo. The fixture starts with an emptied player hauler; a
 * test fills the hold, opens the screen and picks a row with Select, because ejecting, deploying
 * and the prices button act on the selected row. Waits between a change and a check let frames run
 * where the screen has to catch up by itself.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Text/TextFormattingHelper.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Math/Scalar.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Cargo/UnitCargoScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class UnitCargoScreenTest : public GameTest {
protected:
    UnitCargoScreenTest() {
        AddPlayer(hauler);
        hauler.GetCargoBayComponent()->RemoveAllCargo();
        driver.Wait(0.3f);
    }

    UnitCargoScreen& Open() {
        ScreenNavigatorExtensions::ShowUnitCargoScreen(hauler);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<UnitCargoScreen>();
    }
    // A class without a row leaves the selection as it was, with no error, so a failed choice
    // shows only in later checks.
    static void Select(UnitCargoScreen& screen, const CargoClass& cargoClass) {
        for (const auto& item : screen.ItemList->GetActiveItems())
            if (item->cargoClass == Ref(cargoClass)) screen.ItemList->SetFirstSelectedItem(item);
    }

    Sector& home = AddSector("Home");
    Unit& hauler = AddShip("HaulerA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(UnitCargoScreenTest, EjectingTakesAtLeastOneAndAllOfItAtTheTopOfTheSlider) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoBayComponent& hold = *hauler.GetCargoBayComponent();
    hold.AddToCargo(ore, 10);
    UnitCargoScreen& screen = Open();
    Select(screen, ore);
    ASSERT_TRUE(screen.ItemList->GetFirstSelectedItem());
    EXPECT_TRUE(screen.InfoRoot->IsActive());

    // Of 10 held, half the slider is 5 and the top is all 10; the bottom, whose share would be 0,
    // still counts as one.
    for (const auto& [share, quantity] : std::vector<std::pair<float, int>>{{0, 1}, {1, 10}, {0.5f, 5}}) {
        screen.EjectCargoSlider->SetValue(share);
        EXPECT_EQ(screen.GetEjectCargoQuantity(), quantity) << share;
    }
    screen.EjectCargoSlider->SetValue(0.5f);
    screen.EjectSelectedQuantity();
    // No frame runs between the eject and these checks, so the hold and the row must both be right
    // as soon as the call returns.
    EXPECT_EQ(hold.GetCountOf(ore), 5);
    EXPECT_EQ(screen.ItemList->GetFirstSelectedItem()->Quantity, 5);

    // The last 5 go, which takes the row out of the list and hides the info panel.
    screen.EjectCargoSlider->SetValue(1);
    screen.EjectSelectedQuantity();
    EXPECT_EQ(hold.GetCountOf(ore), 0);
    EXPECT_TRUE(screen.ItemList->GetActiveItems().empty());
    EXPECT_FALSE(screen.InfoRoot->IsActive());
}

// Part of a cargo ejected, docked or in flight: the hold's figure and bar show what is left at once, as they do when
// the screen is opened again.
TEST_F(UnitCargoScreenTest, TheHoldsFigureFollowsAnEject) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& chemicals = CargoClassNamed("Chemicals");
    Unit& station = AddStation("Refinery", home, PlayerFaction(), {0, 0, 1500});
    CargoBayComponent& hold = *hauler.GetCargoBayComponent();
    for (const bool docked : {true, false}) {
        if (docked)
            ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(station));
        else
            hauler.GetComponents()->UndockIfDocked();
        // The first pass leaves 156 chemicals and 6 ore behind, so the hold is cleared to give
        // both passes the same load.
        hold.RemoveAllCargo();
        hold.AddToCargo(chemicals, 625);
        hold.AddToCargo(ore, 6);
        UnitCargoScreen& screen = Open();
        // Copied before the eject, so that a label which never changed is caught by the inequality
        // below.
        const std::string full = screen.CargoUsageSlider->Label->GetText();
        Select(screen, chemicals);
        screen.EjectCargoSlider->SetValue(0.75f);
        screen.EjectSelectedQuantity();
        driver.Wait(0.1f);
        // Three quarters of 625 is 468.75; 469 units leave and 156 stay.
        ASSERT_EQ(hold.GetCountOf(chemicals), 156) << docked;
        ASSERT_EQ(screen.ItemList->GetFirstSelectedItem()->Quantity, 156) << docked;
        const std::string shown = screen.CargoUsageSlider->Label->GetText();
        const float bar = screen.CargoUsageSlider->Slider->GetValue();
        EXPECT_NE(shown, full) << docked;
        UI::GetNavigator().TryNavigateBack();
        driver.Wait(0.1f);
        UnitCargoScreen& again = Open();
        EXPECT_EQ(shown, again.CargoUsageSlider->Label->GetText()) << docked;
        EXPECT_FLOAT_EQ(bar, again.CargoUsageSlider->Slider->GetValue()) << docked;
        UI::GetNavigator().TryNavigateBack();
        driver.Wait(0.1f);
    }
}

// Above 2^24 units the slider's share is rounded in single precision, and may round up past what is left of the hold:
// the quantity still starts at one and never passes the hold, up to the largest hold there is.
TEST_F(UnitCargoScreenTest, AHugeHoldEjectsNoMoreThanItHolds) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoBayComponent& hold = *hauler.GetCargoBayComponent();
    hold.AddToCargo(ore, 1, true);
    UnitCargoScreen& screen = Open();
    // Floats near these counts are too coarse to hold them: MaxInt, 2147483647, becomes
    // 2147483648, and 2^30 + 66 lies past the middle of a step of 128, so it becomes 2^30 + 128,
    // 62 more than is held.
    for (const int count : {MaxInt, (1 << 30) + 66}) {
        // Emptied first because AddToCargo adds to what is there, and even one unit on top of
        // MaxInt would overflow.
        hold.SetCount(ore, 0);
        hold.AddToCargo(ore, count, true);
        ASSERT_EQ(hold.GetCountOf(ore), count);
        screen.Refresh();
        Select(screen, ore);
        for (const float share : {0.f, 1.f}) {
            screen.EjectCargoSlider->SetValue(share);
            EXPECT_EQ(screen.GetEjectCargoQuantity(), share == 0 ? 1 : count) << count << " at " << share;
        }
        // The share of 1 came last, so the label must now show the whole hold.
        EXPECT_EQ(screen.EjectCargoQuantityLabel->GetText(), TextFormattingHelper::FormatNumber(count)) << count;
    }
}

TEST_F(UnitCargoScreenTest, TheListFollowsTheHoldAndAKitCannotBeDeployedWhileDocked) {
    UnitCargoScreen& screen = Open();
    EXPECT_TRUE(screen.ItemList->GetActiveItems().empty());
    CargoClass& kit = CargoClassNamed("StorageLockerParts");
    hauler.GetCargoBayComponent()->AddToCargo(kit, 1);
    driver.Wait(0.1f);
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), 1u);
    Select(screen, kit);
    EXPECT_TRUE(screen.IsSelectedItemDeployable());
    EXPECT_TRUE(screen.DeployButton->IsInteractable());

    // The kit stays selected, so docking is what separates the deployable answer above from the
    // refusal below.
    Unit& station = AddStation("Refinery", home, PlayerFaction(), {0, 0, 1500});
    ASSERT_TRUE(hauler.GetComponents()->TryDockInUnit(station));
    std::string message;
    EXPECT_FALSE(screen.CanDeployCargo(message));
    EXPECT_EQ(message, "Cannot deploy while docked");
}

// Reserved goods have no market: the prices button follows each new selection, not just a full refresh.
TEST_F(UnitCargoScreenTest, ThePricesButtonFollowsTheSelection) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& consignment = CargoClassNamed("SpaceSuits");
    // Guards the premise: were this class not reserved, the loop below would prove nothing.
    ASSERT_TRUE(consignment.IsReserved);
    hauler.GetCargoBayComponent()->AddToCargo(ore, 4);
    hauler.GetCargoBayComponent()->AddToCargo(consignment, 2);
    UnitCargoScreen& screen = Open();
    // Going from reserved goods to ore and back shows the button turning on and off again on one
    // open screen.
    for (const bool reserved : {true, false, true}) {
        Select(screen, reserved ? consignment : ore);
        EXPECT_EQ(screen.PricesButton->IsInteractable(), !reserved) << reserved;
    }
}

}  // namespace
