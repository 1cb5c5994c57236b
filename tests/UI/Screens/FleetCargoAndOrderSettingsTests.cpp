/*
 * Drives the fleet cargo, ship cargo and fleet order settings screens against a real fleet of two
 * haulers. Tests load the holds or queue an order, open a screen through the navigator, then act
 * on its widgets, its handlers or through touch, and check both the screen and the holds, order or
 * credits behind it. Waits on the driver let screens open and lists catch up before they are read.
 * The last two tests run the same steps on the ship's screen and the fleet's, since both list
 * cargo the same way.
 */
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/ShipCargoItemList.h"
#include "UI/Screens/Cargo/UnitCargoScreen.h"
#include "UI/Screens/Entry/EnterNumberScreen.h"
#include "UI/Screens/FleetSettings/FleetOrderSettingsScreen.h"
#include "UI/Screens/Fleets/FleetCargoScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FleetScreensTest : public GameTest {
protected:
    FleetScreensTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }

    template <class T>
    T& Current() {
        // T has to be the type of the screen on top at this moment, so call it only after the wait
        // that follows opening.
        return *UI::GetNavigator().GetCurrentScreen().As<T>();
    }

    // Members are built in this order, before the constructor's body: the ships need the sector,
    // and the fleet needs both ships. Keep the order when adding more.
    Sector& home = AddSector("Home");
    Unit& first = AddShip("HaulerA", home, PlayerFaction(), {300, 0, 0});
    Unit& second = AddShip("HaulerA", home, PlayerFaction(), {400, 0, 0});
    Fleet& fleet = AddFleet({first, second});
    Driver driver{application};
};

TEST_F(FleetScreensTest, EjectingTakesFromTheShipsInFleetOrderAndTheSliderRoundsHalvesToEven) {
    CargoClass& ore = CargoClassNamed("IronOre");
    // The holds are filled by the fleet's own order of ships, because that order decides which
    // hold is emptied first.
    const std::vector<Ref<Unit>> ships = fleet.GetUnits();
    ships[0]->GetCargoBayComponent()->AddToCargo(ore, 3);
    ships[1]->GetCargoBayComponent()->AddToCargo(ore, 7);
    ScreenNavigatorExtensions::ShowFleetCargoScreen(fleet);
    driver.Wait(0.3f);
    FleetCargoScreen& screen = Current<FleetCargoScreen>();
    for (const auto& item : screen.ItemList->GetActiveItems())
        if (item->cargoClass == Ref(ore)) screen.ItemList->SetFirstSelectedItem(item);
    ASSERT_TRUE(screen.ItemList->GetFirstSelectedItem());
    EXPECT_EQ(screen.ItemList->GetFirstSelectedItem()->Quantity, 10);

    // Of 10 ore, 0.5 gives 5, and 0.55 gives 5.5, which rounds to the even 6. The bottom of the
    // slider still means one unit, not none.
    for (const auto& [share, quantity] : std::vector<std::pair<float, int>>{{0.5f, 5}, {0.55f, 6}, {0, 1}, {1, 10}}) {
        screen.EjectCargoSlider->SetValue(share);
        EXPECT_EQ(screen.GetEjectCargoQuantity(), quantity) << share;
    }
    // Five are to go: the first ship gives its 3 and is empty, and the second gives the other 2 of
    // its 7, which leaves 5.
    screen.EjectCargoSlider->SetValue(0.5f);
    screen.EjectSelectedQuantity();
    EXPECT_EQ(ships[0]->GetCargoBayComponent()->GetCountOf(ore), 0);
    EXPECT_EQ(ships[1]->GetCargoBayComponent()->GetCountOf(ore), 5);
}

