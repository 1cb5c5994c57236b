/*
 * Checks what players read about a station's cargo factory. One station's recipes are opened on
 * the unit info screen, where each should read as a sum of inputs, an equals sign and what comes
 * out, and then its running items on the scan screen, where each item should have its own row. A
 * second test needs no world and checks the status and time texts directly.
 */
#include "Engine/Economy/UnitCargoFactory.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/ShipInfo/CargoFactoryLists.h"
#include "UI/Screens/UnitInfo/ShipScanScreen.h"
#include "UI/Screens/UnitInfo/UnitInfoScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class CargoFactoryListsTest : public GameTest {
protected:
    // The sector is made in the initialiser list and the driver by its own initialiser, so both
    // exist before the player's ship is added here.
    CargoFactoryListsTest() : home(AddSector("Home")) { AddPlayer(AddShip("HornetA", home, PlayerFaction())); }

    // The texts of a sum, left to right.
    static std::vector<std::string> Sum(const CargoFactoryProfileItemUI& sum) {
        // Terms and credits are reduced to fixed words and signs keep their own text, so a recipe
        // with two inputs and one output gives term, +, term, =, term. The label is fetched before
        // the kind is known, so every child must have one on or below it.
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& child : sum.SumRoot->GetChildren()) {
            const Ref<Label> label = child->GetComponentsInChildren<Label>().front();
            if (child->GetComponent<CargoFactoryProfileItemComponentUI>())
                texts.push_back("term");
            else if (child->GetComponent<CargoFactoryProfileItemCreditsUI>())
                texts.push_back("credits");
            else
                texts.push_back(label->GetText());
        }
        return texts;
    }

    Sector& home;
    Driver driver{application};
};

TEST_F(CargoFactoryListsTest, RecipesReadAsSumsOnBothScreens) {
    Unit& brewery = AddStation("Brewery", home, AddFaction(), {2000, 0, 0});
    const Ref<UnitCargoFactory> factory = brewery.GetComponents()->FactoryComponent;
    ASSERT_TRUE(factory);
    // The first item is read by index at the end of the test.
    ASSERT_FALSE(factory->GetItems().empty());

    ScreenNavigatorExtensions::ShowUnitInfoScreen(brewery);
    driver.Wait(0.3f);
    UnitInfoScreen& info = *UI::GetNavigator().GetCurrentScreen().As<UnitInfoScreen>();
    ASSERT_TRUE(info.FactoryToggle->GetObject().IsActive());
    info.FactoryToggle->SetOn(true);
    driver.Wait(0.2f);
    const std::vector<Ref<CargoFactoryProfileItemListItemUI>> recipes =
        info.CargoFactoryProfileList->GetObject().GetComponentsInChildren<CargoFactoryProfileItemListItemUI>();
    ASSERT_FALSE(recipes.empty());
    const CargoFactoryProfileItem& recipe = *recipes[0]->Item;
    std::vector<std::string> expected;
    // A sign goes before each term but the first, so three inputs give two plus signs.
    for (std::size_t index = 0; index < recipe.Inputs.size(); ++index) {
        if (index > 0) expected.push_back("+");
        expected.push_back("term");
    }
    expected.push_back("=");
    if (recipe.IsConsumer()) expected.push_back("credits");
    // A consumer has "credits" after the equals sign, and the condition keeps its outputs out of
    // the sum.
    for (std::size_t index = 0; !recipe.IsConsumer() && index < recipe.Outputs.size(); ++index) {
        if (index > 0) expected.push_back("+");
        expected.push_back("term");
    }
    recipes[0]->Refresh();  // a second drawing replaces the first
    EXPECT_EQ(Sum(*recipes[0]->ProfileItemUI), expected);
    driver.Screenshot("/tmp/info-factory.png");

    ScreenNavigatorExtensions::ShowShipScanScreen(brewery);
    driver.Wait(0.3f);
    ShipScanScreen& scan = *UI::GetNavigator().GetCurrentScreen().As<ShipScanScreen>();
    ASSERT_TRUE(scan.FactoryToggle->GetObject().IsActive());
    scan.FactoryToggle->SetOn(true);
    driver.Wait(0.2f);
    const std::vector<Ref<CargoFactoryItemListItemUI>> running =
        scan.CargoFactoryList->GetObject().GetComponentsInChildren<CargoFactoryItemListItemUI>();
    ASSERT_EQ(running.size(), factory->GetItems().size());
    // The expected text comes from the function the rows' wording is tested by below, so this
    // checks that row 0 shows item 0's state.
    EXPECT_EQ(running[0]->ItemStatusUI->StatusText->GetText(),
              CargoFactoryItemStatusUI::GetStatusText(factory->GetItems()[0].GetState()));
    driver.Screenshot("/tmp/scan-factory.png");
}

TEST(CargoFactoryStatus, TextsAndTimeDropHours) {
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(CargoFactoryItemState::ProducedWaitingForFreeSpace),
              "Insufficient Cargo Space");
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(CargoFactoryItemState::Producing), "Producing");
    EXPECT_EQ(CargoFactoryItemStatusUI::GetStatusText(CargoFactoryItemState::Idle), "Idle");
    EXPECT_EQ(CargoFactoryItemStatusUI::GetTimeRemainingText(75), "Time Remaining 01:15");
    // 3725 seconds are 62 minutes and 5 seconds; the full hour is dropped and 02:05 is left.
    EXPECT_EQ(CargoFactoryItemStatusUI::GetTimeRemainingText(3725), "Time Remaining 02:05");
    EXPECT_EQ(CargoFactoryItemStatusUI::GetTimeRemainingText(0), "Time Remaining 00:00");
}

}  // namespace
