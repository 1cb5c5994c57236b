#include "Engine/Factions/Bounty/BountyHelper.h"
#include "Engine/Factions/Bounty/FactionBountyBoard.h"
#include "Engine/Factions/Bounty/FactionBountyItem.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Slider.h"
#include "Support/GameTest.h"
#include "UI/Controls/UnitWidgets.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/ShipTrade/ShipTradeScreen.h"
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

class UnitContextMenuTest : public GameTest {
protected:
    UnitContextMenuTest() {
        AddPlayer(player);
        driver.Wait(0.3f);
    }

    UnitContextMenuScreen& Open(Unit& unit) {
        ScreenNavigatorExtensions::ShowUnitContextMenuScreen(unit);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<UnitContextMenuScreen>();
    }

    // Presses one of the menu's buttons and gives its question that answer.
    void PressAndAnswer(Button& button, const char* answer) {
        button.Click();
        driver.Wait(0.3f);
        driver.Tap(answer);
        driver.Wait(0.3f);
    }

    // The menu went with the question, back to the screen it was opened from. A closed screen may be gone already.
    static void ExpectClosedBackTo(const Ref<UnitContextMenuScreen>& menu, const Ref<ScreenBase>& opener) {
        EXPECT_FALSE(menu && menu->IsInNavigationStack());
        EXPECT_EQ(UI::GetNavigator().GetCurrentScreen(), opener);
    }

    Sector& home = AddSector("Home");
    Unit& player = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(UnitContextMenuTest, AnotherFactionsShipOffersNoOwnersActions) {
    Unit& stranger = AddShip("HornetA", home, AddFaction(), {300, 0, 0});
    AddPilot(stranger);
    UnitContextMenuScreen& menu = Open(stranger);
    EXPECT_FALSE(menu.OwnedUnitRoot->IsActiveSelf());
    EXPECT_TRUE(menu.PilotRoot->IsActiveSelf());
    EXPECT_TRUE(menu.InfoButton->GetObject().IsActiveSelf());

    Unit& mine = AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    UnitContextMenuScreen& own = Open(mine);
    EXPECT_TRUE(own.OwnedUnitRoot->IsActiveSelf());
    EXPECT_TRUE(own.OrdersButton->GetObject().IsActiveSelf());
    EXPECT_EQ(own.PilotNameLabel->GetText(), "-");
}

// The menu stays open over a unit that dies; what it offers then does nothing.
TEST_F(UnitContextMenuTest, ConfirmingAfterTheUnitIsGoneDoesNothing) {
    Unit& mine = AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    UnitContextMenuScreen& menu = Open(mine);
    ASSERT_TRUE(menu.SelfDestructButton->GetObject().IsActiveSelf());
    menu.SelfDestructButton->Click();
    driver.Wait(0.3f);
    mine.SafeDestroy();
    driver.Wait(0.3f);
    driver.Tap("OK");
    driver.Wait(0.3f);
    menu.OrdersButton->Click();
    menu.InfoButton->Click();
    EXPECT_TRUE(menu.IsCurrentScreen());
}

// Self-destruct asks first: Cancel leaves the ship and the menu as they were, Ok destroys the ship and closes both
// the box and the menu, back to where the menu was opened from.
TEST_F(UnitContextMenuTest, SelfDestructHappensOnlyOnceConfirmed) {
    Unit& mine = AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    const Ref<ScreenBase> opener = UI::GetNavigator().GetCurrentScreen();
    UnitContextMenuScreen& menu = Open(mine);
    const Ref<UnitContextMenuScreen> shown = menu;
    ASSERT_TRUE(menu.SelfDestructButton->GetObject().IsActiveSelf());
    PressAndAnswer(*menu.SelfDestructButton, "Cancel");
    EXPECT_FALSE(mine.GetDestructable()->IsDestroyed());
    EXPECT_TRUE(menu.IsCurrentScreen());

    PressAndAnswer(*menu.SelfDestructButton, "OK");
    EXPECT_TRUE(mine.GetDestructable()->IsDestroyed());
    ExpectClosedBackTo(shown, opener);
}

// Dismantling, confirmed, leaves the menu too; the unit is still there, being taken apart.
TEST_F(UnitContextMenuTest, ConfirmedDismantlingClosesTheMenu) {
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {2000, 0, 0});
    const Ref<ScreenBase> opener = UI::GetNavigator().GetCurrentScreen();
    UnitContextMenuScreen& menu = Open(yard);
    const Ref<UnitContextMenuScreen> shown = menu;
    ASSERT_TRUE(menu.DismantleButton->GetObject().IsActiveSelf());
    PressAndAnswer(*menu.DismantleButton, "OK");
    EXPECT_TRUE(yard.GetComponents()->IsUnderConstructionOrDismantling());
    ExpectClosedBackTo(shown, opener);
}

