/*
 * Plays the new fleet order screen against a running game and checks what comes out of it: button
 * states, the order a fleet ends up with, the faction's credits, or ships really moving cargo and
 * themselves. The fixture supplies one sector, a player ship and a driver that taps labels or
 * screen points. A flow opens the screen for a ship, fleet or target, goes through picker screens,
 * and ends in a callback that returns to the root screen. Waits stand between the steps because a
 * screen has to be up before the next tap or lookup can reach it.
 */
#include <set>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveMineOrder.h"
#include "Engine/Fleets/ActiveOrders/ActiveSellCargoOrder.h"
#include "Engine/Fleets/Command/NewOrderTarget.h"
#include "Engine/Fleets/FleetOrders/AttackOrders.h"
#include "Engine/Fleets/FleetOrders/MaintenanceOrders.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Fleets/FleetOrders/PropertyOrders.h"
#include "Engine/Fleets/FleetOrders/TradeOrders.h"
#include "Engine/Sectors/SectorTarget.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Content/Content.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Hud/HudQuickMsg.h"
#include "UI/Screens/Orders/FleetOrderListItem.h"
#include "UI/Screens/Orders/NewFleetOrderScreen.h"
#include "UI/Screens/Orders/OrderButtons.h"
#include "UI/Screens/Orders/OrdersScreen.h"
#include "UI/Screens/SectorMap/SectorMapForm.h"
#include "UI/UI.h"
#include "UI/UIController.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class NewFleetOrderScreenTest : public GameTest {
protected:
    // The body can use `home` and `driver` although they are declared at the end of the class:
    // members are initialised in declaration order before the body runs, so the sector exists
    // first and the driver second.
    NewFleetOrderScreenTest() {
        AddPlayer(AddShip("HornetA", home, PlayerFaction()));
        driver.Wait(0.3f);
    }

    Unit& Ship(Vector3 position) { return AddShip("HornetA", home, PlayerFaction(), position); }
    // Ships stand 70 apart along x, so three ships from x = 300 are at 300, 370 and 440. Leave
    // that much room when placing something else on the same line.
    Fleet& FleetOf(int ships, Vector3 position) {
        std::vector<Ref<Unit>> units;
        for (int index = 0; index < ships; ++index) units.push_back(Ship(position + Vector3(70.f * index, 0, 0)));
        return AddFleet(units);
    }
    // Only puts the order in the fleet's queue. The caller starts it with AssignNextOrder, which
    // lets a test choose between a waiting order and an active one.
    static MoveToOrder& Queue(Fleet& fleet, Sector& sector, Vector3 position) {
        const Ref<MoveToOrder> order = NewSceneObject<MoveToOrder>();
        order->Target = SectorTarget::FromSectorPosition(sector, position);
        fleet.EnqueueOrder(order, false);
        return *order;
    }
    // Opens a ship's order screen, whose end goes back to the root screen and is counted in `issued`, and picks a
    // station from its build list.
    void PickStationToBuild(Unit& ship, const UnitClass& station, int& issued) {
        // The callback keeps a reference to the caller's counter, so that variable must outlive
        // the flow. Going back to the root here is what closes the screens still open when the
        // flow ends.
        Screens::ShowNewFleetOrderScreen(
            ship,
            [&issued] {
                ++issued;
                if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                    UI::GetNavigator().NavigateBackTo(*root);
            },
            true);
        driver.Wait(0.5f);
        driver.Tap("Special");
        driver.Tap("Build station...");
        driver.Tap(station.GetClassAndSeriesName(false));
    }
    // Valid only while the order screen is the current one. Once a picker has opened or the flow
    // has ended, the cast no longer matches what is on top.
    NewFleetOrderScreen& Current() { return *UI::GetNavigator().GetCurrentScreen().As<NewFleetOrderScreen>(); }
    // Finds a button by its kind and not by its label, so it works without opening a tab. An
    // unknown kind throws, which fails the test at once, since a reference cannot stand for "not
    // found".
    OrderButton& Button(std::string_view kind) {
        for (const Ref<OrderButton>& button : Current().GetOrderButtons())
            if (button->GetKindName() == kind) return *button;
        throw std::runtime_error("no such button");
    }

    Sector& home = AddSector("Home");
    Driver driver{application};
};

