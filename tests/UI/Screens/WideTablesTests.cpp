#include <functional>

#include "Engine/Cargo/CargoBayComponent.h"
#include "Engine/Cargo/CargoClass.h"
#include "Engine/Factions/Faction.h"
#include "Engine/Units/Holder/UnitComponentHolder.h"
#include "Engine/Units/Unit.h"
#include "Engine/Units/UnitExtensions.h"
#include "Platform/Rendering/Screen.h"
#include "Support/GameTest.h"
#include "UI/ScreenNavigatorExtensions.h"
#include "drive/Driver.h"
#include "drive/VisibleWidgets.h"

namespace {

namespace Screens = ScreenNavigatorExtensions;

// The player docked at a station of another faction.
class WideTablesTest : public GameTest {
protected:
    WideTablesTest() {
        AddPlayer(ship);
        EXPECT_TRUE(ship.GetComponents()->TryDockInUnit(station));
        driver.Wait(1);
    }

    // The first widget of that text that stands on the same line as `beside`, if there is one.
    static std::optional<Rect> FindOnLine(const std::string& text, const Rect& beside) {
        for (const VisibleWidget& widget : FindVisibleWidgets(text))
            if (std::abs(widget.Bounds.GetCentre().y - beside.GetCentre().y) <= 6) return widget.Bounds;
        return std::nullopt;
    }

    static std::optional<Rect> FindRow(const std::string& text) {
        for (const VisibleWidget& row : ListVisibleRows())
            if (row.IsControl() && row.Text.find(text) != std::string::npos) return row.Bounds;
        return std::nullopt;
    }

    Sector& home = AddSector("Home");
    Faction& traders = AddFaction(FactionType::Trader, "Strangers");
    Unit& station = AddStation("TradeStation", home, traders, {2000, 0, 0});
    Unit& ship = AddShip("HornetA", home, PlayerFaction(), {2100, 0, 0});
    Driver driver{application};
};

// On an ultra-wide screen each table keeps a readable width, so that a row's last figure stands near its name; on a
// small screen the same table still fits whole.
TEST_F(WideTablesTest, OnAWideScreenEachTablesFiguresStandNearTheirNames) {
    struct Case {
        std::string screen;
        std::function<void()> open;
        std::string name, figure;  // the first and the last column of one line; with no figure, the name's row
        float reach = 1200;        // pixels from the one to the other at most
    };
    const std::vector<Case> cases{
        {"market", [&] { Screens::ShowCargoTradeScreen(&ship, &station); }, "Cargo", "Ship"},
        {"prices", [&] { Screens::ShowCargoPricesScreen(nullptr); }, "Traders that sell it, cheapest first", "Price"},
        {"docked ships", [&] { Screens::ShowDockedShipsScreen(UnitExtensions::GetHangar(station)); }, "Hornet-A class",
         PlayerFaction().GetShortNameElseLong()},
        {"bounties", [&] { Screens::ShowBountyScreen(traders.FindOrCreateBountyBoard()); }, "Pilot", "Reward",
         1500},  // a sighting takes one line
        {"transactions", [&] { Screens::ShowTransactionsScreen(&PlayerFaction()); }, "What", "Balance"},
        {"property", [&] { Screens::ShowPropertyScreen(); }, "Hornet-A", ""},
        {"fleets",
         [&] {
             AddFleet({AddShip("HaulerA", home, PlayerFaction(), {2400, 0, 0})});
             Screens::ShowFleetsScreen();
         },
         "Hauler-A class", ""},
        // a list beside its details: every screen of the kind shares the split
        {"ship's hold",
         [&] {
             ship.GetCargoBayComponent()->AddToCargo(CargoClassNamed("IronOre"), 5);
             Screens::ShowUnitCargoScreen(&ship);
         },
         "Cargo", "Volume"},
        {"cargo transfer", [&] { Screens::ShowCargoTransferScreen(&ship, &station); }, "Hornet-A class", "-", 1000},
        {"scan", [&] { Screens::ShowShipScanScreen(&ship); }, "Iron Ore", "", 1500},  // beside its card
        {"options", [&] { Screens::ShowOptionsScreen(); }, "Sound", "New Game", 1600},  // seven tabs
        {"sandbox", [&] { Screens::ShowSandboxSettingsScreen(); }, "Winding paths", "50%", 1700},  // across both panels
    };
    for (const Case& table : cases) {
        SCOPED_TRACE(table.screen);
        table.open();
        for (const auto& [width, height] : {std::pair(2560, 1080), std::pair(1920, 1080), std::pair(800, 600)}) {
            Screen::SetSize(width, height);
            driver.Wait(0.3f);
            const std::vector<VisibleWidget> names = FindVisibleWidgets(table.name);
            ASSERT_FALSE(names.empty()) << width << DescribeScreen();
            Rect name = names.front().Bounds;
            std::optional<Rect> figure = table.figure.empty() ? FindRow(table.name) : FindOnLine(table.figure, name);
            ASSERT_TRUE(figure) << width << DescribeScreen();
            if (table.figure.empty()) name = *figure;
            EXPECT_LT(figure->GetMax().x - name.x, table.reach) << width << "x" << height;
            EXPECT_LE(figure->GetMax().x, static_cast<float>(width)) << width << "x" << height;
            EXPECT_GE(name.x, 0) << width << "x" << height;
        }
        driver.PressKey(Key::Escape);
        driver.Wait(0.3f);
    }
}

}  // namespace
