#include <ctime>

#include "Engine/Cargo/Cargo.h"
#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Core/EngineKVO.h"
#include "Engine/Fleets/ActiveOrders/ActiveFleetOrder.h"
#include "Engine/Fleets/FleetOrders/MovementOrders.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Toggle.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/Controls/Lists/SectorFilter.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/WidgetExtensions.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Property/PlayerPropertyList.h"
#include "UI/Screens/Property/PropertyScreen.h"
#include "UI/Screens/Property/PropertyUnitPopupMenu.h"
#include "UI/UI.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

class PropertyScreenTest : public GameTest {
protected:
    PropertyScreenTest() {
        AddPlayer(player);
        driver.Wait(0.3f);
    }

    Unit& Ship(Vector3 position, Ref<Sector> sector = {}) {
        return AddShip("HornetA", sector ? *sector : home, PlayerFaction(), position);
    }
    PropertyScreen& Open() {
        ScreenNavigatorExtensions::ShowPropertyScreen([](PropertyScreen& screen) { screen.SetSectorFilter({}); });
        driver.Wait(0.3f);
        return *UI::GetNavigator().GetCurrentScreen().As<PropertyScreen>();
    }
    static std::vector<Ref<Unit>> Listed(const PropertyScreen& screen) { return screen.GetListedUnits(); }

    Sector& home = AddSector("Home");
    Unit& player = Ship({});
    Driver driver{application};
};

TEST_F(PropertyScreenTest, DockedShipsFollowTheirHostEvenWhenItIsHidden) {
    Unit& station = AddStation("Refinery", home, PlayerFaction(), {2000, 0, 0});
    Unit& docked = Ship({2100, 0, 0});
    ASSERT_TRUE(docked.GetComponents()->TryDockInUnit(station));
    PropertyScreen& screen = Open();
    const auto listed = Listed(screen);
    const auto at = std::ranges::find(listed, Ref(station));
    ASSERT_NE(at, listed.end());
    ASSERT_NE(at + 1, listed.end());
    EXPECT_EQ(*(at + 1), Ref(docked));
    EXPECT_EQ(ButtonExtensions::GetText(*screen.ShowDockedShipsToggle), "Docked ships (1)");

    screen.ShowStationsToggle->SetOn(false);
    EXPECT_THAT(Listed(screen), testing::Contains(Ref(docked)));
    EXPECT_THAT(Listed(screen), testing::Not(testing::Contains(Ref(station))));
    screen.ShowDockedShipsToggle->SetOn(false);
    EXPECT_THAT(Listed(screen), testing::Not(testing::Contains(Ref(docked))));
}

// The sector filter's clear button hides once the filter is cleared, and keeps its place: a double tap on it clears the
// filter and opens no sector picker from the chooser beside it, which stays as wide as it was.
TEST_F(PropertyScreenTest, ADoubleTapOnTheSectorFiltersClearButtonOpensNoPicker) {
    ScreenNavigatorExtensions::ShowPropertyScreen([this](PropertyScreen& screen) { screen.SetSectorFilter(home); });
    driver.Wait(0.3f);
    PropertyScreen& screen = *UI::GetNavigator().GetCurrentScreen().As<PropertyScreen>();
    ASSERT_EQ(screen.GetSectorFilter(), home);
    driver.UseTouch(true);
    const Rect chooser = WidgetRect::Of(*screen.SectorFilterControl->SectorFilterButton).GetScreenRect();
    const Vector2 clear = driver.Locate("ClearSector");

    driver.Tap(clear);
    driver.Tap(clear);
    EXPECT_FALSE(screen.GetSectorFilter());
    EXPECT_EQ(UI::GetNavigator().GetCurrentScreen(), Ref<ScreenBase>(screen));
    EXPECT_EQ(WidgetRect::Of(*screen.SectorFilterControl->SectorFilterButton).GetScreenRect(), chooser);
}

// The menu of actions on the selection keeps its caption whatever is selected, a station as a ship.
TEST_F(PropertyScreenTest, TheSelectionsMenuKeepsItsCaptionForAStationAndAShip) {
    AddStation("Refinery", home, PlayerFaction(), {2000, 0, 0});
    const Label& caption = *Open().PropertyUnitPopupMenu->GetObject().GetComponent<Label>();
    const std::string before = caption.GetText();
    driver.Tap("Refinery");
    EXPECT_EQ(caption.GetText(), before);
    driver.Tap("Hornet-A");
    EXPECT_EQ(caption.GetText(), before);
}

TEST_F(PropertyScreenTest, TheSearchTextNarrowsTheListOnceTypingPauses) {
    Unit& other = Ship({300, 0, 0});
    other.GetComponents()->SetShipName("Quiet Harvest");
    PropertyScreen& screen = Open();
    const size_t all = Listed(screen).size();
    screen.PropertyListSearchFilter->SetText("harv");
    driver.Wait(0.5f);
    EXPECT_EQ(Listed(screen).size(), all);  // still waiting for the player to finish
    driver.Wait(1);
    EXPECT_THAT(Listed(screen), testing::ElementsAre(Ref(other)));
}

