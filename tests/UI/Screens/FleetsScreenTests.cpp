/*
 * Checks the fleets screen's list, its rows, its sorting and the actions it offers for a
 * selection, along with the distance ordering in FleetsHelper. Most tests place fleets first, then
 * open the screen and work on its list, sorter or buttons directly; the distance test needs no
 * screen. Expected lists hold Ref handles, which compare by fleet. The player's own ship is in no
 * fleet, so it adds no row.
 */
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/FleetsHelper.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/Lists/SectorFilter.h"
#include "UI/Controls/Units/UnitConditionControllerUI.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoUsageSlider.h"
#include "UI/Screens/Fleets/FleetListItem.h"
#include "UI/Screens/Fleets/FleetsScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

class FleetsScreenTest : public GameTest {
protected:
    FleetsScreenTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }

    // Takes the sector as well, because the distance test spreads its fleets over several.
    Fleet& Pair(Sector& sector, Vector3 position) {
        return AddFleet({AddShip("HornetA", sector, PlayerFaction(), position),
                         AddShip("HornetA", sector, PlayerFaction(), position + Vector3(70, 0, 0))});
    }

    // The callback hands the screen an empty sector filter as it is shown, so the tests do not
    // depend on a filter chosen elsewhere. The wait comes before the navigator is asked for the
    // current screen.
    FleetsScreen& Open() {
        ScreenNavigatorExtensions::ShowFleetsScreen([](FleetsScreen& screen) { screen.SetSectorFilter({}); });
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<FleetsScreen>();
    }

    Sector& home = AddSector("Home");
    Driver driver{application};
};

TEST_F(FleetsScreenTest, ListsFleetsOfOneShipOnlyWhileAskedTo) {
    Fleet& pair = Pair(home, {500, 0, 0});
    Fleet& single = AddFleet({AddShip("HornetA", home, PlayerFaction(), {900, 0, 0})});
    FleetsScreen& screen = Open();
    // The toggle is set explicitly both ways, so its starting state does not matter. With both
    // fleets listed their order is left open, as this test is not about sorting.
    screen.ShowSingleShipsToggle->SetOn(false);
    EXPECT_THAT(screen.FleetsList->GetActiveItems(), testing::ElementsAre(Ref(pair)));
    screen.ShowSingleShipsToggle->SetOn(true);
    EXPECT_THAT(screen.FleetsList->GetActiveItems(), testing::UnorderedElementsAre(Ref(pair), Ref(single)));
}

// A row names the fleet, or its only ship, says where it is and what it does, and lines its ships' icons up beside the
// cargo gauge, however few they are, each ship's condition ring within its own icon so that neighbouring rings never
// cross.
TEST_F(FleetsScreenTest, ARowNamesTheFleetAndKeepsItsShipsBesideTheCargo) {
    Fleet& pair = Pair(home, {500, 0, 0});
    Fleet& single = AddFleet({AddShip("HornetA", home, PlayerFaction(), {900, 0, 0})});
    FleetsScreen& screen = Open();
    for (Fleet* fleet : {&pair, &single}) {
        SCOPED_TRACE(fleet->GetFriendlyName(true));
        const Ref<FleetListItemWrapper> row =
            screen.FleetsList->GetActiveListItem(Ref(*fleet)).As<FleetListItemWrapper>();
        ASSERT_TRUE(row);
        FleetListItem& item = *row->ListItemDisplay;
        EXPECT_FALSE(item.NameLabel->GetText().empty());
        EXPECT_EQ(item.LocationLabel->GetText(), "Home");
        // Neither fleet was given an order, so the row must show its idle sign.
        EXPECT_TRUE(item.IdleGraphic->GetObject().IsActive());
        std::vector<Rect> icons;
        for (const Ref<FleetListItemShipIcon>& icon : item.ShipIcons) {
            // The row holds icon slots beyond those in use; inactive ones are skipped, so the
            // count below can be compared with the fleet's ships.
            if (!icon->GetObject().IsActive()) continue;
            const Rect at = WidgetRect::Of(*icon).GetScreenRect();
            const Rect ring = WidgetRect::Of(*icon->ConditionControllerUI).GetScreenRect();
            EXPECT_GE(ring.x, at.x - 0.5f);
            EXPECT_LE(ring.GetMax().x, at.GetMax().x + 0.5f);
            icons.push_back(at);
        }
        // An ASSERT, because front() and back() below need at least one icon.
        ASSERT_EQ(icons.size(), fleet->GetShips().size());
        const Rect cargo = WidgetRect::Of(*item.CargoUsage).GetScreenRect();
        EXPECT_LT(cargo.x - icons.back().GetMax().x, 20);  // no empty slots between them
        // The icons run from left to right: the first starts no further left than the end of the
        // name, and the last ends within 20 pixels of the cargo gauge.
        EXPECT_GE(icons.front().x, WidgetRect::Of(*item.NameLabel).GetScreenRect().GetMax().x);
    }
}

