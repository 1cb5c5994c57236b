#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/Popups/UnitPopupMenu.h"
#include "UI/ScreenNavigator.h"
#include "UI/Screens/SectorMap/SectorMap.h"
#include "UI/Screens/SectorMap/SectorMapCurrentTargetController.h"
#include "UI/Screens/SectorMap/SectorMapSelectionItem.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

// The menu of the unit selected on the sector map.
class UnitPopupMenuTest : public GameTest {
protected:
    UnitPopupMenuTest() {
        AddPlayer(ship);
        SkipIntro();
        driver.Wait(0.5f);
    }

    void OpenMenuOf(Unit& unit) {
        PlayerFaction().Intel->DiscoverUnit(unit);
        driver.Tap("SectorMap");
        driver.Wait(1);
        UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMap>()->SetSelectedUnit(unit);
        driver.Wait(0.2f);
        driver.Tap("UnitMenu");
    }
    Ref<ActiveFleetOrder> OrderOfShip() const {
        const Ref<Fleet> fleet = UnitExtensions::GetFleet(ship);
        return fleet ? fleet->GetActiveOrder() : nullptr;
    }

    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(UnitPopupMenuTest, AStationThatRefusesDockingSaysSoAndNoOrderIsGiven) {
    Faction& unfriendly = AddFaction(FactionType::None, "Unfriendly");
    unfriendly.CreateOrSetAttitude(PlayerFaction(), -0.6f, Neutrality::Neutral);
    ASSERT_FALSE(unfriendly.IsHostileToOrAlwaysHostileTo(PlayerFaction()));
    OpenMenuOf(AddStation("TradeStation", home, unfriendly, {0, 0, 1500}));
    driver.Tap("Dock here");
    driver.Expect("Docking permission denied");
    EXPECT_FALSE(OrderOfShip());
}

TEST_F(UnitPopupMenuTest, AnOwnStationTakesTheShipWithoutBeingAsked) {
    OpenMenuOf(AddStation("TradeStation", home, PlayerFaction(), {0, 0, 1500}));
    driver.Tap("Dock here");
    driver.ExpectGone("Docking permission denied");
    ASSERT_TRUE(OrderOfShip());
    EXPECT_EQ(OrderOfShip()->GetFleetOrder()->GetOrderType(), FleetOrderType::Dock);
}

// A finger taps twice on "Dock here": the menu hides 0.3 s after the first touch, and the second comes down just after
// on the map that the menu covered, where a hauler's icon lies that the player never saw there. The ship is ordered to
// dock and the station stays selected; a tap on the spot a moment later selects the hauler.
TEST_F(UnitPopupMenuTest, ADoubleTapOnAnOptionPressesNothingThatTheMenuCovered) {
    driver.UseTouch(true);
    Unit& station = AddStation("TradeStation", home, PlayerFaction(), {0, 0, 1500});
    OpenMenuOf(station);
    const Vector2 option = driver.Locate("Dock here");
    driver.Tap("UnitMenu");
    SectorMap& map = *UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMap>();
    const Vector2 pixel{option.x, static_cast<float>(Screen::GetHeight()) - option.y};
    Unit& hauler =
        AddShip("HaulerA", home, AddFaction(FactionType::None, "Traders"),
                map.ConvertMapAreaLocalSectorPosition(Vector3(map.MapAreaTransform->ScreenToLocal(pixel), 0)));
    PlayerFaction().Intel->DiscoverUnit(hauler);
    driver.Wait(2.5f);  // the next rebuild draws it
    driver.Tap("UnitMenu");
    ASSERT_EQ(driver.Locate("Dock here"), option);
    const auto touch = [&](float seconds) {
        Input::Post(PointerInput{PointerPhase::Down, {true, 0, pixel}});
        driver.Wait(seconds);
        Input::Post(PointerInput{PointerPhase::Up, {true, 0, pixel}});
        driver.Wait(0.02f);
    };

    const SectorMapCurrentTargetController& selection = *map.sectorMapCurrentTargetController;
    touch(0.15f);
    ASSERT_TRUE(driver.WaitUntil([] { return !Driver::IsVisible("Dock here"); }, 1));
    touch(0.1f);
    ASSERT_TRUE(OrderOfShip());
    EXPECT_EQ(OrderOfShip()->GetFleetOrder()->GetOrderType(), FleetOrderType::Dock);
    ASSERT_TRUE(selection.SelectedObject);
    EXPECT_EQ(selection.SelectedObject->unit, station);

    driver.Wait(0.5f);
    driver.Tap(option);
    ASSERT_TRUE(selection.SelectedObject);
    EXPECT_EQ(selection.SelectedObject->unit, hauler);
}

TEST_F(UnitPopupMenuTest, ThePlayersOwnShipOffersNeitherToFlyToItNorToDockAtIt) {
    OpenMenuOf(ship);
    driver.Expect("Info");
    driver.ExpectGone("Fly here");
    driver.ExpectGone("Dock here");
    driver.ExpectGone("Enter");
}

// On the sector map there is no viewing the fleet on the map, and a fleet without orders has none to clear.
TEST_F(UnitPopupMenuTest, TheFleetMenuOffersOnlyWhatTheFleetAndTheScreenAllow) {
    Unit& wingman = AddShip("HornetA", home, PlayerFaction(), {400, 0, 0});
    AddFleet({wingman, AddShip("HornetA", home, PlayerFaction(), {450, 0, 0})});
    PlayerFaction().Intel->DiscoverUnit(wingman);
    driver.Tap("SectorMap");
    driver.Wait(1);
    UI::GetNavigator().GetCurrentScreen()->GetComponentInChildren<SectorMap>()->SetSelectedUnit(wingman);
    driver.Wait(0.2f);
    driver.Tap("FleetMenu");
    driver.Expect("Orders");
    driver.Expect("Rename");
    driver.Expect("Split");
    driver.ExpectGone("View on map");
    driver.ExpectGone("Clear orders");
}

// The menu opens above the card of the selection that holds its button, and covers nothing of the card, at any size.
TEST_F(UnitPopupMenuTest, TheOpenMenuStandsClearOfTheSelectionsCard) {
    Unit& station = AddStation("TradeStation", home, AddFaction(), {0, 0, 1500});
    const Vector2 before = Screen::GetSize();
    for (const Vector2 size : {Vector2{800, 600}, Vector2{1280, 720}, Vector2{2560, 1080}, Vector2{844, 390}}) {
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        OpenMenuOf(station);
        driver.Wait(0.2f);
        const Ref<ScreenBase> map = UI::GetNavigator().GetCurrentScreen();
        PopupMenu& menu = *map->GetComponentInChildren<UnitPopupMenu>()->GetComponent<PopupMenu>();
        ASSERT_TRUE(menu.IsMenuActive()) << size.x;
        const Rect items = WidgetRect::Of(*menu.ToggleTarget).GetScreenRect();
        const Rect card = WidgetRect::Of(*menu.GetObject().GetParent()).GetScreenRect();
        // Screen rectangles are measured up from the foot of the screen.
        EXPECT_FALSE(items.Overlaps(card)) << size.x << "x" << size.y << ": the menu's foot at " << items.y
                                           << ", the card's top at " << card.GetMax().y;
        EXPECT_GE(items.y, card.GetMax().y - 0.5f) << size.x;  // above it, not beside it
        menu.ToggleMenu(false);
        UI::GetNavigator().TryNavigateBack();
        driver.Wait(0.5f);
    }
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

// Escape is the screen's own: with the menu open it leaves the map, and the menu, whose screen is no longer current,
// closes with it.
TEST_F(UnitPopupMenuTest, EscapeLeavesTheMapAndTheOpenMenuClosesWithIt) {
    OpenMenuOf(AddStation("TradeStation", home, AddFaction(), {0, 0, 1500}));
    const Ref<ScreenBase> map = UI::GetNavigator().GetCurrentScreen();
    const Ref<PopupMenu> menu = map->GetComponentInChildren<UnitPopupMenu>()->GetComponent<PopupMenu>();
    ASSERT_TRUE(menu->IsMenuActive());
    driver.PressKey(Key::Escape);
    EXPECT_NE(UI::GetNavigator().GetCurrentScreen(), map);
    EXPECT_TRUE(!menu || !menu->IsMenuActive());
}

}  // namespace
