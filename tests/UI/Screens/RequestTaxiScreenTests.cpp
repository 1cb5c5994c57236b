/*
 * Sends the player by taxi from one station to another and checks which unit they end up in. The
 * test connects two sectors, docks the ship, picks a sector and then a station on the screen, and
 * calls the button's handler directly instead of tapping.
 */
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Passengers/RequestTaxiScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class RequestTaxiTest : public GameTest {
protected:
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Driver driver{application};
};

// The player rides to a station in another sector and is aboard it there; the one they are at is never offered.
TEST_F(RequestTaxiTest, TheRideEndsAboardTheChosenStation) {
    Connect(home, away);
    // Both stations share a class and a faction; what sets them apart is their sector and that the
    // player is docked in this one.
    Unit& here = AddStation("Refinery", home, PlayerFaction(), {2000, 0, 0});
    Unit& there = AddStation("Refinery", away, PlayerFaction(), {0, 0, 0});
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {2100, 0, 0});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(here));
    AddPlayer(ship);
    PlayerFaction().Intel->DiscoverSector(away);
    driver.Wait(0.3f);
    EXPECT_FALSE(RequestTaxiScreen::ShouldShowUnit(here));
    ASSERT_TRUE(RequestTaxiScreen::ShouldShowUnit(there));

    ScreenNavigatorExtensions::ShowRequestTaxiScreen();
    driver.Wait(0.3f);
    auto& screen = *UI::GetNavigator().GetCurrentScreen().As<RequestTaxiScreen>();
    // The sector is chosen first, because the station list is expected to hold just that sector's
    // station.
    screen.SceneList->SetFirstSelectedItem(away);
    ASSERT_EQ(screen.StationList->GetTotalItemCount(), 1);
    screen.StationList->SetFirstSelectedItem(there);
    EXPECT_TRUE(screen.RequestTaxiButton->GetObject().IsActiveSelf());
    screen.RequestTaxiButton_Activated();
    driver.Wait(0.5f);
    EXPECT_EQ(Engine().GetPlayerUnit(), Ref(there));
}

}  // namespace