// The menu's entries are chosen for the selection that it opened on. When the search text hides one of two selected
// ships as the menu is up, the list drops it from the selection, and the menu shuts rather than go on offering what
// suited the pair: it kept "New order" alone, with no "Information" for the ship left.
TEST_F(PropertyScreenTest, TheSelectionsMenuShutsWhenTheSearchTakesASelectedShipAway) {
    Unit& kept = Ship({300, 0, 0});
    kept.GetComponents()->SetShipName("Quiet Harvest");
    Unit& hidden = Ship({400, 0, 0});
    hidden.GetComponents()->SetShipName("Loud Anvil");
    PropertyScreen& screen = Open();
    screen.PropertyList->AddToSelection({kept, hidden});
    const PopupMenu& menu = *screen.PropertyUnitPopupMenu->GetObject().GetComponent<PopupMenu>();
    screen.PropertyListSearchFilter->SetText("harv");
    driver.Tap("Selected");
    ASSERT_TRUE(menu.IsMenuActive());
    EXPECT_TRUE(Driver::IsVisible("New order"));
    EXPECT_FALSE(Driver::IsVisible("Information"));

    driver.Wait(1.5f);
    ASSERT_THAT(screen.PropertyList->GetSelectedItems(), testing::ElementsAre(Ref(kept)));
    EXPECT_FALSE(menu.IsMenuActive());
    driver.Tap("Selected");
    EXPECT_TRUE(Driver::IsVisible("Information"));
}

TEST_F(PropertyScreenTest, AnExistingFleetTakesShipsUpToItsLimit) {
    std::vector<Ref<Unit>> six;
    for (int index = 0; index < 6; ++index) six.push_back(Ship({500.f + 70 * index, 0, 0}));
    Fleet& fleet = AddFleet(six);
    std::vector<Ref<Unit>> three = {Ship({0, 0, 300}), Ship({70, 0, 300}), Ship({140, 0, 300})};
    PropertyScreen& screen = Open();
    FleetPickerItem picked{fleet, FleetPickerItemType::Fleet};

    screen.AssignUnitsToFleet(three, picked);
    driver.Wait(0.3f);
    driver.Expect("Too many ships (Max: 8)");
    EXPECT_EQ(fleet.GetPilotCount(), 6);

    three.pop_back();
    screen.AssignUnitsToFleet(three, picked);
    EXPECT_EQ(fleet.GetPilotCount(), 8);
}

TEST_F(PropertyScreenTest, ANewFleetFormsWhereMostShipsAreAndTheFarOneJoinsIt) {
    Sector& far = AddSector("Far");
    Connect(home, far);
    Unit& near1 = Ship({0, 0, 400});
    Unit& near2 = AddShip("HaulerA", home, PlayerFaction(), {60, 0, 400});
    Unit& away = Ship({0, 0, 0}, far);
    PropertyScreen& screen = Open();
    screen.AssignUnitsToFleet({near1, near2, away}, FleetPickerItem{{}, FleetPickerItemType::CreateNew});

    const Ref<Fleet> target = UnitExtensions::GetFleet(near1);
    ASSERT_TRUE(target);
    EXPECT_EQ(UnitExtensions::GetFleet(near2), target);
    EXPECT_EQ(target->GetSector(), Ref(home));
    const Ref<Fleet> own = UnitExtensions::GetFleet(away);
    ASSERT_TRUE(own);
    EXPECT_NE(own, target);
    ASSERT_EQ(own->OrderQueue.size() + (own->GetActiveOrder() ? 1 : 0), 1u);
}

TEST_F(PropertyScreenTest, ShipsLostWhileThePickerWasOpenMakeNoFleet) {
    Unit& lone = Ship({0, 0, 400});
    PropertyScreen& screen = Open();
    screen.PropertyList->SetSelectedItems({lone});
    lone.SafeDestroy();
    driver.Wait(0.1f);
    const size_t fleets = PlayerFaction().GetFleets().size();
    screen.PropertyUnitPopupMenu->AssignToFleetPicked(true, FleetPickerItem{{}, FleetPickerItemType::CreateNew});
    EXPECT_EQ(PlayerFaction().GetFleets().size(), fleets);
}

