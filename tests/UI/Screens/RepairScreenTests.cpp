/*
 * Docks a damaged fighter at a repair shop and checks what the repair screen lists, charges and
 * draws. The fixture sets up the damage and the docking, Open brings up the screen, and the tests
 * then act through the driver or the screen's own members. Waits on the driver let the interface
 * catch up before its state is read. Prices are asked of the screen itself, so the tests hold for
 * whatever it charges and check that credits, listed parts and health agree with it.
 */
#include "Engine/Player/GamePlayer.h"
#include "Engine/UnitComponents/ComponentBase.h"
#include "Engine/Units/AutoRepairUnit.h"
#include "Engine/Units/DestructableUnit.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Repair/RepairUI.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// The player's damaged fighter, docked at another faction's repair shop.
class RepairScreenTest : public GameTest {
protected:
    // Member initializers run before this body, so the driver is ready for the wait at the end.
    // The docking is checked with EXPECT_TRUE because googletest's ASSERT macros return from the
    // function and can't be used in a constructor.
    RepairScreenTest() {
        Sector& sector = AddSector("Kessel Reach");
        Unit& shop = AddStation("RepairShop", sector, AddFaction(FactionType::None, "Menders"));
        ship = AddShip("HornetA", sector, PlayerFaction(), {300, 0, 0});
        DestroyImmediate(
            ship->GetObject().GetComponent<AutoRepairUnit>());  // its own slow mending would move the figures
        EXPECT_TRUE(ship->GetComponents()->TryDockInUnit(shop));
        AddPlayer(*ship);
        // Hull at half and the first component at a quarter give the list its two rows. A test
        // that needs other conditions sets them before calling Open.
        ship->GetDestructable()->SetHealthNormalized(0.5f);
        ship->GetComponents()->GetUnitComponents().front()->SetHealthNormalized(0.25f);
        driver.Wait(0.3f);
    }

    RepairUI& Open() {
        ScreenNavigatorExtensions::ShowRepairScreen();
        driver.Wait(0.5f);
        return *UI::GetNavigator().GetCurrentScreen()->GetComponent<RepairUI>();
    }

    Ref<Unit> ship;
    Driver driver{application};
};

TEST_F(RepairScreenTest, TheHullComesFirstAndRepairAllChargesTheShownTotal) {
    RepairUI& repair = Open();
    const std::vector<RepairItemRef> parts = repair.ItemList->GetActiveItems();
    ASSERT_EQ(parts.size(), 2u);
    // The hull's row has no Component, which is how it is told from a component's row.
    EXPECT_FALSE(parts[0]->Component);
    EXPECT_EQ(parts[1]->Component, ship->GetComponents()->GetUnitComponents().front());

    const int total = repair.CalculateRepairAllCost();
    ASSERT_GT(total, 0);
    // More than the total, so that a charge which merely emptied the account would be caught: 1000
    // credits must be left.
    PlayerFaction().SetCredits(total + 1000);
    const int before = PlayerFaction().GetCredits();
    driver.Tap("Repair All");
    EXPECT_EQ(PlayerFaction().GetCredits(), before - total);
    EXPECT_EQ(repair.ItemList->GetTotalItemCount(), 0);
    EXPECT_FLOAT_EQ(ship->GetDestructable()->GetHealthNormalized(), 1);
    driver.Expect("Nothing needs repair");
    driver.Wait(0.1f);
    EXPECT_FALSE(repair.RepairAllButton->IsInteractable());
}

// Each row's bar is filled as far as its part's condition, which the details give in figures.
TEST_F(RepairScreenTest, EachBarIsFilledAsFarAsItsPartsCondition) {
    // The two conditions differ by 0.209, ten times the tolerance below, so a bar drawn for the
    // wrong part would fail.
    ship->GetDestructable()->SetHealthNormalized(0.52f);
    ship->GetComponents()->GetUnitComponents().front()->SetHealthNormalized(0.729f);
    RepairUI& repair = Open();
    const std::vector<Ref<RepairUIShipPartItem>> rows = repair.GetComponentsInChildren<RepairUIShipPartItem>();
    int checked = 0;
    for (const Ref<RepairUIShipPartItem>& row : rows) {
        if (!row->GetObject().IsActive() || !row->Item) continue;
        const float condition = RepairUI::GetCurrentComponentCondition(*ship, row->Item->Component);
        const Rect bar = WidgetRect::Of(*row->ConditionSlider).GetScreenRect();
        const Rect fill = WidgetRect::Of(*row->ConditionGraphic).GetScreenRect();
        ASSERT_GT(bar.width, 0);
        // The ratio makes the check independent of the window's size: a bar 200 wide at 0.52
        // should be filled for 104, give or take 4.
        EXPECT_NEAR(fill.width / bar.width, condition, 0.02f) << row->Label->GetText();
        ++checked;
    }
    // Rows that are inactive or hold no item are skipped above; without this count the test would
    // pass with no bar measured.
    EXPECT_EQ(checked, 2);
}

