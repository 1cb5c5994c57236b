/*
 * Opens the component screen on a design made from a ship class, then takes one bay from its stock
 * component to another one and on to empty. The test and the screen share the design through one
 * shared pointer, so each change is read back from the design rather than from what the screen
 * displays. The last part checks how the screen moves from bay to bay.
 */
#include "Engine/CustomUnitVariants/CustomUnitVariant.h"
#include "Engine/CustomUnitVariants/CustomUnitVariantHelper.h"
#include "Engine/UnitComponents/ComponentBay.h"
#include "Engine/UnitComponents/ComponentClass.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/Time.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Variants/CreateUnitVariantComponentsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

class VariantBays : public GameTest {
protected:
    VariantBays() { Time::SetScale(1); }
    Driver driver{application};
};

TEST_F(VariantBays, OffersOnlyWhatFitsAndSwapsAndEmptiesABay) {
    Sector& home = AddSector("Home");
    UnitClass& hornet = *AddShip("HornetA", home).GetUnitClass();
    auto variant = std::make_shared<CustomUnitVariant>(CustomUnitVariantHelper::CreateFromUnitClass(hornet));
    ScreenNavigatorExtensions::ShowCreateUnitVariantComponentsScreen(variant);
    driver.Wait(0.3f);
    CreateUnitVariantComponentsScreen& screen =
        *UI::GetNavigator().GetCurrentScreen().As<CreateUnitVariantComponentsScreen>();
    const std::vector<Ref<ComponentBay>> bays = screen.BayList->GetActiveItems();
    ASSERT_FALSE(bays.empty());

    const Ref<ComponentBay> bay = bays.front();
    screen.BayList->SetFirstSelectedItem(bay);
    driver.Wait(0.1f);
    ASSERT_EQ(screen.GetCurrentBay(), bay);
    const std::vector<Ref<ComponentClass>> offered = screen.AvailableComponentsList->GetActiveItems();
    ASSERT_FALSE(offered.empty());
    for (const Ref<ComponentClass>& componentClass : offered) {
        EXPECT_TRUE(componentClass->AllowBuy);
        EXPECT_EQ(componentClass->componentBayType, bay->bayType);
    }
    // Picks a component other than the installed one. Otherwise the check after the swap could
    // pass with nothing swapped at all.
    const auto other = std::ranges::find_if(
        offered, [&](const Ref<ComponentClass>& c) { return c != screen.GetCurrentBayComponentClass(); });
    ASSERT_NE(other, offered.end());
    screen.AvailableComponentsList->SetFirstSelectedItem(*other);
    screen.SwapComponent();
    EXPECT_EQ(CustomUnitVariantHelper::GetBayComponentClass(*variant, *bay), *other);

    EXPECT_TRUE(screen.RemoveInstalledComponent());
    EXPECT_FALSE(CustomUnitVariantHelper::GetBayComponentClass(*variant, *bay));
    // The bay is already empty, so a second removal reports that there was nothing to take out.
    EXPECT_FALSE(screen.RemoveInstalledComponent());

    // An empty reference clears the current bay, the one state in which the automatic choice has
    // something to do.
    screen.SetCurrentBay({});
    screen.AutoSelectBayIfNull();
    EXPECT_EQ(screen.GetCurrentBay(), bays.front());
    // Stepping wraps at both ends: back from the first bay leads to the last, and forward from the
    // last leads to the first.
    screen.PreviousBay();
    EXPECT_EQ(screen.GetCurrentBay(), bays.back());
    screen.NextBay();
    EXPECT_EQ(screen.GetCurrentBay(), bays.front());
}