TEST_F(NewFleetOrderScreenTest, TheTitleNamesUpToThreeOfOneKind) {
    // GetFleetNameText is static and needs just the target, so the titles are checked without
    // opening a screen.
    const auto title = [](std::shared_ptr<NewOrderTarget> target) {
        return NewFleetOrderScreen::GetFleetNameText(*target);
    };
    Fleet& first = FleetOf(2, {0, 0, 500});
    Fleet& second = FleetOf(2, {0, 0, 900});
    Unit& a = Ship({500, 0, 0});
    Unit& b = Ship({600, 0, 0});
    Unit& c = Ship({700, 0, 0});
    Unit& d = Ship({800, 0, 0});
    // Only two things are picked, so it is the mix that gives the general title and not the
    // number: the first ship belongs to a fleet and the second is alone.
    EXPECT_EQ(title(NewOrderTarget::CreateFromUnits({first.GetUnits()[0], a})), "[Multiple targets]");
    // Four lone ships are one over the limit of three, so the names give way to a general label.
    // Two ships, below, are still named one after the other with a comma between.
    EXPECT_EQ(title(NewOrderTarget::CreateFromUnits({a, b, c, d})), "[Multiple ships]");
    EXPECT_EQ(title(NewOrderTarget::CreateFromUnits({a, b})),
              UnitExtensions::GetFriendlyName(a) + ", " + UnitExtensions::GetFriendlyName(b));
    EXPECT_EQ(
        title(NewOrderTarget::CreateFromFleets({first, second, FleetOf(2, {0, 0, -500}), FleetOf(2, {0, 0, -900})})),
        "[Multiple fleets]");
    EXPECT_EQ(title(NewOrderTarget::CreateFromFleets({first, second})),
              first.GetFriendlyName(true) + ", " + second.GetFriendlyName(true));
}

// A lone ship, New order, Move to, its sector, a position: the pickers close, and the ship has a pilot and a fleet
// and flies there.
TEST_F(NewFleetOrderScreenTest, MovingALoneShipThroughBothMapsGivesItAFleetThatFlies) {
    Unit& lone = Ship({300, 0, 0});
    int issued = 0;
    Screens::ShowNewFleetOrderScreen(
        lone,
        [&] {
            ++issued;
            if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                UI::GetNavigator().NavigateBackTo(*root);
        },
        true);
    driver.Wait(0.5f);
    driver.Tap("Move to...");
    // No sector is tapped before this, so the sector map must open with one already selected. This
    // Confirm accepts it and brings up the position map.
    driver.Tap("Confirm");
    driver.Wait(0.5f);
    // A screen point and not a label, because a free position in the sector has no text to tap.
    // The second Confirm then accepts that position.
    driver.Tap(Vector2(900, 250));
    driver.Tap("Confirm");
    driver.Wait(0.5f);

    // Exactly one call: zero would mean the flow never ended, and two that both closing the
    // pickers and giving the order had reported it.
    EXPECT_EQ(issued, 1);
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(lone);
    ASSERT_TRUE(fleet);
    ASSERT_TRUE(fleet->GetActiveOrder());
    EXPECT_TRUE(fleet->GetActiveOrder()->GetFleetOrder().Is<MoveToOrder>());
    // Taken after the order was given, so the distance covers only the three seconds that follow.
    // More than 20 units shows that the ship is under way and does not merely hold an order.
    const Vector3 start = lone.GetSectorPosition();
    driver.Wait(3);
    EXPECT_GT(glm::distance(lone.GetSectorPosition(), start), 20);
}

