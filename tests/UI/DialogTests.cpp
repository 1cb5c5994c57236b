/*
 * Tests the dialogs, pickers and popup menus that open over a screen, as a player would use them.
 * The fixture seats the player in a ship and shows a host screen that pauses the game; a test then
 * opens a dialog, drives it by taps and keys, and collects the answers its callback receives.
 * Comparing the whole list of answers catches a wrong, missing or repeated report alike. The host
 * being the current screen again shows that nothing is left open over it. The last test opens each
 * registered screen with no inputs.
 */
#include "Engine/Factions/Intel/FactionIntel.h"
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Rendering/Window.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Widgets/InputField.h"
#include "Support/GameTest.h"
#include "UI/Controls/PopupMenu.h"
#include "UI/Controls/Popups/FleetPopupMenu.h"
#include "UI/Controls/Popups/UnitPopupMenu.h"
#include "UI/ScreenBase.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Entry/EnterNumberScreen.h"
#include "UI/Screens/Entry/EnterSliderIngameScreen.h"
#include "UI/Screens/Pickers/FleetPickerScreen.h"
#include "UI/Screens/Pickers/MultiCargoPickerScreen.h"
#include "UI/Screens/Pickers/SectorPickerScreen.h"
#include "UI/Screens/Pickers/UnitPickerScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class DialogTest : public GameTest {
protected:
    // The members below are already built when this body runs, although they are declared after
    // it.
    DialogTest() {
        AddPlayer(ship);
        UI::GetNavigator().NavigateToRootScreen(host);
        driver.Wait(0.3f);
    }

    // The order of these members matters: the ship is placed in the sector, so the sector must be
    // declared first.
    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HornetA", home, PlayerFaction());
    Ref<ScreenBase> host = Spawn(R"(
from: UI/Theme/_Screen
EngineScreen: {replaces: ScreenBase, PauseWhenShown: true}
children:
  Frame/Actions/UnitMenu: {from: UI/Widgets/UnitPopupMenu}
  Frame/Actions/FleetMenu: {from: UI/Widgets/FleetPopupMenu}
  Frame/Actions/Search: {from: UI/Theme/SearchField})")
                               ->GetComponent<ScreenBase>();
    Driver driver{application};
};

TEST_F(DialogTest, RenamingOneShipAndThenAnotherChangesOnlyTheSecond) {
    Unit& other = AddShip("HornetA", home, PlayerFaction(), {200, 0, 0});
    const std::string firstName = ship.GetComponents()->GetShipName();
    Screens::ShowRenameUnitScreen(ship);
    // Leaves the first dialog without confirming, so its ship must keep its name even though the
    // next name is typed into the same dialog.
    UI::GetNavigator().TryNavigateBack();
    Screens::ShowRenameUnitScreen(other);  // the dialog is still fading out, and is reused
    driver.Wait(0.3f);
    driver.Type("Pilgrim");
    driver.PressKey(Key::Return);

    EXPECT_EQ(other.GetComponents()->GetShipName(), "Pilgrim");
    EXPECT_EQ(ship.GetComponents()->GetShipName(), firstName);
    EXPECT_TRUE(host->IsCurrentScreen());
}

TEST_F(DialogTest, TypingIntoAFieldTriggersNoHotKey) {
    driver.Tap("Search");
    // P, L, O, M, the full stop and the comma open screens during play. If one got past the field,
    // another screen would cover the host.
    driver.Type("plog.,m");
    EXPECT_TRUE(host->IsCurrentScreen());
}

TEST_F(DialogTest, ANameMustBeLongEnoughAndMatchItsPattern) {
    std::vector<std::string> names;
    Screens::ShowRenameScreen(
        "Old", 3, 6, [&](auto&, bool, const std::string& name) { names.push_back(name); }, "^\\w+$", "No blanks");
    driver.Expect("(3-6 chars)");
    // The first key replaces "Old", leaving one character where three are needed, so Return takes
    // nothing.
    driver.Type("a");
    driver.PressKey(Key::Return);
    driver.Type(" b");  // too short to take, so the keys stay with the name and go on from the caret
    // The name is now "a b": three characters pass the length check, but the blank fails the
    // pattern, which brings up the warning.
    driver.PressKey(Key::Return);
    driver.Expect("No blanks");
    driver.Tap("OK");
    driver.Type("Wanderer");  // back from the warning, the keys go to the name again
    driver.Tap("OK");
    // The name typed after the warning replaces "a b" and is cut at six characters, so "Wanderer"
    // arrives as "Wander". The refused names never reached the callback.
    EXPECT_THAT(names, testing::ElementsAre("Wander"));
}