// A jump counts as 20000. Far is two jumps from Home, giving 40000 whatever the position inside
// the sector, and the unconnected Lost counts as 999 jumps. In the same sector the plain distance
// is used: the ships stand at 3000 and 3070, so 3035 with a tolerance of 40 accepts either ship or
// their middle.
TEST_F(FleetsScreenTest, DistanceCountsJumpsBeforeMetres) {
    Sector& near = AddSector("Near");
    Sector& far = AddSector("Far");
    Sector& lost = AddSector("Lost");
    Connect(home, near);
    Connect(near, far);
    Fleet& there = Pair(far, {10, 0, 0});
    Fleet& nowhere = Pair(lost, {10, 0, 0});
    Fleet& here = Pair(home, {3000, 0, 0});
    EXPECT_FLOAT_EQ(FleetsHelper::GetDistanceOfFleetFromLocalUnit(there, home, {}), 40000);
    EXPECT_FLOAT_EQ(FleetsHelper::GetDistanceOfFleetFromLocalUnit(nowhere, home, {}), 999 * 20000.f);
    EXPECT_NEAR(FleetsHelper::GetDistanceOfFleetFromLocalUnit(here, home, {}), 3035, 40);
    // The fleets were created in the order there, nowhere, here, so this result cannot come from
    // creation order.
    EXPECT_THAT(FleetsHelper::GetOrderedPlayerFleets(false), testing::ElementsAre(Ref(here), Ref(there), Ref(nowhere)));
}

TEST_F(FleetsScreenTest, SortingByOrderDescendingPutsBusyFleetsFirst) {
    Fleet& idle = Pair(home, {500, 0, 0});
    Fleet& busy = Pair(home, {900, 0, 0});
    const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
    order->Target = SectorTarget::FromSectorPosition(home, {4000, 0, 0});
    busy.EnqueueOrder(order, false);
    // Queuing alone is followed by an explicit assignment, so the fleet has a current order by the
    // time the screen is opened.
    busy.AssignNextOrder();
    FleetsScreen& screen = Open();
    screen.ListSorter->SortMode = FleetsSortMode::Order;
    screen.ListSorter->SortOrder = Sort::Descending;
    // Applied once mode and direction are both set. The idle fleet was created first, so the
    // expected order is the reverse of creation.
    screen.ListSorter->Apply();
    EXPECT_THAT(screen.FleetsList->GetActiveItems(), testing::ElementsAre(Ref(busy), Ref(idle)));
}

TEST_F(FleetsScreenTest, ActionsFollowTheSelection) {
    Fleet& first = Pair(home, {500, 0, 0});
    Fleet& second = AddFleet({AddShip("HornetA", home, PlayerFaction(), {900, 0, 0})});
    FleetsScreen& screen = Open();
    screen.FleetsList->SetSelectedItems({first});
    EXPECT_TRUE(screen.OrdersButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(screen.ShowRenameFleetButton());
    EXPECT_TRUE(screen.ShowSplitFleetButton());

    // Switched on before two fleets are selected together. Orders, renaming and cargo are then
    // withdrawn, while disbanding is still offered for the group.
    screen.FleetsList->IsMultiSelectEnabled = true;
    screen.FleetsList->SetSelectedItems({first, second});
    EXPECT_FALSE(screen.OrdersButton->GetObject().IsActiveSelf());
    EXPECT_FALSE(screen.ShowRenameFleetButton());
    EXPECT_FALSE(screen.ShowFleetCargoButton());
    EXPECT_FALSE(screen.ShowSplitFleetButton());  // the second has one ship
    EXPECT_TRUE(screen.ShowDisbandFleetButton());
}

TEST_F(FleetsScreenTest, SplittingKeepsTheOldFleetsAndSelectsTheNewOnes) {
    Fleet& first = Pair(home, {500, 0, 0});
    Fleet& second = Pair(home, {900, 0, 0});
    // A ship outside any fleet, close to the second pair; splitting must leave it out of the
    // count.
    AddShip("HornetA", home, PlayerFaction(), {1100, 0, 0});
    FleetsScreen& screen = Open();
    screen.FleetsList->IsMultiSelectEnabled = true;
    screen.FleetsList->SetSelectedItems({first, second});
    screen.SplitFleetButtonClick();
    // Two pairs split into single ships make four fleets: the two old ones, each keeping a ship,
    // and two new ones. All four end up selected, so the first is still among them.
    EXPECT_EQ(screen.FleetsList->GetSelectedItemCount(), 4);
    EXPECT_TRUE(screen.FleetsList->IsItemSelected(first));
}

}  // namespace