// Notices stand under the header over the flight view, in its upper half.
TEST_F(NewFleetOrderScreenTest, QuickMessagesStandInTheUpperHalfOverTheFlightView) {
    HudQuickMsg& messages = *UIController::Instance()->QuickMsg;
    // Clears first so that the count starts from nothing, then fills the list to its maximum, the
    // case in which the rows reach furthest. ASSERT_TRUE may stand here because the lambda returns
    // void.
    const auto showAll = [&] {
        messages.ClearMessages();
        for (int index = 0; index < messages.GetMaxShownMessages(); ++index)
            messages.AddMessage("Targetted by a ship " + std::to_string(index));
        ASSERT_TRUE(StepUntil([&] { return messages.GetShownMessageCount() == messages.GetMaxShownMessages(); }, 2));
        // The count can be right before the rows have their final places, so two more frames pass
        // before the rectangles are read.
        StepFrames(2);
    };
    const auto rows = [&] {
        std::vector<Rect> shown;
        // Rows that are not in use can stay in the list as inactive objects. Their rectangles say
        // nothing about what the player sees, so they are left out.
        for (const Ref<QuickMsgUI>& row : messages.MessageItems)
            if (row->GetObject().IsActive()) shown.push_back(WidgetRect::Of(*row).GetScreenRect());
        return shown;
    };

    showAll();
    const float screenTop = static_cast<float>(Screen::GetHeight());
    // The minimum is the lower edge, so a row must lie wholly above the middle. On a screen 1080
    // high, a row from 530 to 560 fails although its centre is above 540.
    for (const Rect& row : rows()) EXPECT_GT(row.GetMin().y, screenTop / 2);  // y is up: the upper half
}

TEST_F(NewFleetOrderScreenTest, ButtonsThatCannotActGoBehindThoseThatCan) {
    Screens::ShowNewFleetOrderScreen(FleetOf(2, {300, 0, 0}), {}, true);
    driver.Wait(0.3f);
    // The sibling index is the place among the parent's children, so a lower number comes earlier
    // in the list.
    const auto index = [](OrderButton& button) { return button.GetObject().GetSiblingIndex(); };
    OrderButton& cannot = Button("MoveToMyTargetOrderButton");  // there is no target
    OrderButton& can = Button("ExploreSectorOrderButton");
    EXPECT_FALSE(cannot.GetButton()->IsInteractable());
    EXPECT_TRUE(can.GetButton()->IsInteractable());
    EXPECT_LT(index(can), index(cannot));
}

// Each button of the screen is one kind of order, and those that act on the player's own ship find it.
TEST_F(NewFleetOrderScreenTest, EveryButtonIsOneKindAndTheOnesForMeFindMyShip) {
    Screens::ShowNewFleetOrderScreen(FleetOf(2, {300, 0, 0}), {}, true);
    driver.Wait(0.3f);
    // A set drops repeats, so its size equals the number of buttons only if no two share a kind.
    // With two alike among ten buttons it would hold nine.
    std::set<std::string_view> kinds;
    for (const Ref<OrderButton>& button : Current().GetOrderButtons()) {
        EXPECT_FALSE(button->GetKindName().empty()) << button->GetObject().GetName();
        kinds.insert(button->GetKindName());
    }
    EXPECT_EQ(kinds.size(), Current().GetOrderButtons().size());

    // The player's unit is the ship the fixture's constructor added, not one of the fleet the
    // screen is opened for.
    const Ref<Unit> me = EngineKVO::Instance()->GetPlayerUnit();
    ASSERT_TRUE(me);
    for (const char* kind : {"DockWithMeOrderButton", "FollowMeOrderButton", "ProtectMeOrderButton"})
        EXPECT_EQ(Button(kind).GetTargetUnit(), me) << kind;
    EXPECT_TRUE(Button("FollowMeOrderButton").ShouldBeInteractable());
    EXPECT_FALSE(Button("DockAtMyStationOrderButton").GetTargetUnit());  // my ship is in flight
    EXPECT_FALSE(Button("DockAtMyStationOrderButton").ShouldBeInteractable());
    EXPECT_FALSE(Button("FollowMyTargetOrderButton").GetTargetUnit());  // and has no target
}

