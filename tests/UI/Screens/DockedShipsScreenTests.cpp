/*
 * Tests the way from a hangar button to the list of docked ships and on to one of those ships. The
 * two button tests dock ships directly through their components, let frames run so the interface
 * catches up, then tap the button by the text it shows. The last test opens the list itself and
 * then destroys the station behind it. Units are built afresh in each test, within the sector the
 * fixture makes.
 */
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Docked/DockedShipItemList.h"
#include "UI/Screens/UnitInfo/DockedShipsScreen.h"
#include "UI/Screens/UnitInfo/DockingBayButtonController.h"
#include "UI/Screens/UnitInfo/UnitContextMenuScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class DockedShipsTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    // The base class is constructed first, so application already exists when this initialiser
    // uses it.
    Driver driver{application};
};

// The unit menu's hangar button counts the docked ships and opens their list.
TEST_F(DockedShipsTest, TheHangarButtonCountsAndOpensTheList) {
    Unit& station = AddStation("Refinery", home, PlayerFaction(), {2000, 0, 0});
    Unit& player = AddShip("HornetA", home, PlayerFaction(), {2100, 0, 0});
    Unit& docked = AddShip("HaulerA", home, PlayerFaction(), {2200, 0, 0});
    AddPlayer(player);
    ASSERT_TRUE(docked.GetComponents()->TryDockInUnit(station));
    driver.Wait(0.3f);
    ScreenNavigatorExtensions::ShowUnitContextMenuScreen(station);
    driver.Wait(0.3f);
    auto& menu = *UI::GetNavigator().GetCurrentScreen().As<UnitContextMenuScreen>();
    DockingBayButtonController& hangar = *menu.DockingBayButtonController;
    // Refreshing by hand makes the label's text independent of when the controller last refreshed
    // itself.
    hangar.Refresh();
    EXPECT_EQ(hangar.DockedShipsLabel->GetText(), "Hangar (1)");
    // Held beyond the closing of the screen, so that the controller can be called once more after
    // the engine has gone.
    Ref<DockingBayButtonController> kept = hangar;

    driver.Tap("Hangar (1)");
    driver.Wait(0.3f);
    auto& screen = *UI::GetNavigator().GetCurrentScreen().As<DockedShipsScreen>();
    ASSERT_EQ(screen.ItemList->GetTotalItemCount(), 1);
    screen.ItemList->SelectFirstItem();
    // No frame runs between the selection and the check, so the buttons are brought up to date
    // here.
    screen.RefreshSelectedItemButtons();
    EXPECT_TRUE(screen.OrdersButton->IsInteractable());

    // Loading another game tears the engine down while the button still shows.
    screen.NavigateBack();
    driver.Wait(0.3f);
    Destroy(Engine().GetObject());
    driver.Wait(0.1f);
    // The reference tests false if the controller went with its screen. Otherwise the call has to
    // get through without an engine; its result is not checked.
    if (kept) kept->Refresh();
}

// Docked at a station, its hangar button leads to a ship of the player's waiting there, and Enter boards it.
TEST_F(DockedShipsTest, TheStationsHangarButtonLeadsAboardAnotherShipDockedThere) {
    Unit& station = AddStation("TradeStation", home, AddFaction(), {2000, 0, 0});
    Unit& flown = AddShip("HornetA", home, PlayerFaction(), {2100, 0, 0});
    Unit& waiting = AddShip("HaulerA", home, PlayerFaction(), {2200, 0, 0});
    AddPlayer(flown);
    ASSERT_TRUE(waiting.GetComponents()->TryDockInUnit(station));
    ASSERT_TRUE(flown.GetComponents()->TryDockInUnit(station));
    driver.Wait(1.5f);

    // The count takes in the ship the player flies as well as the one waiting, hence 2.
    driver.Tap("Hangar (2)");
    driver.Wait(0.3f);
    ASSERT_TRUE(UI::GetNavigator().IsCurrentScreenA<DockedShipsScreen>());
    driver.Tap("Hauler-A");
    driver.Tap("Enter");
    driver.Wait(0.5f);
    // The player was aboard flown until now, so this holds only if Enter moved them across.
    EXPECT_EQ(Engine().GetPlayerUnit(), waiting);
}

TEST_F(DockedShipsTest, TheListClosesWhenItsStationIsGone) {
    Unit& station = AddStation("Refinery", home, PlayerFaction(), {2000, 0, 0});
    AddPlayer(AddShip("HornetA", home, PlayerFaction(), {0, 0, 0}));
    driver.Wait(0.3f);
    ScreenNavigatorExtensions::ShowDockedShipsScreen(UnitExtensions::GetHangar(station));
    driver.Wait(0.3f);
    Ref<ScreenBase> shown = UI::GetNavigator().GetCurrentScreen();
    ASSERT_TRUE(shown.Is<DockedShipsScreen>());
    station.SafeDestroy();
    driver.Wait(0.5f);
    // Holds both when the screen has been destroyed and when it merely is no longer the current
    // one.
    EXPECT_FALSE(shown && shown->IsCurrentScreen());
}

}  // namespace