// A bounty whose placer has gone is not due: paying takes only the valid items, as the total shown did.
TEST_F(UnitContextMenuTest, PayingABountyPaysOnlyWhatIsStillValid) {
    Unit& mine = AddShip("HaulerA", home, PlayerFaction(), {500, 0, 0});
    Person& pilot = *AddPilot(mine).GetPerson();
    Faction& judges = AddFaction(FactionType::None, "Judges");
    Faction& vanished = AddFaction(FactionType::None, "Vanished");
    FactionBountyBoard& board = judges.FindOrCreateBountyBoard();
    BountyHelper::AddBountyWithRounding(&judges, &board, &pilot, 3000, 0, true);
    const std::shared_ptr<FactionBountyItem> stale =
        BountyHelper::AddBountyWithRounding(&vanished, &board, &pilot, 1000, 0, true);
    ASSERT_TRUE(stale);
    stale->Source = {};  // as when the faction that placed it is gone
    PlayerFaction().SetCredits(10'000);
    UnitContextMenuScreen& menu = Open(mine);
    ASSERT_TRUE(menu.PayBountyButton->GetObject().IsActiveSelf());
    menu.PayBountyButton->Click();
    driver.Wait(0.2f);
    EXPECT_EQ(PlayerFaction().GetCredits(), 7'000);
    EXPECT_EQ(judges.GetCredits(), 100'000);  // back to what it had before it paid to place the bounty
}

// The player's own shipyard sells without asking its owner what it thinks of itself.
TEST_F(UnitContextMenuTest, OnesOwnShipyardOpensItsShipsAtOnce) {
    Unit& yard = AddStation("Shipyard", home, PlayerFaction(), {2000, 0, 0});
    ASSERT_TRUE(yard.GetShipTrader());
    UnitContextMenuScreen& menu = Open(yard);
    ASSERT_TRUE(menu.BuyShipButton->IsInteractable() && menu.BuyShipButton->GetObject().IsActive());
    menu.BuyShipButton->Click();
    driver.Wait(0.3f);
    EXPECT_FALSE(PlayerFaction().GetAttitude(PlayerFaction()));
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<ShipTradeScreen>());
}

// On a wide screen the hull's bar ends under its figures, as a stat row does, rather than across the whole panel.
TEST_F(UnitContextMenuTest, OnAWideScreenTheHullsBarEndsUnderItsFigures) {
    Screen::SetSize(2560, 1080);
    UnitContextMenuScreen& menu = Open(player);
    driver.Wait(0.2f);
    const Rect bar = WidgetRect::Of(*menu.HullSlider->Slider).GetScreenRect();
    const Rect figures = WidgetRect::Of(*menu.HullSlider->Label).GetScreenRect();
    EXPECT_NEAR(bar.GetMax().x, figures.GetMax().x, 2);
    Screen::SetSize(1280, 720);
}

// On a wide screen the unit's picture and its condition stand over the middle of its bars, not of the whole panel.
TEST_F(UnitContextMenuTest, OnAWideScreenThePictureAndConditionStandOverTheBars) {
    Screen::SetSize(2560, 1080);
    UnitContextMenuScreen& menu = Open(player);
    driver.Wait(0.2f);
    const Rect bar = WidgetRect::Of(*menu.HullSlider->Slider).GetScreenRect();
    for (const Rect& shown : {WidgetRect::Of(*menu.UnitRenderImage).GetScreenRect(),
                              WidgetRect::Of(menu.UnitConditionController->GetObject()).GetScreenRect()})
        EXPECT_NEAR(shown.GetCentre().x, bar.GetCentre().x, 0.05f * bar.width);
    Screen::SetSize(1280, 720);
}

}  // namespace