TEST_F(NewFleetOrderScreenTest, StackingAppendsAndStartsAnIdleFleetWhileReplacingDoesNot) {
    Fleet& busy = FleetOf(2, {300, 0, 0});
    Queue(busy, home, {3000, 0, 0});
    // Takes the move out of the queue and makes it active. The queue is then empty, so a size of
    // one later on can only be the stacked order.
    busy.AssignNextOrder();
    Screens::ShowNewFleetOrderScreen(busy, {}, true);
    driver.Wait(0.3f);
    // Calls the button's handler directly, so no tab has to be opened as it would for a tap. The
    // last argument of the call that opened the screen was true, which means stacking: the move
    // stays active and the new order waits behind it.
    Button("ExploreOrderButton").ButtonClick();
    EXPECT_EQ(busy.OrderQueue.size(), 1u);
    EXPECT_TRUE(busy.GetActiveOrder()->GetFleetOrder().Is<MoveToOrder>());

    // With false the order replaces what the fleet had. The waiting order goes, so the queue falls
    // from one to zero, and the active order is no longer the move.
    Screens::ShowNewFleetOrderScreen(busy, {}, false);
    driver.Wait(0.3f);
    Button("ExploreOrderButton").ButtonClick();
    EXPECT_TRUE(busy.OrderQueue.empty());
    ASSERT_TRUE(busy.GetActiveOrder());
    EXPECT_FALSE(busy.GetActiveOrder()->GetFleetOrder().Is<MoveToOrder>());

    // A stacked order on a fleet with nothing to do must not just sit in the queue: no earlier
    // order will finish and bring it up, so it has to become active at once.
    Fleet& idle = FleetOf(2, {300, 0, 900});
    Screens::ShowNewFleetOrderScreen(idle, {}, true);
    driver.Wait(0.3f);
    Button("ExploreOrderButton").ButtonClick();
    EXPECT_TRUE(idle.GetActiveOrder());
}

TEST_F(NewFleetOrderScreenTest, ALastOrderThatTakesNoOtherDisablesEveryButton) {
    Fleet& fleet = FleetOf(2, {300, 0, 0});
    Fleet& other = FleetOf(2, {300, 0, 900});
    const Ref<JoinFleetOrder> join = NewSceneObject<JoinFleetOrder>();
    join->TargetFleet = other;
    // The join order is queued and never started, so the buttons must look at the last order in
    // the queue and not only at the active one.
    fleet.EnqueueOrder(join, false);
    Screens::ShowNewFleetOrderScreen(fleet, {}, false);
    driver.Wait(0.3f);
    // Asks the button's own rule and not the state of its widget, so the result does not depend on
    // when the widget was last refreshed. The rule holds even though the screen was opened to
    // replace orders.
    for (const Ref<OrderButton>& button : Current().GetOrderButtons()) EXPECT_FALSE(button->ShouldBeInteractable());
}

// A fleet can be merged into while its ships and the target's units come to eight at most. The target's units hold
// the ships picked one by one and again every ship of their fleets, so three ships picked from a fleet count six.
TEST_F(NewFleetOrderScreenTest, MergeCandidatesCountTheTargetsUnitsAsItListsThem) {
    Fleet& three = FleetOf(3, {300, 0, 0});
    Fleet& two = FleetOf(2, {300, 0, 900});
    Fleet& five = FleetOf(5, {300, 0, -900});
    // Here only to be turned down: 3 + 6 = 9 is over the limit of eight.
    Fleet& six = FleetOf(6, {900, 0, 0});
    const auto candidates = [&](std::shared_ptr<NewOrderTarget> target) {
        Screens::ShowNewFleetOrderScreen(std::move(target), {}, true);
        driver.Wait(0.3f);
        // Reads the target back from the button, because the one passed in was moved into the
        // screen. This also checks the target that the button really works with.
        return OrderButtons::GetMergeFleetTargets(*Button("MergeWithFleetOrderButton").GetOrderTarget());
    };
    // Three ships leave room for five: 3 + 2 = 5 and 3 + 5 = 8 pass. The fleet itself would also
    // fit by number, 3 + 3 = 6, so it is left out for being the one that merges.
    EXPECT_THAT(candidates(NewOrderTarget::CreateFromFleets(three)),
                testing::UnorderedElementsAre(Ref(two), Ref(five)));
    // The same ships picked singly count six, which leaves room for two: 6 + 2 = 8 passes, while 6
    // + 5 = 11 does not.
    EXPECT_THAT(candidates(NewOrderTarget::CreateFromUnits(three.GetUnits())), testing::ElementsAre(Ref(two)));
    (void)six;
}