TEST_F(RepairScreenTest, APartThatAloneIsAffordableCanBeRepairedWhenEverythingIsNot) {
    RepairUI& repair = Open();
    const std::vector<RepairItemRef> parts = repair.ItemList->GetActiveItems();
    const int hull = repair.GetItemRepairCost(*parts[0]);
    // Exactly the hull's price: Repair must accept an equal balance and leave 0, while the price
    // of both parts is out of reach.
    PlayerFaction().SetCredits(hull);
    repair.ItemList->SetFirstSelectedItem(parts[0]);
    driver.Wait(0.1f);
    EXPECT_FALSE(repair.RepairAllButton->IsInteractable());
    EXPECT_TRUE(repair.RepairButton->IsInteractable());
    EXPECT_EQ(repair.PartNameLabel->GetText(), "Hull");
    EXPECT_EQ(repair.ConditionLabel->GetText(), "50.0%");
    driver.Tap("Repair");
    EXPECT_EQ(PlayerFaction().GetCredits(), 0);
    EXPECT_EQ(repair.ItemList->GetTotalItemCount(), 1);
}

// Repairing one part leaves nothing chosen, so that a second tap on Repair, as a finger taps twice, neither repairs nor
// charges for another: the list chose its first row by itself, the hull, with Repair still under the finger.
TEST_F(RepairScreenTest, ASecondTapOnRepairPaysForNoOtherPart) {
    RepairUI& repair = Open();
    const std::vector<RepairItemRef> parts = repair.ItemList->GetActiveItems();
    ASSERT_EQ(parts.size(), 2u);
    const int part = repair.GetItemRepairCost(*parts[1]);
    // Plenty for both parts, so a second charge could not fail for want of credits.
    PlayerFaction().SetCredits(1'000'000);
    driver.UseTouch(true);
    const Rect row = WidgetRect::Of(*repair.ItemList->GetActiveListItem(parts[1])).GetScreenRect();
    // The rect and the driver count y from opposite edges of the window: with a height of 720, a
    // centre at 200 is tapped at 520.
    driver.Tap(Vector2{row.GetCentre().x, static_cast<float>(Screen::GetHeight()) - row.GetCentre().y});
    ASSERT_EQ(repair.ItemList->GetFirstSelectedItem(), parts[1]);
    // Looked up once, so both taps land on the same point whatever the screen changes in between.
    const Vector2 button = driver.Locate("Repair");
    driver.Tap(button);
    ASSERT_EQ(PlayerFaction().GetCredits(), 1'000'000 - part);
    driver.Tap(button);
    EXPECT_EQ(PlayerFaction().GetCredits(), 1'000'000 - part);
    EXPECT_FLOAT_EQ(ship->GetDestructable()->GetHealthNormalized(), 0.5f);
}

// On a wide screen the rule between the part's figures and the whole ship's ends where their figures do.
TEST_F(RepairScreenTest, OnAWideScreenTheRuleEndsUnderTheFigures) {
    const Vector2 size = Screen::GetSize();
    Screen::SetSize(1920, 1080);
    RepairUI& repair = Open();
    driver.Wait(0.3f);
    const Ref<SceneObject> rule = repair.GetObject().FindChild("Frame/Body/Details/Viewport/Content/Rule");
    ASSERT_TRUE(rule);
    const float ruleEnd = WidgetRect::Of(*rule).GetScreenRect().GetMax().x;
    const float figuresEnd = WidgetRect::Of(*repair.ConditionLabel).GetScreenRect().GetMax().x;
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    // One pixel is allowed for rounding. The check bounds the right end alone, so a shorter rule
    // passes too.
    EXPECT_LE(ruleEnd, figuresEnd + 1);
}

}  // namespace
