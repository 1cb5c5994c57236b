/*
 * Opens the cargo information screen for various cargo classes and checks its rows, layout,
 * description and buttons, with a player ship standing in a sector of its own. Open shows the
 * screen, waits for it to settle and hands back the current one, and the tests then read its
 * containers and labels directly. The last test docks the ship and puts the screen over the
 * trading screens, where its next and previous buttons come into play.
 */
#include "Engine/Units/Unit.h"
#include "Platform/Rendering/Screen.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/WidgetRect.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigator.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "UI/Screens/Cargo/CargoInfoScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeItemScreen.h"
#include "UI/Screens/CargoTrade/CargoTradeScreen.h"
#include "UI/UI.h"
#include "drive/Driver.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

class CargoInfoTest : public GameTest {
protected:
    CargoInfoTest() { AddPlayer(ship); }

    CargoInfoScreen& Open(CargoClass& cargo) {
        Screens::ShowCargoInfoScreen(&cargo);
        driver.Wait(0.3f);
        // The reference is to the navigator's current screen, so use it before navigating away.
        return *UI::GetNavigator().GetCurrentScreen().As<CargoInfoScreen>();
    }
    static std::vector<std::string> Headers(const CargoInfoScreen& screen) {
        std::vector<std::string> headers;
        for (const Ref<Label>& label : screen.StatGenerator->HeadersContainer->GetComponentsInChildren<Label>())
            headers.push_back(label->GetText());
        return headers;
    }

    // Members are initialised in this order and before the constructor's body: the ship needs its
    // sector, and AddPlayer needs the ship.
    Sector& home = AddSector("Home");
    Unit& ship = AddShip("HaulerA", home, PlayerFaction());
    Driver driver{application};
};

TEST_F(CargoInfoTest, EachKindOfCargoListsItsOwnFigures) {
    using Rows = std::vector<std::string>;
    // Whole lists are compared, so an extra, missing or reordered row fails as well.
    const std::vector<std::pair<std::string, Rows>> cases{
        {"FoodGrains", {"Avg Price", "Volume"}},
        {"ECMI", {"Avg Price", "Volume", "Effectiveness", "Range"}},
        {"LancerMissile",
         {"Avg Price", "Volume", "Fuel Range", "Speed", "Explosive yield", "Damage", "Guidance", "Turn Rate"}},
    };
    for (const auto& [cargo, rows] : cases) EXPECT_EQ(Headers(Open(CargoClassNamed(cargo))), rows) << cargo;
}

// On a wide screen a table of figures keeps each beside its name, not at the far side of a wide panel.
TEST_F(CargoInfoTest, OnAWideScreenEachFigureStandsNearItsName) {
    Screen::SetSize(2560, 1080);
    const CargoInfoScreen& screen = Open(CargoClassNamed("FoodGrains"));
    const std::vector<Ref<Label>> names = screen.StatGenerator->HeadersContainer->GetComponentsInChildren<Label>();
    const std::vector<Ref<Label>> values = screen.StatGenerator->ValuesContainer->GetComponentsInChildren<Label>();
    // Without a row the loop below would pass having checked nothing, and unequal counts would
    // break the pairing by index.
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(names.size(), values.size());
    // Measures from the left edge of the name to the right edge of its value: a name at 800 with a
    // value ending at 1700 spans 900 and passes.
    for (std::size_t row = 0; row < names.size(); ++row)
        EXPECT_LT(
            WidgetRect::Of(*values[row]).GetScreenRect().GetMax().x - WidgetRect::Of(*names[row]).GetScreenRect().x,
            1000)
            << names[row]->GetText();
    // The size is set for the whole program, so it is put back.
    Screen::SetSize(1280, 720);
}

TEST_F(CargoInfoTest, AStationKitDescribesAndShowsWhatItBuilds) {
    CargoClass& kit = CargoClassNamed("StorageLockerParts");
    CargoInfoScreen& screen = Open(kit);
    EXPECT_EQ(screen.ItemDescriptionLabel->GetText(), kit.Description);  // its own description wins
    EXPECT_TRUE(screen.StationInfoButton->IsInteractable());
    // Emptying the description brings out the generated text, which is asked for directly because
    // the label was filled before the change.
    const std::string own = std::exchange(kit.Description, "");
    EXPECT_THAT(screen.GetCargoClassDescription().value_or(""),
                testing::StartsWith("This package contains all the materials needed to construct a "));
    kit.Description = own;  // the template is shared with later tests
    // Grain builds no station, so there is none to show.
    EXPECT_FALSE(Open(CargoClassNamed("FoodGrains")).StationInfoButton->IsInteractable());
}

TEST_F(CargoInfoTest, NextAndPreviousWalkTheMarketOnlyWhileItIsOpen) {
    // With no market open there is no list to walk, so the button is hidden.
    EXPECT_FALSE(Open(CargoClassNamed("FoodGrains")).NextCargoButton->GetObject().IsActive());
    UI::GetNavigator().TryNavigateBack();

    Unit& station = AddStation("TradeStation", home, AddFaction(), {-900, 0, 0});
    ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(station));
    Screens::ShowCargoTradeScreen(&ship, &station);
    driver.Wait(0.3f);
    const std::vector<Ref<CargoClass>> rows =
        UI::GetNavigator().GetCurrentScreen().As<CargoTradeScreen>()->ItemList->GetActiveItems();
    // With a single row the first and last would be the same, and going round the end could not be
    // told from standing still.
    ASSERT_GE(rows.size(), 2u);
    Screens::ShowCargoTradeItemScreen(&ship, &station, rows.back());
    driver.Wait(0.3f);
    const Ref<CargoTradeItemScreen> trade = UI::GetNavigator().GetCurrentScreen().As<CargoTradeItemScreen>();
    // The information screen now lies over the trade item screen, which must follow each step, as
    // the check on trade shows.
    CargoInfoScreen& info = Open(*rows.back());
    ASSERT_TRUE(info.NextCargoButton->GetObject().IsActive());
    info.NextCargo();  // from the last row round to the first
    EXPECT_EQ(info.cargoClass, rows.front());
    EXPECT_EQ(trade->GetCargoClass(), rows.front());
    // From the first row, back round to the last.
    info.PreviousCargo();
    EXPECT_EQ(info.cargoClass, rows.back());
}

}  // namespace
