/*
 * Follows groups of passengers through the passengers screen: picked up at a farm, put back there,
 * dropped in space or carried to their destination for a fare. The fixture docks the player's ship
 * at the farm with one group waiting, and Open shows the screen for a ship and the station it is
 * docked at. A group has to be selected in the list before the pick up and drop off buttons act on
 * it. What dropping off does depends on where the ship is: docked where the group boarded, the
 * group waits there again; in space it is destroyed.
 */
#include "Engine/Factions/FactionTransaction.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Passengers/PassengerGroup.h"
#include "Engine/Passengers/PassengerManager.h"
#include "Engine/Player/GamePlayer.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Passengers/PassengersScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// The player's passenger ship docked at a farm where a group waits for a ride to a farm in the next sector.
class PassengersScreenTest : public GameTest {
protected:
    // The order matters: the ship has to be docked and the group created before the body ends, as
    // the tests start from a waiting group.
    PassengersScreenTest() {
        // Switched off first, so that the groups at the farm are the ones the tests create;
        // pickups called on it directly still work.
        Engine().passengerManager->SetEnabled(false);
        Connect(home, away);
        AddPlayer(ship);
        ship.GetComponents()->TryDockInUnit(source);
        PassengerManager::CreatePassengerGroup(source, destination, false);
        // With no other group at the farm, the first is the one just created.
        group = source.GetComponents()->GetPassengerGroups().at(0);
        StepFrames(2);
    }

    // The dock is the station the ship stands in, or null in space; it has to agree with where the
    // ship really is, since the screen is told and the ship is not moved.
    PassengersScreen& Open(Unit& unit, Ref<Unit> dock) {
        Screens::ShowPassengerInfoScreen(&unit, dock);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<PassengersScreen>();
    }

    // Built from top to bottom: the stations need their sectors and faction, so those come first.
    Sector& home = AddSector("Home");
    Sector& away = AddSector("Away");
    Faction& farmers = AddFaction(FactionType::None, "Farmers");
    Unit& source = AddStation("Farm", home, farmers, {900, 0, 0});
    Unit& destination = AddStation("Farm", away, farmers, {0, 0, 900});
    Unit& ship = AddShip("HaulerP", home, PlayerFaction());
    // A Ref, because dropping a group in space destroys it, and the Ref then tests false.
    Ref<PassengerGroup> group;
    Driver driver{application};
};

// The ship stays docked throughout, so the group goes from farm to ship and back to the same farm.
TEST_F(PassengersScreenTest, AWaitingGroupIsPickedUpAndDroppedBackWhereItBoarded) {
    PassengersScreen& screen = Open(ship, &source);
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), 1u);
    screen.ItemList->SetFirstSelectedItem(group);
    ASSERT_TRUE(screen.PickupButton->GetObject().IsActive());
    EXPECT_TRUE(PlayerFaction().Intel->IsUnitDiscoveredOrOwned(&destination));  // shown destinations become known

    ASSERT_TRUE(screen.TryPickupPassengers());
    EXPECT_EQ(group->GetCurrentUnit(), Ref(&ship));
    // After the refresh the group is selected again, now as one aboard, and the drop off button
    // takes the place of the pick up button.
    screen.Refresh();
    screen.ItemList->SetFirstSelectedItem(group);
    EXPECT_TRUE(screen.EjectButton->GetObject().IsActive());
    EXPECT_FALSE(screen.PickupButton->GetObject().IsActive());
    // Checks the seats taken and not the total: a group of 4 must read "4 / " and then any number.
    EXPECT_THAT(screen.FreeSpaceLabel->GetText(), testing::StartsWith(std::to_string(group->PassengerCount) + " / "));
    driver.Expect("Seats taken:");
    driver.Expect(screen.FreeSpaceLabel->GetText());

    screen.EjectButton_Activated();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetCurrentUnit(), Ref(&source));  // waiting again
}

// The hauler leaves the farm and the player changes to a ship without a passenger module, which
// then docks in its place.
TEST_F(PassengersScreenTest, AShipWithoutRoomOrModuleCannotTakeTheGroup) {
    Unit& hornet = AddShip("HornetA", home, PlayerFaction(), {0, 0, -600});
    ship.GetComponents()->UndockIfDocked();
    AddPlayer(hornet);
    hornet.GetComponents()->TryDockInUnit(source);
    PassengersScreen& screen = Open(hornet, &source);
    screen.ItemList->SetFirstSelectedItem(group);
    EXPECT_FALSE(screen.TryPickupPassengers());
    driver.Expect("Passenger Module not installed on current ship");
    // The refusal comes both as a false result and as a message box, which is closed before the
    // seat count is read.
    driver.Tap("OK");
    // no module: none aboard of no seats, shown as any other count
    driver.Expect("Seats taken:");
    driver.Expect("0 / 0");
}

