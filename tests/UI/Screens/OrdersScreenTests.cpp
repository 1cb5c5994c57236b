/*
 * Drives the orders screen of a fleet of two ships with real frames and input, then checks both
 * what the rows show and what the buttons do to the fleet. Queue fills the fleet's queue, Open
 * brings the screen up and hands back the one on display, and the running order is read from a row
 * of its own beside the queued ones. The layout tests change the resolution and interface size,
 * which are shared state, run the screen scaler after each change and put the values back at their
 * end. They use EXPECT throughout, as an ASSERT that fails returns from the test and would skip
 * that restore.
 */
#include <algorithm>
#include <tuple>

#include "Engine/Application/GameController.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/Command/OrdersHelper.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Npcs/NpcPilot.h"
#include "Engine/People/Person.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Input/Input.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Drawing/TextLayout.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/ScreenScaler.h"
#include "UI/Screens/MessageBox/MessageBoxScreen.h"
#include "UI/Screens/Orders/FleetOrderListItem.h"
#include "UI/Screens/Orders/OrdersScreen.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

// The members at the bottom are built in the order they are written, before the constructor's body
// runs: home must stay above fleet, whose ships are placed in it.
class OrdersScreenTest : public GameTest {
protected:
    OrdersScreenTest() {
        // The player flies a third ship, so the fleet under test keeps its two ships and its own
        // orders.
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }

    // Puts a move order to a position in home straight into the fleet's queue, past the screen and
    // its limit. The reference is good while the order lives; a test that expects the order to be
    // destroyed holds a Ref instead, which then tests false.
    MoveToOrder& Queue(Fleet& target, Vector3 position) {
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromSectorPosition(home, position);
        target.EnqueueOrder(order, false);
        return *order;
    }

    // The wait lets the screen come up before it is fetched: the result of As is dereferenced at
    // once, so the orders screen must be the current one by then.
    OrdersScreen& Open() {
        ScreenNavigatorExtensions::ShowOrdersScreen(fleet);
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<OrdersScreen>();
    }

    // The list can hold rows that are switched off, so its size is not the number on show; the
    // row's own active flag decides.
    static int ShownRows(const OrdersScreen& screen) {
        return static_cast<int>(std::ranges::count_if(screen.GetFleetOrderListItems(),
                                                      [](auto& row) { return row->GetObject().IsActiveSelf(); }));
    }

    Sector& home = AddSector("Home");
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {300, 0, 0}),
                             AddShip("HaulerA", home, PlayerFaction(), {400, 0, 0})});
    Driver driver{application};
};

// Ten orders, at x = 1000, 1100 and so on up to 1900, go in through Queue, so the refusal at the
// end comes from the button alone.
TEST_F(OrdersScreenTest, ShowsAtMostTheStackLimitOfQueuedRowsAndRefusesMore) {
    for (int index = 0; index < 10; ++index) Queue(fleet, {1000.f + index * 100, 0, 0});
    OrdersScreen& screen = Open();
    EXPECT_EQ(ShownRows(screen), Settings().MaxPlayerFleetStackedOrders);
    EXPECT_FALSE(screen.NoOrdersText->GetObject().IsActiveSelf());

    screen.NewOrderButtonClick();
    driver.Wait(0.3f);
    driver.Expect("Cannot stack any more orders");
}

