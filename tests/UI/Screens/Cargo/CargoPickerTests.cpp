/*
 * Drives the cargo picker as a player would, by tapping its rows and buttons, and checks what it
 * hands back. Open shows the screen over a list of offers and waits for it, and the screen's
 * callback adds its outcome to the fixture's results, which the tests then read. Two switches set
 * on opening decide which end of an offer's range a tapped row proposes and whether an amount can
 * be picked.
 */
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Slider.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoPickerScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class CargoPickerTest : public GameTest {
protected:
    CargoPickerTest() { AddPlayer(AddShip("HaulerA", AddSector("Home"), PlayerFaction())); }

    CargoPickerScreen& Open(std::vector<std::shared_ptr<CargoPickerItem>> items, bool toMax = true,
                            bool pickQuantity = true) {
        Screens::ShowCargoPickerScreen(
            std::move(items),
            [this](auto&, const std::optional<CargoPickerResult>& result) { results.push_back(result); }, "Pick", true,
            [&](CargoPickerScreen& screen) {
                // The lambda borrows both parameters by reference, so it must have run before Open
                // returns.
                screen.AutoSetCargoAmountSliderToMax = toMax;
                screen.AllowPickQuantity = pickQuantity;
            });
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<CargoPickerScreen>();
    }
    std::shared_ptr<CargoPickerItem> Offer(const std::string& cargo, int min, int max) {
        return std::make_shared<CargoPickerItem>(CargoPickerItem{&CargoClassNamed(cargo), min, max});
    }

    // Outcomes in the order they came; an empty optional is a cancelled pick.
    std::vector<std::optional<CargoPickerResult>> results;
    Driver driver{application};
};

TEST_F(CargoPickerTest, ARowPicksItsCargoWithTheAmountAtTheChosenEnd) {
    CargoPickerScreen& screen = Open({Offer("Ice", 2, 40), Offer("IronOre", 5, 5)});
    driver.Expect("Ice (40 available)");
    driver.Tap("Ice (40 available)");
    driver.Tap("OK");
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->cargoClass, Ref(&CargoClassNamed("Ice")));
    EXPECT_EQ(results[0]->Quantity, 40);

    // OK has left the picker open, so the switch is changed on the live screen and counts from the
    // next row tapped: Ice, offered from 2 to 40, gave 40 before and gives 2 now.
    screen.AutoSetCargoAmountSliderToMax = false;
    driver.Tap("Iron Ore (5 available)");
    driver.Tap("OK");
    EXPECT_EQ(results.back()->Quantity, 5);  // its least is its most
    driver.Tap("Ice (40 available)");
    driver.Tap("OK");
    EXPECT_EQ(results.back()->Quantity, 2);
}

TEST_F(CargoPickerTest, WithoutAmountsTheSliderIsHiddenAndAnEmptyOfferCanOnlyBeCancelled) {
    CargoPickerScreen& screen = Open({Offer("Ice", 0, 40)}, true, false);
    driver.Tap("Ice (40 available)");
    EXPECT_FALSE(screen.CargoAmountSlider->GetObject().IsActive());
    UI::GetNavigator().TryNavigateBack();
    driver.Wait(0.3f);

    CargoPickerScreen& empty = Open({});
    EXPECT_FALSE(empty.OkButton->IsInteractable());
    driver.Tap("Cancel");
    // The newest outcome alone is judged, so it does not matter whether leaving the first picker
    // reported one too.
    ASSERT_FALSE(results.empty());
    EXPECT_FALSE(results.back());
}

}  // namespace