TEST_F(DialogTest, ReturnConfirmsOnlyANumberInRange) {
    std::vector<std::optional<int>> answers;
    Screens::ShowEnterNumberScreen(
        500, [&](auto&, bool, std::optional<int> value) { answers.push_back(value); }, "Credits",
        [](EnterNumberScreen& screen) { screen.Min = 100; });
    driver.Wait(0.3f);
    // Refused in turn: one below the least, one more than an int can hold, and no number at all.
    // The valid text comes last, so the refusals all meet an open dialog, and it is the largest
    // int, to test the limit from both sides.
    for (const char* text : {"99", "2147483648", "-", "2147483647"}) {
        Scenes::FindComponent<EnterNumberScreen>()->InputField->SetText(text);
        driver.PressKey(Key::Return);
    }
    EXPECT_THAT(answers, testing::ElementsAre(MaxInt));
}

// Return on a number below the least leaves the keys with the number, so the player types on where the caret was.
TEST_F(DialogTest, ReturnOnANumberOutOfRangeLeavesTheKeysWithIt) {
    std::vector<std::optional<int>> answers;
    Screens::ShowEnterNumberScreen(
        500, [&](auto&, bool, std::optional<int> value) { answers.push_back(value); }, "Credits",
        [](EnterNumberScreen& screen) { screen.Min = 100; });
    driver.Wait(0.3f);
    driver.Type("50");
    driver.PressKey(Key::Return);
    // Goes on from the refused 50 to make 500. Had the field selected its text again, this key
    // would have replaced it and left 0.
    driver.Type("0");
    driver.PressKey(Key::Return);
    EXPECT_THAT(answers, testing::ElementsAre(500));
}

TEST_F(DialogTest, TheSliderDialogShowsItsValueAsTheOpenerFormatsIt) {
    float chosen = 0;
    Screens::ShowEnterSliderScreen([&](EnterSliderIngameScreen& screen) {
        screen.GetSliderValueText = [](float value) { return Format("{0:P0} of the hold", value); };
        screen.EnterSliderConfirmed.Subscribe([&](auto&, bool, float value) { chosen = value; });
    });
    // A tap lands in the middle of the slider, which sets it to about 0.5; the opener's format
    // turns that into 50%.
    driver.Tap("Slider");
    driver.Expect("50% of the hold");
    driver.Tap("OK");
    EXPECT_NEAR(chosen, 0.5f, 0.01f);
}

TEST_F(DialogTest, APickersFirstRowCanBePickedAgainAndAgain) {
    std::vector<Ref<Unit>> picks;
    Screens::ShowUnitPickerScreen(
        {ship}, home, false, [&](auto&, bool, auto item) { picks.push_back(item->unit); }, "Partner", true);
    driver.Tap("UnitPickerRow");
    // The picker was opened just once, so the first pick must leave it open and the same row ready
    // to report again.
    driver.Tap("UnitPickerRow");
    EXPECT_THAT(picks, testing::ElementsAre(Ref(ship), Ref(ship)));
}

TEST_F(DialogTest, TheFleetPickersSpecialRowsStayRightWhenItIsReused) {
    Fleet& fleet = AddFleet({AddShip("HornetA", home, PlayerFaction(), {200, 0, 0})});
    std::vector<FleetPickerItemType> picks;
    const auto record = [&](auto&, bool, auto item) { picks.push_back(item->Type); };
    // Opened first without the special rows, then with them, so the reused picker has to bring
    // them back. The handler is passed both times: if the first subscription lived on, each tap
    // would be recorded twice.
    Screens::ShowFleetPicker({fleet}, record, false, false, "Join", true);
    Screens::ShowFleetPicker({fleet}, record, true, true, "Join", true);
    for (const char* row : {"No fleet", "New fleet", "FleetPickerRow"}) driver.Tap(row);
    EXPECT_THAT(picks, testing::ElementsAre(FleetPickerItemType::None, FleetPickerItemType::CreateNew,
                                            FleetPickerItemType::Fleet));
}

TEST_F(DialogTest, TheSectorPickerReportsATapOrAConfirmedSelection) {
    Sector& away = AddSector("Away");
    std::vector<std::string> reports;
    const auto record = [&](SectorPickerScreen&, const SectorPickerItemList::Items& items) {
        std::string names;
        // The "[None]" row is an item without a sector, written here as "-".
        for (const auto& item : items) names += item->sector ? item->sector->Name : "-";
        reports.push_back(names);
    };
    Screens::ShowUniverseSectorPicker(true, false, {home, away}, {}, "Where", record);
    driver.Tap("[None]");
    // Here a tap only adds to the selection, and OK reports it. Away is selected from the start,
    // so it comes before Home in the report.
    Screens::ShowUniverseSectorPicker(false, true, {home, away}, {away}, "Where", record);
    driver.Wait(0.5f);  // a tap on the spot at once would be the second of a double tap, aimed at "[None]"
    driver.Tap("Home");
    driver.Tap("OK");
    EXPECT_THAT(reports, testing::ElementsAre("-", "AwayHome"));
}