// Build station: the price leaves the purse when the order is given and comes back when it is deleted. A ship that
// was lost while the maps were open gives no order and costs nothing, and the order screen still hears the end.
TEST_F(NewFleetOrderScreenTest, ABuildStationOrderPaysAtOnceAndRefundsWhenDeletedAndALostShipCostsNothing) {
    UnitClass& farm = *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Stations/Farm");
    PlayerFaction().SetCredits(farm.SaleCost * 3);
    const int credits = PlayerFaction().GetCredits();
    // Runs the whole flow for one ship and returns how often its end was reported. `beforePlacing`
    // runs when the sector has been accepted and the position map is open, the last moment at
    // which the world can change before the order is given.
    const auto order = [&](Unit& ship, const std::function<void()>& beforePlacing) {
        int issued = 0;
        PickStationToBuild(ship, farm, issued);
        driver.Tap("Confirm");
        driver.Wait(0.5f);
        beforePlacing();
        driver.Tap(Vector2(900, 250));
        driver.Tap("Confirm");
        driver.Wait(0.5f);
        return issued;
    };

    Unit& builder = AddShip("HaulerA", home, PlayerFaction(), {300, 0, 0});
    EXPECT_EQ(order(builder, [] {}), 1);
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(builder);
    ASSERT_TRUE(fleet && fleet->GetActiveOrder());
    EXPECT_TRUE(fleet->GetActiveOrder()->GetFleetOrder().Is<BuildStationOrder>());
    EXPECT_EQ(PlayerFaction().GetCredits(), credits - farm.SaleCost);
    // The order is deleted through its row on the orders screen, as a player would do it, so the
    // refund is checked along the same path.
    Screens::ShowOrdersScreen(*fleet);
    driver.Wait(0.3f);
    UI::GetNavigator().GetCurrentScreen().As<OrdersScreen>()->ActiveOrderListItem->DeleteButtonClick();
    driver.Wait(0.3f);
    EXPECT_EQ(PlayerFaction().GetCredits(), credits);

    // A Ref and not a plain reference, because the ship is destroyed during the flow. The Ref then
    // tests false, which is checked below, where a reference would be left pointing at nothing.
    Ref<Unit> doomed = &AddShip("HaulerA", home, PlayerFaction(), {-300, 0, 0});
    EXPECT_EQ(order(*doomed,
                    [&] {
                        doomed->SafeDestroy();
                        // Lets the destruction take effect before the position is tapped, so that
                        // the flow really goes on without its ship.
                        driver.Wait(0.1f);
                    }),
              1);
    EXPECT_FALSE(doomed);
    // The first order was refunded, so the purse is back at three prices and a charge for the lost
    // ship would show here.
    EXPECT_EQ(PlayerFaction().GetCredits(), credits);
}

// The flow ends on the screen it came from, and the box that says why stays over it.
TEST_F(NewFleetOrderScreenTest, AStationThePlayerCannotAffordEndsTheFlowWithTheMessageShown) {
    UnitClass& farm = *Content::Require<UnitClass>("Prefabs/WorldData/UnitClasses/Stations/Farm");
    // One credit short is the largest balance that must still be refused, so it tests the exact
    // edge of the price check.
    PlayerFaction().SetCredits(farm.SaleCost - 1);
    Unit& builder = AddShip("HaulerA", home, PlayerFaction(), {300, 0, 0});
    int issued = 0;
    PickStationToBuild(builder, farm, issued);
    driver.Wait(0.5f);
    // No map is confirmed in this test: picking the station is enough to end the flow. The
    // callback has already gone back to the root, so finding the message next shows that it
    // outlives the order screens.
    EXPECT_EQ(issued, 1);
    driver.Expect("Insufficient Credits");
    driver.Tap("OK");
    driver.ExpectGone("Insufficient Credits");
    EXPECT_EQ(PlayerFaction().GetCredits(), farm.SaleCost - 1);
}