// Two groups exist but one is picked up, so the single row shows that the screen lists those
// aboard and not those at the farm.
TEST_F(PassengersScreenTest, InSpaceADroppedGroupIsGone) {
    PassengerManager::CreatePassengerGroup(source, destination, false);
    Engine().passengerManager->PickupPassengers(*group, ship);
    ship.GetComponents()->UndockIfDocked();
    PassengersScreen& screen = Open(ship, nullptr);
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), 1u);  // the other one waits at the farm
    screen.ItemList->SetFirstSelectedItem(group);
    screen.EjectButton_Activated();
    EXPECT_TRUE(screen.ItemList->GetActiveItems().empty());
    // The row goes at once; the group itself is looked at after some frames have passed.
    driver.Wait(0.1f);
    EXPECT_FALSE(group);
}

// Pick up, follow the waypoint the pickup sets, dock at the destination: the fare is paid and the group leaves.
TEST_F(PassengersScreenTest, AGroupTakenToItsDestinationPaysItsFare) {
    // A destination in the ship's own sector, so the trip needs no passage through a gate.
    Unit& near = AddStation("Farm", home, farmers, {-900, 0, 0});
    PassengerManager::CreatePassengerGroup(source, near, false);
    Ref<PassengerGroup> local;
    for (const Ref<PassengerGroup>& waiting : source.GetComponents()->GetPassengerGroups())
        if (waiting->Destination == Ref(&near)) local = waiting;
    // Two groups wait at the farm, so the right one is found by its destination and not by its
    // place in the list.
    ASSERT_TRUE(local);
    PassengersScreen& screen = Open(ship, &source);
    screen.ItemList->SetFirstSelectedItem(local);
    // Read while the group surely exists, as it may be destroyed on arrival. A missing fare
    // becomes 0, which the check before the trip rejects.
    const int fare = local->GetCachedRevenueOrCalculate().value_or(0);
    screen.PickupButton->Click();
    driver.Wait(0.2f);
    EXPECT_EQ(local->GetCurrentUnit(), Ref(&ship));
    EXPECT_EQ(Engine().GetLocalPlayer()->GetCustomUnitWaypoint(), Ref(&near));
    ASSERT_GT(fare, 0);
    // Taken after the pickup, so that the trip alone accounts for the difference: 1000 credits and
    // a fare of 250 must end as 1250.
    const int credits = PlayerFaction().GetCredits();

    ship.GetComponents()->UndockIfDocked();
    StepFrames(2);
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(near));
    StepFrames(2);
    // Passes whether the group was destroyed on arrival or merely left the ship.
    EXPECT_FALSE(local && local->GetCurrentUnit() == Ref(&ship));
    EXPECT_EQ(PlayerFaction().GetCredits(), credits + fare);
    ASSERT_FALSE(PlayerFaction().GetRecentTransactions().empty());
    EXPECT_EQ(PlayerFaction().GetRecentTransactions().front().TransactionType, FactionTransactionType::PassengerFare);
}

// Dropping a group off leaves nothing chosen, so that a second tap on Drop off, as a finger taps twice, drops no other
// group: the list chose its first row by itself, another group aboard, and the button stood under the finger still.
TEST_F(PassengersScreenTest, ASecondTapOnDropOffLeavesTheOtherGroupsAboard) {
    PassengerManager::CreatePassengerGroup(source, destination, false);
    // A copy, so that the loop below does not walk the farm's own list while its groups move
    // aboard.
    const std::vector<Ref<PassengerGroup>> groups = source.GetComponents()->GetPassengerGroups();
    ASSERT_EQ(groups.size(), 2u);
    for (const Ref<PassengerGroup>& waiting : groups) Engine().passengerManager->PickupPassengers(*waiting, ship);
    ship.GetComponents()->UndockIfDocked();
    StepFrames(2);
    PassengersScreen& screen = Open(ship, nullptr);
    ASSERT_EQ(screen.ItemList->GetActiveItems().size(), 2u);
    driver.UseTouch(true);
    // The last row, so that the tap has to change the selection if the list has chosen its first
    // row by itself.
    const Ref<PassengerGroup> chosen = screen.ItemList->GetActiveItems().back();
    const Rect row = WidgetRect::Of(*screen.ItemList->GetActiveListItem(chosen)).GetScreenRect();
    // The row's y is turned round for Tap, which counts from the opposite edge.
    driver.Tap(Vector2{row.GetCentre().x, static_cast<float>(Screen::GetHeight()) - row.GetCentre().y});
    ASSERT_EQ(screen.ItemList->GetFirstSelectedItem(), chosen);
    // Located once, before the first tap, so that the second lands on the same spot even if the
    // button has gone from it.
    const Vector2 dropOff = driver.Locate("Drop off");
    driver.Tap(dropOff);
    // The ship is in space, so a destroyed group proves that the first tap worked; the count of 1
    // after the second proves that it did nothing more.
    ASSERT_FALSE(chosen);
    driver.Tap(dropOff);
    EXPECT_EQ(screen.ItemList->GetActiveItems().size(), 1u);
}

}  // namespace