TEST_F(DialogTest, CargoIsReportedInTheOrderOfSelection) {
    const std::vector<Ref<CargoClass>> goods{CargoClassNamed("Ice"), CargoClassNamed("IronOre")};
    std::vector<Ref<CargoClass>> chosen;
    Screens::ShowMultiCargoPickerScreen([&](MultiCargoPickerScreen& screen) {
        // The running total gives each good its own quantity, 625 for Ice and 1,250 for IronOre,
        // so a row can be found by its text. IronOre is tapped first and must be reported first,
        // against the order of the list.
        for (int quantity = 0; const Ref<CargoClass>& good : goods)
            screen.Items.push_back(std::make_shared<MultiCargoPickerItem>(MultiCargoPickerItem{good, quantity += 625}));
        screen.Finished.Subscribe([&](auto&, const auto& result) { chosen = result->CargoClasses; });
    });
    for (const char* name : {"(1,250 available)", "(625 available)", "OK"}) driver.Tap(name);
    EXPECT_THAT(chosen, testing::ElementsAre(goods[1], goods[0]));
}

TEST_F(DialogTest, AUnitPopupShowsWhatIsValidAndActsWhilePaused) {
    UnitPopupMenu& menu = *host->GetComponentInChildren<UnitPopupMenu>();
    // The menu has no unit yet, so it shows a message in place of options.
    driver.Tap("UnitMenu");
    driver.Expect("No options are available");
    driver.Tap("OK");

    menu.unit = AddShip("HornetA", home, AddFaction(), {300, 0, 0});
    PlayerFaction().Intel->DiscoverUnit(menu.unit);  // a waypoint on a unit the player has not seen is lost at once
    driver.Tap("UnitMenu");
    EXPECT_FALSE(driver.IsVisible("View cargo"));
    // The host holds the game at time scale 0, so the menu has to act and close without game time
    // passing.
    ASSERT_EQ(Time::GetScale(), 0);
    driver.Tap("Toggle waypoint");
    driver.ExpectGone("Toggle waypoint");
    EXPECT_TRUE(Engine().GetLocalPlayer()->IsCustomWaypoint(menu.unit));

    driver.Tap("UnitMenu");
    ASSERT_TRUE(driver.IsVisible("Toggle waypoint"));
    driver.Tap(Vector2{5, 5});  // outside the panel: it shuts at once
    EXPECT_FALSE(menu.GetComponent<PopupMenu>()->IsMenuActive());

    driver.Tap("UnitMenu");
    // The unit goes while its menu is open. Info must then open no screen, which leaves the host
    // current.
    menu.unit->SafeDestroy();
    driver.Tap("Info");
    EXPECT_TRUE(host->IsCurrentScreen());
}

TEST_F(DialogTest, AFleetPopupRenamesTheFleetThatItWasOpenedFor) {
    Fleet& first = AddFleet({AddShip("HornetA", home, PlayerFaction(), {200, 0, 0})});
    Fleet& second = AddFleet({AddShip("HornetA", home, PlayerFaction(), {400, 0, 0})});
    FleetPopupMenu& menu = *host->GetComponentInChildren<FleetPopupMenu>();
    menu.fleet = first;
    driver.Tap("FleetMenu");
    EXPECT_FALSE(driver.IsVisible("Split"));
    driver.Tap("Rename");
    // The menu turns to another fleet while the dialog is open. The dialog must keep the fleet it
    // was opened for, not ask the menu again on OK.
    menu.fleet = second;
    driver.Type("Vanguard");
    driver.Tap("OK");
    EXPECT_EQ(first.Name, "Vanguard");
    EXPECT_EQ(second.Name, "");
}

// Screens are refreshed before they are given their inputs, so each must stand being opened with none.
TEST_F(DialogTest, EveryScreenOpensWithoutInputsDrawsAndCloses) {
    ScreenNavigator& navigator = UI::GetNavigator();
    // Drawing needs a window, so one is opened unless an earlier step already did.
    if (!Window::GetCurrent()) application.OpenWindow({"Veltrane", Screen::GetWidth(), Screen::GetHeight(), true});
    for (const auto& [type, path] : navigator.GetScreenNameMapping()) {
        SCOPED_TRACE(type);
        // A missing template ends the whole test here, since the screen could not be opened; a
        // wrong type below is noted and the loop goes on.
        ASSERT_TRUE(Content::Exists(path)) << "no template for " << type;
        EXPECT_EQ(navigator.NavigateToScreen(ScreenNavigationRequest{type})->GetScreenType(), type);
        StepFrames(1);
        application.Draw();
        // Back to the host each time, so that each screen opens from the same state and has to
        // close as well.
        navigator.NavigateToRootScreen(host);
        StepFrames(2);
    }
}

}  // namespace