// Manual trade through its five pickers: the buy station's sector and the station, the sell station's sector and
// the station, then the cargo. The fleet then hauls that cargo from the one to the other.
TEST_F(NewFleetOrderScreenTest, AManualTradeThroughAllFivePickersIsHauled) {
    CargoClass& grain = CargoClassNamed("FoodGrains");
    Faction& them = AddFaction(FactionType::None, "Them");
    Unit& farm = AddStation("Farm", home, them, {0, 0, 1500});
    Unit& factory = AddStation("RationsFactory", home, them, {1500, 0, 0});
    // The amount appears again in the label tapped in the cargo picker, "(500 available)". Change
    // both together, or the tap will find nothing.
    farm.GetCargoBayComponent()->SetCount(grain, 500);
    for (Unit* station : {&farm, &factory}) PlayerFaction().Intel->DiscoverUnit(*station);
    Fleet& fleet = AddFleet({AddShip("ShuttleA", home, PlayerFaction(), {300, 0, 0})});
    // Looks up the map on the current screen at every call, since the buy and the sell station
    // have separate pickers. A picker must be open before this is called, which is why a wait
    // comes before each use.
    const auto pick = [&](Unit& station) {  // as a tap on the station's mark, then Confirm
        SectorMapForm& map = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapForm>();
        map.SelectAndCenterOnUnit(station);
        driver.Wait(0.2f);
        map.ConfirmSelectionButtonClicked();
    };
    Screens::ShowNewFleetOrderScreen(
        fleet,
        [] {
            if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                UI::GetNavigator().NavigateBackTo(*root);
        },
        true);
    driver.Wait(0.5f);
    driver.Tap("Trade");
    driver.Tap("Trade route...");
    // Both stations are in the one sector, so here and again for the sell side Confirm accepts the
    // sector already selected.
    driver.Tap("Confirm");
    driver.Wait(0.5f);
    pick(farm);
    driver.Wait(0.5f);
    driver.Tap("Confirm");
    driver.Wait(0.5f);
    pick(factory);
    driver.Wait(0.5f);
    driver.Tap(grain.ClassName + " (500 available)");
    driver.Tap("OK");
    driver.Wait(0.5f);

    ASSERT_TRUE(fleet.GetActiveOrder());
    EXPECT_TRUE(fleet.GetActiveOrder()->GetFleetOrder().Is<ManualTradeOrder>());
    // The factory's own stock at this point is the baseline, so the test waits for a rise and does
    // not assume that it started empty.
    const int stock = factory.GetCargoBayComponent()->GetCountOf(grain);
    EXPECT_TRUE(StepUntil([&] { return factory.GetCargoBayComponent()->GetCountOf(grain) > stock; }, 120));
}

// Mine asteroids: the fleet fills its hold, sells the ore for credits and goes back to mining.
TEST_F(NewFleetOrderScreenTest, TheMineButtonMinesSellsAndMinesAgain) {
    Settings().AIDockPreferredCoolDownTime = 5;
    AddUnit("Space/AsteroidTypeH", home, {}, {0, 0, 400});
    AddUnit("Space/AsteroidTypeH", home, {}, {-400, 0, 300});
    AddStation("Refinery", home, AddFaction(FactionType::None, "Refiners"), {1000, 0, 0});
    Unit& miner = AddShip("HaulerM", home, PlayerFaction(), {200, 0, -200});
    // A small hold is full sooner, which brings the first sale within the time the waits below
    // allow.
    miner.GetComponents()->CargoCapacity = 40;
    Fleet& fleet = AddFleet({miner});
    PlayerFaction().Intel->DiscoverEverything();
    PlayerFaction().InvalidateTraderTargets();
    Screens::ShowNewFleetOrderScreen(fleet, {}, true);
    driver.Wait(0.3f);
    driver.Tap("Special");
    driver.Tap("Mine asteroids");
    const int credits = PlayerFaction().GetCredits();
    ASSERT_TRUE(fleet.GetActiveOrder());
    // Mining is what the fleet starts with, so the sale has to be seen first. Waiting for the
    // mining order alone would succeed at once and prove nothing about a second round. On a
    // timeout the fleet's status is printed to show where it got stuck.
    ASSERT_TRUE(StepUntil([&] { return fleet.GetActiveOrder().Is<ActiveSellCargoOrder>(); }, 500))
        << fleet.GetFleetStatus();
    ASSERT_TRUE(StepUntil([&] { return fleet.GetActiveOrder().Is<ActiveMineOrder>(); }, 300)) << fleet.GetFleetStatus();
    EXPECT_GT(PlayerFaction().GetCredits(), credits);
}