TEST_F(PropertyScreenTest, RemovingAShipFromAPairLeavesTheOtherAlone) {
    Unit& a = Ship({0, 0, 400});
    Unit& b = Ship({70, 0, 400});
    Fleet& pair = AddFleet({a, b});
    PropertyScreen& screen = Open();
    screen.PropertyList->SetSelectedItems({a});
    ASSERT_TRUE(screen.PropertyUnitPopupMenu->ShouldShowRemoveFromFleetButton());
    EXPECT_FALSE(screen.PropertyUnitPopupMenu->ShouldShowAssignToFleetButton());
    screen.PropertyUnitPopupMenu->RemoveFromFleetButtonClick();
    EXPECT_FALSE(UnitExtensions::GetFleet(a));
    EXPECT_EQ(UnitExtensions::GetFleet(b), Ref(pair));
    screen.PropertyList->SetSelectedItems({b});
    EXPECT_FALSE(screen.PropertyUnitPopupMenu->ShouldShowRemoveFromFleetButton());
}

// Rows are reused as the list changes. A container has no hold, so its row shows no load, where it kept the load of the
// ship that the row showed before it: a miner's ore container showed its mate's hold.
TEST_F(PropertyScreenTest, AContainerRowShowsNoLoadOfTheShipItsRowShowedBefore) {
    Unit& hauler = AddShip("HaulerM", home, PlayerFaction(), {0, 0, 200});
    hauler.GetComponents()->SetShipName("Deep Seam");
    ASSERT_TRUE(hauler.GetCargoBayComponent()->AddToCargo(CargoClassNamed("FoodGrains"), 150));
    Open();
    const auto rowOf = [](const std::string& text) {
        for (const VisibleWidget& row : ListVisibleRows())
            if (row.Text.find(text) != std::string::npos) return row.Text;
        return std::string("no row of ") + text;
    };
    ASSERT_THAT(rowOf("Deep Seam"), testing::HasSubstr("150.0 / "));

    const Ref<Cargo> container =
        Unit::CreateCargoItem(CargoClassNamed("FoodGrains"), *Engine().CargoContainerPrefab, 6, home, {0, 0, 100});
    container->GetUnit()->SetFaction(PlayerFaction());
    driver.Wait(1.5f);
    const std::string containerRow = rowOf("(6)");
    ASSERT_THAT(containerRow, testing::Not(testing::HasSubstr("no row")));
    EXPECT_THAT(containerRow, testing::Not(testing::HasSubstr(" / ")));
    EXPECT_THAT(rowOf("Deep Seam"), testing::HasSubstr("150.0 / "));
}

TEST_F(PropertyScreenTest, FiveHundredShipsOpenWithinATenthOfASecond) {
    for (int index = 0; index < 500; ++index) Ship({40.f * (index % 25), 0, 40.f * (index / 25) + 500});
    driver.Wait(0.1f);
    // The time this thread spent opening the screen: on a busy machine the wall clock also counts others' work.
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    const double start = threadSeconds();
    ScreenNavigatorExtensions::ShowPropertyScreen([](PropertyScreen& screen) { screen.SetSectorFilter({}); });
    application.Step(Driver::FrameSeconds);
    const double took = threadSeconds() - start;
    RecordProperty("open_ms", std::to_string(took * 1e3));  // docs/performance.md reads it from --gtest_output
#ifdef VELTRANE_RELEASE  // the figure is for the optimised game; the sanitizers make every call several times slower
    EXPECT_LT(took, 0.1);
#else
    (void)took;
#endif
    EXPECT_EQ(UI::GetNavigator().GetCurrentScreen().As<PropertyScreen>()->GetListedUnits().size(), 501u);
}

// From the property list: a lone ship, New order, Move to, its sector, a position. The pickers close on the list, and
// the ship has a pilot and a fleet and flies there.
TEST_F(PropertyScreenTest, NewOrderFromTheListSendsALoneShipThroughBothMaps) {
    Unit& lone = Ship({300, 0, 0});
    PropertyScreen& screen = Open();
    screen.PropertyList->SetSelectedItems({lone});
    driver.Wait(0.1f);
    ASSERT_TRUE(screen.PropertyUnitPopupMenu->ShouldShowNewOrderButton());
    screen.PropertyUnitPopupMenu->NewOrderButtonClick();  // as from the row's menu
    driver.Wait(0.5f);
    driver.Tap("Move to...");
    driver.Tap("Confirm");
    driver.Wait(0.5f);
    driver.Tap(Vector2(900, 250));
    driver.Tap("Confirm");
    driver.Wait(0.5f);
    EXPECT_TRUE(UI::GetNavigator().IsCurrentScreenA<PropertyScreen>());
    const Ref<Fleet> fleet = UnitExtensions::GetFleet(lone);
    ASSERT_TRUE(fleet);
    ASSERT_TRUE(fleet->GetActiveOrder());
    EXPECT_TRUE(UnitExtensions::GetPilot(lone));
    const Vector3 start = lone.GetSectorPosition();
    driver.Wait(3);
    EXPECT_GT(glm::distance(lone.GetSectorPosition(), start), 20);
}

}  // namespace
