#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Orders/PatrolOrderCreatorScreen.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class PatrolEditorTest : public GameTest {
protected:
    PatrolEditorTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }
    PatrolOrderCreatorScreen& Editor() { return *UI::GetNavigator().GetCurrentScreen().As<PatrolOrderCreatorScreen>(); }

    Sector& home = AddSector("Home");
    Driver driver{application};
};

// Waypoints drawn by taps become the numbered route; confirming gives the fleet a patrol that it flies.
TEST_F(PatrolEditorTest, TappedWaypointsBecomeAPatrol) {
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0}), AddShip("HornetA", home, PlayerFaction(), {370, 0, 0})});
    int issued = 0;
    ScreenNavigatorExtensions::ShowNewFleetOrderScreen(fleet, [&] {
        ++issued;
        if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen()) UI::GetNavigator().NavigateBackTo(*root);
    }, true);
    driver.Wait(0.3f);
    driver.Tap("Combat");
    driver.Tap("Patrol...");
    driver.Wait(0.5f);
    PatrolOrderCreatorScreen& editor = Editor();
    driver.Tap(Vector2(300, 250));
    driver.Tap(Vector2(600, 450));
    ASSERT_EQ(editor.GetRoute().size(), 2u);
    EXPECT_EQ(editor.GetRoute()[0].sector, Ref(home));
    driver.Tap("Patrol");
    driver.Wait(0.5f);
    EXPECT_EQ(issued, 1);
    ASSERT_TRUE(fleet.GetActiveOrder());
    EXPECT_EQ(fleet.GetActiveOrder()->GetFleetOrder()->GetOrderType(), FleetOrderType::Patrol);
}

TEST_F(PatrolEditorTest, TheRouteStopsAtSixtyFourWaypoints) {
    ScreenNavigatorExtensions::ShowPatrolOrderCreatorScreen([&](PatrolOrderCreatorScreen& editor) { editor.SelectSector(home); });
    driver.Wait(0.3f);
    PatrolOrderCreatorScreen& editor = Editor();
    for (int index = 0; index < 64; ++index) editor.AddPatrolNode(SectorTarget::FromSectorPosition(home, {10.f * index, 0, 0}));
    driver.Tap(Vector2(300, 250));
    driver.Expect("Maximum number of waypoints reached");
    EXPECT_EQ(editor.GetRoute().size(), 64u);
}

}  // namespace