// On a small screen at the largest interface, a ship's row gives its pilot's name the room before its cargo bar.
TEST_F(OrdersScreenTest, OnASmallScreenAShipsRowShowsItsPilotsWholeName) {
    GameController& game = *GameController::Instance();
    // Keeps the old size for the restore and sets 0, the largest interface, in one step.
    const float before = std::exchange(game.CanvasHeight01, 0.f);
    Screen::SetSize(800, 600);
    // Runs after both the resolution and the interface size are set, so that the screen opens laid
    // out for the two together.
    UIController::Instance()->screenScaler->ScaleScreens();
    for (const Ref<NpcPilot>& pilot : fleet.GetNpcPilots()) pilot->GetPerson()->CustomName = "Attilio Tosi";
    Open();
    int rows = 0;
    for (const Ref<OrdersScreenShipItem>& row : Scenes::FindComponents<OrdersScreenShipItem>()) {
        if (!row->Item || !row->GetObject().IsActive()) continue;
        ++rows;
        const Label& pilot = *row->PilotNameLabel;
        // The text may measure up to 1 / 0.8 = 1.25 times the label's width: in a label 100 wide,
        // 120 passes (96) and 130 fails (104).
        EXPECT_LE(pilot.MeasureWidth() * 0.8f, WidgetRect::Of(pilot).GetWidth()) << pilot.GetText();
    }
    // Shows that the loop checked both ships; with no row found, the checks inside it would pass
    // unseen.
    EXPECT_EQ(rows, 2);
    Screen::SetSize(1280, 720);
    game.CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

// A ship's row writes its whole name, class and own name, on a small screen at the default and the largest
// interface, taking a second line where one is too short; where there is room it keeps to one.
TEST_F(OrdersScreenTest, AShipsRowWritesItsWholeNameOnAnySize) {
    GameController& game = *GameController::Instance();
    const float before = game.CanvasHeight01;
    const char* names[] = {"Valiant Arbalest", "Proud Answer"};
    int named = 0;
    // The names are given before the screen opens; the remainder keeps the index inside the array
    // of two, whatever the number of ships.
    for (const Ref<Unit>& unit : fleet.GetUnits()) unit->GetComponents()->SetShipName(names[named++ % 2]);
    for (const auto& [width, height, interface, lines] :
         {std::tuple{800, 600, before, 2}, std::tuple{800, 600, 0.f, 2}, std::tuple{2560, 1080, before, 1}}) {
        Screen::SetSize(width, height);
        game.CanvasHeight01 = interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        Open();
        int rows = 0;
        for (const Ref<OrdersScreenShipItem>& row : Scenes::FindComponents<OrdersScreenShipItem>()) {
            if (!row->Item || !row->GetObject().IsActive()) continue;
            ++rows;
            const Label& name = *row->NameLabel;
            const Rect rect = WidgetRect::Of(name).GetScreenRect();
            const std::string shown = name.GetPlainText();
            std::string joined = shown;
            // A line break counts as the space it replaced, so a name on two lines still equals
            // the full name, while one that was cut short does not.
            std::replace(joined.begin(), joined.end(), '\n', ' ');
            EXPECT_EQ(joined, UnitExtensions::GetFriendlyName(*row->Item, false)) << width;
            // The name may be wider than its label as long as the strongest shrink brings it down
            // to the width, give or take half a unit.
            EXPECT_GE(WidgetRect::Of(name).GetWidth() + 0.5f, name.MeasureWidth() * TextLayout::StrongestShrink)
                << width << ": " << shown;
            EXPECT_GE(WidgetRect::Of(name).GetHeight() + 0.5f, name.MeasureHeight(rect.width))
                << width << ": " << shown;
            // The count of breaks plus one is the number of lines. The 2 given for 800 by 600 at
            // the default size is not compared unless that default is 0; there the name may take
            // one line or two.
            if (interface == 0.f || width > 800) {
                EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n') + 1, lines) << width << ": " << shown;
            }
            // the pilot's line below it stays inside the row
            const Rect pilot = WidgetRect::Of(*row->PilotNameLabel).GetScreenRect();
            const Rect whole = WidgetRect::Of(*row).GetScreenRect();
            EXPECT_TRUE(pilot.y + 0.5f >= whole.y && pilot.GetMax().y <= whole.GetMax().y + 0.5f) << width;
            // The two lines must not overlap, whichever has the lower y. With the name from 100 to
            // 130, a pilot's line that starts at 129.6 passes and one at 129.4 fails.
            EXPECT_TRUE(pilot.GetMax().y <= rect.y + 0.5f || pilot.y + 0.5f >= rect.GetMax().y) << width;
        }
        EXPECT_EQ(rows, 2) << width;
        // Leaves the screen so that the next size is seen on a new opening.
        UI::GetNavigator().TryNavigateBack();
        driver.Wait(0.3f);
    }
    Screen::SetSize(1280, 720);
    game.CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

// The fixture gives the fleet no orders, so opening the screen is the whole setup.
TEST_F(OrdersScreenTest, WithoutOrdersSaysSoAndCannotClear) {
    OrdersScreen& screen = Open();
    EXPECT_EQ(ShownRows(screen), 0);
    EXPECT_TRUE(screen.NoOrdersText->GetObject().IsActiveSelf());
    EXPECT_FALSE(screen.ActiveOrderListItem->GetObject().IsActiveSelf());
    EXPECT_FALSE(screen.ClearOrdersButton->IsInteractable());
}

// On a small screen, at any interface size, a queued order's row writes its whole description, taking a second line
// where one is too short.
TEST_F(OrdersScreenTest, OnASmallScreenAQueuedOrdersRowWritesItsWholeDescription) {
    home.Name = "Zarrenta's Narrows";
    for (const float x : {1000.f, 2000.f, 3000.f}) Queue(fleet, {x, 0, -1500});
    EngineKVO::Instance()->SetIsPaused(true);  // so that the queue stands
    GameController& game = *GameController::Instance();
    const float before = game.CanvasHeight01;
    Screen::SetSize(800, 600);
    for (const float interface : {0.f, 0.5f, 1.f}) {
        game.CanvasHeight01 = interface;
        UIController::Instance()->screenScaler->ScaleScreens();
        int rows = 0;
        // The range is evaluated once, so the screen opens once for each size and not for each
        // row.
        for (const Ref<FleetOrderListItem>& row : Open().GetFleetOrderListItems()) {
            if (!row->GetObject().IsActive()) continue;
            ++rows;
            const Label& words = *row->OrderLabel;
            const Rect rect = WidgetRect::Of(words).GetScreenRect();
            SCOPED_TRACE(Format("{0} at interface size {1}", words.GetPlainText(), interface));
            // Wrapping is demanded just where the words are too long for one line. The width of
            // 1e6 gives the height without wrapping: words 260 wide in a label of 200 must measure
            // taller at 200 than at 1e6.
            if (words.MeasureText(words.GetPlainText()) > WidgetRect::Of(words).GetWidth() + 0.5f) {
                EXPECT_GT(words.MeasureHeight(WidgetRect::Of(words).GetWidth()), words.MeasureHeight(1e6f));
            }
            EXPECT_GE(WidgetRect::Of(words).GetHeight() + 0.5f, words.MeasureHeight(WidgetRect::Of(words).GetWidth()));
            EXPECT_LE(rect.GetMax().y, WidgetRect::Of(*row).GetScreenRect().GetMax().y + 0.5f);
        }
        // Two and not three, as one of the orders may have become the running one, which has a row
        // of its own.
        EXPECT_GE(rows, 2) << interface;
        UI::GetNavigator().TryNavigateBack();
        driver.Wait(0.3f);
    }
    EngineKVO::Instance()->SetIsPaused(false);
    Screen::SetSize(1280, 720);
    game.CanvasHeight01 = before;
    UIController::Instance()->screenScaler->ScaleScreens();
}

// Follows three orders: the first runs, the second and third wait. Deleting row 1 destroys the
// third; deleting the running one then brings up the second and empties the queue.
TEST_F(OrdersScreenTest, DeletingTheRunningOrderKeepsTheQueueAndAQueuedOneLeavesIt) {
    Queue(fleet, {3000, 0, 0});
    MoveToOrder& second = Queue(fleet, {-3000, 0, 0});
    Ref<MoveToOrder> third = Queue(fleet, {0, 0, 3000});
    // Takes the first order out of the queue, which leaves the two rows and the "+2 more" checked
    // below.
    fleet.AssignNextOrder();
    OrdersScreen& screen = Open();
    ASSERT_EQ(ShownRows(screen), 2);
    EXPECT_TRUE(screen.ActiveOrderListItem->GetObject().IsActiveSelf());
    EXPECT_THAT(OrdersHelper::GetOrdersTextAndFleetStatus(&fleet, &PlayerFaction()), testing::EndsWith(" (+2 more)"));

    screen.GetFleetOrderListItems()[1]->DeleteButtonClick();
    driver.Wait(0.1f);
    EXPECT_FALSE(third);
    EXPECT_THAT(fleet.OrderQueue, testing::ElementsAre(Ref(second)));

    screen.ActiveOrderListItem->DeleteButtonClick();
    driver.Wait(0.5f);
    ASSERT_TRUE(fleet.GetActiveOrder());  // the next in the queue starts at once
    EXPECT_EQ(fleet.GetActiveOrder()->GetFleetOrder(), Ref(second));
    EXPECT_TRUE(fleet.OrderQueue.empty());
    EXPECT_THAT(OrdersHelper::GetOrdersTextAndFleetStatus(&fleet, &PlayerFaction()),
                testing::Not(testing::HasSubstr("more)")));
}

TEST_F(OrdersScreenTest, TheLeaderComesFirstWhateverItsRating) {
    // Asked of the fleet rather than taken to be the ship added first, so the check follows the
    // fleet's own choice.
    const Ref<Unit> leader = fleet.GetLeaderUnit();
    OrdersScreen& screen = Open();
    ASSERT_EQ(screen.ShipList->GetTotalItemCount(), 2);
    EXPECT_EQ(screen.ShipList->GetActiveItems().front(), leader);
}

TEST_F(OrdersScreenTest, ClosesWhenTheFleetIsGone) {
    OrdersScreen& screen = Open();
    // Closing may destroy the screen, so it is watched through a Ref: both a destroyed screen and
    // one that is no longer current pass.
    Ref<OrdersScreen> shown = screen;
    fleet.DestroyPilotsAndShips();
    driver.Wait(0.5f);
    EXPECT_FALSE(shown && shown->IsCurrentScreen());
}

// The rows are handed the orders anew each second: when the running order ends, each order steps up a row, so a
// finger on a row's Delete as that happens deletes nothing; the lift does not delete the order that came under it.
TEST_F(OrdersScreenTest, AFingerOnDeleteAsTheOrdersStepUpDeletesNothing) {
    // Functions rather than buttons, because the screen is opened anew in each pass and its button
    // can be looked up only then.
    const std::vector<std::pair<std::string, std::function<Ref<Component>(OrdersScreen&)>>> rows{
        {"running", [](OrdersScreen& screen) -> Ref<Component> { return screen.ActiveOrderListItem->DeleteButton; }},
        {"queued",
         [](OrdersScreen& screen) -> Ref<Component> { return screen.GetFleetOrderListItems()[0]->DeleteButton; }},
    };
    driver.UseTouch(true);
    for (const auto& [name, deleteOf] : rows) {
        // The pass before ends with an order still running, which would otherwise take the place
        // of the first one queued here.
        fleet.ClearOrders();
        for (int index = 0; index < 3; ++index) Queue(fleet, {3000.f + index * 1000, 0, 0});
        OrdersScreen& screen = Open();
        driver.Wait(0.1f);
        ASSERT_TRUE(fleet.GetActiveOrder()) << name;
        ASSERT_EQ(fleet.OrderQueue.size(), 2u) << name;
        // Taken once, before the rows change: press, lift and the later tap all use this spot,
        // whatever order lies there by then.
        const Vector2 finger = WidgetRect::Of(*deleteOf(screen)).GetScreenRect().GetCentre();
        Input::Post(PointerInput{PointerPhase::Down, {true, 0, finger}});
        driver.Wait(0.1f);
        fleet.GetActiveOrder()->SafeDestroy();  // the running order ends, and the next one runs
        // Longer than the second between two refreshes, so the rows are handed their new orders
        // while the finger is still down.
        driver.Wait(1.3f);
        Input::Post(PointerInput{PointerPhase::Up, {true, 0, finger}});
        driver.Wait(0.1f);
        EXPECT_TRUE(fleet.GetActiveOrder()) << name;
        // Of three orders one ended, one runs and one waits. Had the lift deleted either of the
        // last two, the queue would be empty.
        EXPECT_EQ(fleet.OrderQueue.size(), 1u) << name;
        // Tap counts y from the opposite edge to the posted input: on a screen 720 high, 200
        // becomes 520.
        driver.Tap(Vector2{finger.x, static_cast<float>(Screen::GetHeight()) - finger.y});  // a new tap deletes
        // Holds for both rows: deleting the running order starts the one that waited, and deleting
        // the queued one removes it.
        EXPECT_TRUE(fleet.OrderQueue.empty()) << name;
        screen.NavigateBack();
        driver.Wait(0.3f);
    }
}

}  // namespace