TEST_F(FleetScreensTest, TheDurationSliderSpreadsShortTimesAndGivingUpCanBeSwitchedOff) {
    const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
    order->Target = SectorTarget::FromSectorPosition(home, {3000, 0, 0});
    fleet.EnqueueOrder(order, false);
    ScreenNavigatorExtensions::ShowFleetOrderSettingsScreen(fleet, *order);
    driver.Wait(0.3f);
    FleetOrderSettingsScreen& screen = Current<FleetOrderSettingsScreen>();
    EXPECT_FALSE(screen.HasMaxDurationToggle->IsOn());
    EXPECT_FALSE(screen.MaxDurationSlider->GetObject().IsActive());
    EXPECT_EQ(screen.GetMaxDurationSliderText(), "-");
    driver.ExpectWithin("-", "Duration");  // no maximum: the label stays beside the hidden slider, with a dash
    EXPECT_TRUE(screen.DurationTimeLabel->GetObject().IsActive());
    EXPECT_EQ(screen.DurationTimeLabel->GetText(), "-");
    // The slider's share is raised to the fourth power between 10 and 43200 seconds: 10 + 43190 *
    // 0.5^4 = 2709.375. Half the slider's travel thus covers only the first 45 minutes or so.
    EXPECT_FLOAT_EQ(screen.GetMaxDurationRealSecondsFromSlider(0.5f), 2709.375f);

    screen.HasMaxDurationToggle->SetOn(true);
    // Switching the maximum on writes the bottom of the range into the order at once, before the
    // slider is moved.
    EXPECT_FLOAT_EQ(order->MaxDuration, 10);
    EXPECT_TRUE(screen.MaxDurationSlider->GetObject().IsActive());
    screen.MaxDurationSlider->SetValue(1);
    EXPECT_FLOAT_EQ(order->MaxDuration, 43200);
    order->MaxDuration = 3600;
    // This is the inverse of the curve above: the fourth root of (3600 - 10) / 43190 is about
    // 0.537. The two conversions must change together, or the slider would not show the duration
    // it sets.
    EXPECT_NEAR(screen.GetMaxDurationRealSecondsSliderValueFromFleet(), 0.537f, 0.001f);
    // A maximum of 0 stands for none, so switching it off has to clear the stored hour.
    screen.HasMaxDurationToggle->SetOn(false);
    EXPECT_EQ(order->MaxDuration, 0);
}

TEST_F(FleetScreensTest, ABudgetMovesCreditsBothWaysButNotOnceTheFleetIsGone) {
    PlayerFaction().SetCredits(10000);
    const Ref<AutonomousTradeOrder> order = NewSceneObject<AutonomousTradeOrder>();
    fleet.EnqueueOrder(order, false);
    ScreenNavigatorExtensions::ShowFleetOrderSettingsScreen(fleet, *order);
    driver.Wait(0.3f);
    FleetOrderSettingsScreen& screen = Current<FleetOrderSettingsScreen>();
    screen.RestrictedCreditsToggle->SetOn(true);
    driver.Wait(0.3f);
    EnterNumberScreen& dialog = Current<EnterNumberScreen>();
    EXPECT_EQ(dialog.Max, 10000);
    // The handler is called directly, as if the dialog had been confirmed with 2500. The sum
    // leaves the player's 10000 for the order, and the total available counts both parts: 7500 +
    // 2500.
    screen.Screen_EnterNumberConfirmed(dialog, true, 2500);
    EXPECT_EQ(order->GetCredits(), 2500);
    EXPECT_EQ(PlayerFaction().GetCredits(), 7500);
    EXPECT_EQ(screen.TotalAvailableCredits(), 10000);

    screen.UnlimitedCreditsToggle->SetOn(true);
    EXPECT_EQ(PlayerFaction().GetCredits(), 10000);
    EXPECT_EQ(order->GetCredits(), 0);

    // The answer now comes after the fleet is gone. The player must keep all 10000; taking the
    // 4000 would leave 6000 and no order to hold the rest.
    fleet.DestroyPilotsAndShips();
    driver.Wait(0.3f);
    screen.Screen_EnterNumberConfirmed(dialog, true, 4000);
    EXPECT_EQ(PlayerFaction().GetCredits(), 10000);
}

TEST_F(FleetScreensTest, TheCargoPricesButtonFollowsTheSelection) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& consignment = CargoClassNamed("SpaceSuits");
    first.GetCargoBayComponent()->AddToCargo(ore, 4);
    second.GetCargoBayComponent()->AddToCargo(consignment, 2);
    ScreenNavigatorExtensions::ShowFleetCargoScreen(fleet);
    driver.Wait(0.3f);
    FleetCargoScreen& screen = Current<FleetCargoScreen>();
    // The third pass returns to the first cargo, so the button has to go off again after it was
    // on, not merely start off.
    for (const bool reserved : {true, false, true}) {
        for (const auto& item : screen.ItemList->GetActiveItems())
            if (item->cargoClass == Ref(reserved ? consignment : ore)) screen.ItemList->SetFirstSelectedItem(item);
        EXPECT_EQ(screen.PricesButton->IsInteractable(), !reserved) << reserved;
    }
}

