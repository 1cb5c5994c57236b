/*
 * Drives the cargo transfer screen between two player ships in one sector, the left holding 7 ice
 * and the right 3. The fixture opens the screen and keeps a reference to it, and the tests then
 * change the chosen amount, the holds or the ships themselves. Waits on the driver let frames pass
 * so that the screen can react before it is checked.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/CargoTransfer/CargoTransferScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class CargoTransferTest : public GameTest {
protected:
    // Runs after all the members below are initialised, so the ships, the cargo class and the
    // driver already exist here.
    CargoTransferTest() {
        AddPlayer(left);
        left.GetCargoBayComponent()->SetCount(ice, 7);
        right.GetCargoBayComponent()->SetCount(ice, 3);
        Screens::ShowCargoTransferScreen(&left, &right);
        driver.Wait(0.3f);
        screen = UI::GetNavigator().GetCurrentScreen().As<CargoTransferScreen>();
    }

    // Selects the row for this cargo in one side's list; if there is no such row, the selection
    // stays as it was.
    void Choose(CargoTransferUnitController& side, CargoClass& cargo) {
        for (const auto& row : side.ItemList->GetActiveItems())
            if (row->cargoClass == Ref(&cargo)) side.ItemList->SetFirstSelectedItem(row);
    }
    // Positive amounts go from left to right, negative ones from right to left. With no current
    // item the result is -999, which none of the expected amounts equals.
    int Units() const { return screen->GetCurrentItem() ? screen->GetCurrentItem()->TransferUnits : -999; }
    static int Held(Unit& unit, CargoClass& cargo) { return unit.GetCargoBayComponent()->GetCountOf(cargo); }

    // Members are initialised in the order they are declared, so the sector must come before the
    // ships placed in it.
    Sector& home = AddSector("Home");
    Unit& left = AddShip("HaulerA", home, PlayerFaction());
    Unit& right = AddShip("HaulerA", home, PlayerFaction(), {600, 0, 0});
    CargoClass& ice = CargoClassNamed("Ice");
    Ref<CargoTransferScreen> screen;
    Driver driver{application};
};

TEST_F(CargoTransferTest, StepsAreHeldToWhatEachSideHasAndATransferMovesThem) {
    Choose(*screen->RightTransferController, ice);
    // Asking for 10 stops at the 7 that the left ship holds. From there, -20 would give -13 but
    // stops at -3, as the right ship holds 3.
    screen->AddToTransfer(10);
    EXPECT_EQ(Units(), 7);
    EXPECT_EQ(screen->LeftTransferController->TransferText->GetText(), "-7");
    EXPECT_EQ(screen->RightTransferController->TransferText->GetText(), "+7");
    screen->AddToTransfer(-20);
    EXPECT_EQ(Units(), -3);

    screen->AddToTransfer(5);  // two to the right
    driver.Wait(0.1f);
    ASSERT_TRUE(screen->TransferButton->IsInteractable());
    driver.Tap("Transfer");
    // Starting from -3, the step of 5 gives 2, so 7 - 2 and 3 + 2 leave 5 on both sides.
    EXPECT_EQ(Held(left, ice), 5);
    EXPECT_EQ(Held(right, ice), 5);
    EXPECT_EQ(Units(), 2);  // the transfer stays chosen
}

TEST_F(CargoTransferTest, AHoldWithoutRoomRefusesTheTransfer) {
    CargoBayComponent& hold = *right.GetCargoBayComponent();
    // The cast rounds down, so the ore fills the hold to within less than one unit of ore.
    hold.SetCount(CargoClassNamed("IronOre"),
                  static_cast<int>(hold.GetFreeSpace() / CargoClassNamed("IronOre").Volume));
    Choose(*screen->LeftTransferController, ice);
    screen->AddToTransfer(7);
    driver.Wait(0.1f);
    EXPECT_FALSE(screen->TransferButton->IsInteractable());
    // Calls the handler directly, past the disabled button, to show that the handler refuses as
    // well.
    screen->TransferButtonOnClick();
    EXPECT_EQ(Held(left, ice), 7);
}

TEST_F(CargoTransferTest, CargoThatArrivesFromElsewhereIsListedAtOnce) {
    const int listed = screen->LeftTransferController->ItemList->GetTotalItemCount();
    left.GetCargoBayComponent()->SetCount(CargoClassNamed("Diamond"), 2);
    driver.Wait(0.1f);
    // Diamond was not in the hold before, so it adds one row instead of raising a count.
    EXPECT_EQ(screen->LeftTransferController->ItemList->GetTotalItemCount(), listed + 1);
}

TEST_F(CargoTransferTest, TheScreenClosesBeyondTransferRange) {
    const float range = Settings().MaxTransferCargoDistance;
    // Exactly at the range the screen stays open; half a unit further it closes. Both positions
    // are measured from the left ship, so only the distance between the two changes.
    right.GetObject().SetLocalPosition(left.GetSectorPosition() + Vector3{range, 0, 0});
    driver.Wait(0.1f);
    EXPECT_TRUE(screen->IsCurrentScreen());
    right.GetObject().SetLocalPosition(left.GetSectorPosition() + Vector3{range + 0.5f, 0, 0});
    driver.Wait(0.3f);
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<CargoTransferScreen>());
}

TEST_F(CargoTransferTest, TheScreenClosesWhenTheOtherUnitIsLost) {
    right.GetDestructable()->KillUnitAndChildren(left, left.GetFaction(), DamageDirectType::Direct);
    driver.Wait(0.3f);
    EXPECT_FALSE(UI::GetNavigator().GetCurrentScreen().Is<CargoTransferScreen>());
}

}  // namespace