// The buttons that pick a unit on the maps: the fleet's order names the unit picked, and a unit that the button's
// test refuses ends the flow with no order.
TEST_F(NewFleetOrderScreenTest, APickedUnitIsTheTargetOfItsOrderAndARefusedOneGetsNone) {
    Faction& them = AddFaction(FactionType::None, "Them");
    Faction& foes = AddFaction(FactionType::None, "Foes");
    PlayerFaction().SetAsHostileToTwoWay(foes);
    Unit& trade = AddStation("TradeStation", home, them, {0, 0, 1500});
    Unit& repair = AddStation("RepairShop", home, them, {1500, 0, 0});
    Unit& foe = AddShip("HornetA", home, foes, {-1500, 0, 0});
    PlayerFaction().Intel->DiscoverEverything();
    // What a fleet was given, as "Kind:unit"; nothing for none.
    const auto given = [](const Fleet& fleet) -> std::string {
        const Ref<ActiveFleetOrder> active = fleet.GetActiveOrder();
        if (!active) return fleet.OrderQueue.empty() ? "" : "queued, not started";
        const Ref<FleetOrder> order = active->GetFleetOrder();
        const auto named = [](const char* kind, const Ref<Unit>& unit) {
            return std::string(kind) + ":" + (unit ? unit->GetObject().GetName() : "none");
        };
        if (const Ref<DockOrder> dock = order.As<DockOrder>()) return named("Dock", dock->TargetDock);
        if (const Ref<AttackTargetOrder> attack = order.As<AttackTargetOrder>())
            return named("Attack", attack->TargetUnit);
        if (const Ref<ManualRepairFleetOrder> repair = order.As<ManualRepairFleetOrder>())
            return named("Repair", repair->SpecificRepairLocation);
        return "another order";
    };
    struct Case {
        const char* tab;
        const char* button;
        Unit& picked;
        std::string expected;
    };
    // The first three picks suit their button. The last two are refused: a hostile ship is no
    // place to dock, and the trade station is not one for repairs, so the expected text is empty.
    const Case cases[] = {{"Navigation", "Dock at...", trade, "Dock:" + trade.GetObject().GetName()},
                          {"Combat", "Attack...", foe, "Attack:" + foe.GetObject().GetName()},
                          {"Combat", "Repair at...", repair, "Repair:" + repair.GetObject().GetName()},
                          {"Navigation", "Dock at...", foe, ""},
                          {"Combat", "Repair at...", trade, ""}};
    for (const Case& test : cases) {
        // A new fleet for each case, so an order from the case before cannot be taken for the
        // result of this one.
        Fleet& fleet = FleetOf(1, {300, 0, 0});
        Screens::ShowNewFleetOrderScreen(
            fleet,
            [] {
                if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen())
                    UI::GetNavigator().NavigateBackTo(*root);
            },
            true);
        driver.Wait(0.5f);
        driver.Tap(test.tab);
        driver.Tap(test.button);
        driver.Tap("Confirm");
        driver.Wait(0.5f);
        SectorMapForm& map = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMapForm>();
        map.SelectAndCenterOnUnit(test.picked);
        driver.Wait(0.2f);
        map.ConfirmSelectionButtonClicked();
        driver.Wait(0.5f);

        EXPECT_EQ(given(fleet), test.expected) << test.button << " " << test.picked.GetObject().GetName();
        // The next case must open its screen from the root, whichever way this one ended.
        if (const Ref<ScreenBase> root = UI::GetNavigator().GetRootScreen()) UI::GetNavigator().NavigateBackTo(*root);
    }
}

}  // namespace
