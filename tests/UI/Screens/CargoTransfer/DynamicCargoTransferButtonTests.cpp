/*
 * Checks which units a docked ship is offered for a cargo transfer and what its transfer button
 * then does. The fixture docks the player's ship and brings up the docked screen, whose ship panel
 * holds the button under test. One target leads straight to the transfer screen, several lead to a
 * picker, and none hides the button.
 */
#include "Engine/Core/EngineKVO.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/CargoTransfer/CargoTransferScreen.h"
#include "UI/Screens/CargoTransfer/DynamicCargoTransferButtonController.h"
#include "UI/Screens/Docked/CurrentUnitUI.h"
#include "UI/Screens/Docked/DockedScreen.h"
#include "UI/Screens/Pickers/UnitPickerScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

using Controller = DynamicCargoTransferButtonController;

// The player's hauler docked at the player's own outpost, seen from the docked view.
class DynamicCargoTransferButton : public GameTest {
protected:
    DynamicCargoTransferButton() {
        // Docking comes before the view is set from the player's status, as that status must lead
        // to the docked screen. EXPECT is used because the ASSERT macros return from the function,
        // which a constructor doesn't allow.
        EXPECT_TRUE(ship.GetComponents()->TryDockInUnit(outpost));
        AddPlayer(ship);
        StepFrames(2);
        View().SetUIFromPlayerStatus(false);
        EXPECT_TRUE(StepUntil([] { return UI::GetNavigator().IsCurrentScreenA<DockedScreen>(); }));
        driver.Wait(0.3f);
    }
    // Looks the button up afresh on every call and needs the docked screen to be current, so it
    // can't be used once a tap has opened another screen.
    Controller& Button() {
        return *UI::GetNavigator().GetCurrentScreen().As<DockedScreen>()->ShipUI->CargoTransferButtonController;
    }

    Sector& home = AddSector("Home");
    Unit& outpost = AddStation("MilitaryOutpost", home, PlayerFaction(), {900, 0, 0});
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(DynamicCargoTransferButton, TheDockAloneOpensTheTransferAtOnce) {
    EXPECT_EQ(Controller::GetCargoTransferTargetUnits(ship), std::vector<Ref<Unit>>{&outpost});
    ASSERT_TRUE(Button().ShouldShowCargoTransferButton());
    driver.Tap("Transfer");
    driver.Wait(0.3f);
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<CargoTransferScreen>());
}

TEST_F(DynamicCargoTransferButton, OthersOfTheFactionInTheTreeArePickedFromAndStrangersLeftOut) {
    Unit& second = AddShip("HaulerA", home, PlayerFaction(), {300, 0, 0});
    Unit& stranger = AddShip("HaulerA", home, AddFaction(), {-300, 0, 0});
    ASSERT_TRUE(second.GetComponents()->TryDockInUnit(outpost));
    ASSERT_TRUE(stranger.GetComponents()->TryDockInUnit(outpost));
    StepFrames(2);
    const std::vector<Ref<Unit>> targets = Controller::GetCargoTransferTargetUnits(ship);
    // The comparison includes order: the dock first, then the other ship. The ship that asks is
    // not in its own list, and the stranger is missing although it is docked at the same outpost.
    EXPECT_EQ(targets, (std::vector<Ref<Unit>>{&outpost, &second}));
    EXPECT_EQ(Controller::GetCargoTransferTargetUnits(second), (std::vector<Ref<Unit>>{&outpost, &ship}));

    driver.Tap("Transfer");
    driver.Wait(0.3f);
    const Ref<UnitPickerScreen> picker = UI::GetNavigator().GetCurrentScreen().As<UnitPickerScreen>();
    // Stops here if another screen came up, before the title is read through the reference.
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->TitleText->GetText(), "Cargo Transfer With...");
}

TEST_F(DynamicCargoTransferButton, AStrangersStationOffersNothing) {
    Unit& foreign = AddStation("MilitaryOutpost", home, AddFaction(), {-900, 0, 0});
    // The fixture left the ship docked at the player's outpost, so it has to leave before it can
    // dock at the foreign station.
    ship.GetComponents()->UndockIfDocked();
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(foreign));
    StepFrames(2);
    EXPECT_TRUE(Controller::GetCargoTransferTargetUnits(ship).empty());
    // Names the ship explicitly, so the button's answer is about the same unit whose target list
    // was just found empty.
    Button().TransferringUnit = &ship;
    EXPECT_FALSE(Button().ShouldShowCargoTransferButton());
}

}  // namespace