// A ship's hold and a fleet's holds change while they mine, and each change lists them again. A finger held on a row
// below the first through such a change selects the cargo that the row still shows, and the selection stays through
// the next. Each change made a new record for every cargo, so the row let go of the finger and the selection fell back
// to the first row: a tap that straddled a change chose the bulkiest cargo, not the one under the finger.
TEST_F(FleetScreensTest, ACargoRowKeepsTheFingerAndTheSelectionWhileTheHoldsFill) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& ice = CargoClassNamed("Ice");
    first.GetCargoBayComponent()->AddToCargo(ore, 40);
    first.GetCargoBayComponent()->AddToCargo(ice, 2);
    const auto iceOf = [&](Unit& ship) { return ship.GetCargoBayComponent()->GetCountOf(ice); };
    struct Case {
        std::string name;
        std::function<ShipCargoItemList&()> open;
        std::function<int()> listed;  // the ice that its row shows
    };
    const std::vector<Case> screens{
        {"ship",
         [&]() -> ShipCargoItemList& {
             ScreenNavigatorExtensions::ShowUnitCargoScreen(first);
             return *Current<UnitCargoScreen>().ItemList;
         },
         [&] { return iceOf(first); }},
        {"fleet",
         [&]() -> ShipCargoItemList& {
             ScreenNavigatorExtensions::ShowFleetCargoScreen(fleet);
             return *Current<FleetCargoScreen>().ItemList;
         },
         [&] { return iceOf(first) + iceOf(second); }},
    };
    driver.UseTouch(true);
    for (const auto& [name, open, listed] : screens) {
        ShipCargoItemList& list = open();
        driver.Wait(0.3f);
        // With nothing selected beforehand, a selection found after the finger lifts can only have
        // come after this point.
        list.ClearSelection();
        const Vector2 row = driver.Locate(ice.ClassName);
        const auto finger = [&](PointerPhase phase) {
            // The located point counts y from the top and pointer input from the bottom, hence the
            // flip: on a screen 720 high, a row at y 200 is posted at 520.
            Input::Post(PointerInput{phase, {true, 0, {row.x, static_cast<float>(Screen::GetHeight()) - row.y}}});
            driver.Wait(0.1f);
        };
        finger(PointerPhase::Down);
        // The hold changes between the press and the release, which is the moment under test. It
        // is the ore that changes, so the ice row has to survive a new listing caused by another
        // cargo.
        first.GetCargoBayComponent()->AddToCargo(ore, 1);
        driver.Wait(0.1f);
        finger(PointerPhase::Up);
        const std::shared_ptr<CargoBayItem> selected = list.GetFirstSelectedItem();
        ASSERT_TRUE(selected) << name;
        EXPECT_EQ(selected->cargoClass, Ref(ice)) << name;
        // The holds carry over from one pass to the next: the ship's row shows 2 ice, and the
        // fleet's shows 3, after the unit added below in the first pass.
        EXPECT_EQ(selected->Quantity, listed()) << name;

        // Ore in the second ship concerns the fleet's list alone, while ice in the first changes
        // the selected row's own count on both screens.
        second.GetCargoBayComponent()->AddToCargo(ore, 5);
        first.GetCargoBayComponent()->AddToCargo(ice, 1);
        driver.Wait(0.1f);
        ASSERT_TRUE(list.GetFirstSelectedItem()) << name;
        EXPECT_EQ(list.GetFirstSelectedItem()->cargoClass, Ref(ice)) << name;
        UI::GetNavigator().GetCurrentScreen()->NavigateBack();
        driver.Wait(0.3f);
    }
}

// Ejecting the whole of a cargo leaves nothing chosen, so that a second tap on Eject, as a finger taps twice, throws
// out nothing more: the list chose its first row by itself, the bulkiest cargo, with the slider still at all of it.
TEST_F(FleetScreensTest, ASecondTapOnEjectAfterAWholeCargoWentThrowsOutNothingElse) {
    CargoClass& ore = CargoClassNamed("IronOre");
    CargoClass& ice = CargoClassNamed("Ice");
    const std::vector<std::pair<std::string, std::function<void()>>> screens{
        {"ship", [&] { ScreenNavigatorExtensions::ShowUnitCargoScreen(first); }},
        {"fleet", [&] { ScreenNavigatorExtensions::ShowFleetCargoScreen(fleet); }},
    };
    driver.UseTouch(true);
    for (const auto& [name, open] : screens) {
        // Each pass ejects all the ice, so both counts are set afresh before the next screen
        // opens.
        first.GetCargoBayComponent()->SetCount(ore, 40);
        first.GetCargoBayComponent()->SetCount(ice, 10);
        open();
        driver.Wait(0.3f);
        driver.Tap(ice.ClassName);
        // The point is found once, so the second tap lands on the same spot whatever the first has
        // done to the button.
        const Vector2 eject = driver.Locate("Eject");
        driver.Tap(eject);
        // If any ice were left, the second tap could throw that out and the ore check would prove
        // nothing, so the test stops here.
        ASSERT_EQ(first.GetCargoBayComponent()->GetCountOf(ice), 0) << name;
        driver.Tap(eject);
        EXPECT_EQ(first.GetCargoBayComponent()->GetCountOf(ore), 40) << name;
        UI::GetNavigator().GetCurrentScreen()->NavigateBack();
        driver.Wait(0.3f);
    }
}

}  // namespace
